#pragma once
// Common set-up of the shell's dialog tests: the image-and-text label type,
// English as the interface language, preferences read afresh from the test's
// own home folder, scripted dialogs and a recording document opener.

#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/CustomLabels.h"
#include "platform/Platform.h"
#include "support/EnglishAfterwards.h"
#include "support/PreferencesAfterwards.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestSupport.h"

#include "foundation/widgets/FltkTestSupport.h"

#include <FL/Fl.H>

#include <boost/filesystem.hpp>

#include <string>
#include <vector>

namespace DialogsTest
{
inline std::string preferencesFile() { return C_ApplicationPreferences::ms_ApplicationPreferenceFilePath; }

// A screen of its own, to see that a language change reaches every screen.
class ProbeScreen : public I_StringsLocalizer
{
public:
    ProbeScreen() : I_StringsLocalizer("StandartLabels.xml") {}
    void setLabels() override
    {
        m_Texts.push_back(getString("LABEL_YES"));
        m_FileExistedWhenRelabelled.push_back(boost::filesystem::exists(preferencesFile()));
    }
    std::vector<std::string> m_Texts;
    std::vector<bool> m_FileExistedWhenRelabelled;
};

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        init_custom_labels();
        I_StringsLocalizer::setLanguage("English");
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::getInstance();
        Platform::setDocumentOpener([this](const std::string& address) {
            m_Opened.push_back(address);
            return true;
        });
    }
    void TearDown() override
    {
        Platform::setDocumentOpener(Platform::DocumentOpener());
        TestSupport::backToEnglish();
        C_OrventaPreferences::resetInstanceForTests();
        boost::system::error_code error;
        boost::filesystem::remove(preferencesFile(), error);
    }

    // The preferences as the file holds them: read by a new instance.
    void rereadPreferencesFile() { C_OrventaPreferences::resetInstanceForTests(); }

    // The preferences each test makes anew, and their file, as they were.
    const TestSupport::PreferencesAfterwards m_Preferences;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    std::vector<std::string> m_Opened;
};
} // namespace DialogsTest
