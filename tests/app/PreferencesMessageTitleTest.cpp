// What the preferences tell at start-up, before the program takes the
// language their file names, is shown in the program's message window all in
// that language: its words and its title alike.

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "screens/generic/C_UserDialogs.h"
#include "support/EnglishAfterwards.h"
#include "support/MessageWindowAnswerer.h"
#include "support/PreferencesAfterwards.h"
#include "support/TestSupport.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Preferences made anew from a file of a Documents folder of the test's own,
// told through the notifier the program's start-up installs: the program's
// message window.
class PreferencesMessageTitle : public ::testing::Test
{
protected:
    PreferencesMessageTitle() : m_Environment("XDG_DOCUMENTS_DIR", m_Documents.path())
    {
        boost::filesystem::create_directories(m_Documents.path() + "/Orventa");
        C_OrventaPreferences::setUserNotifier([](const std::string& message) {
            UserDialogs::alert(C_CaracterSetConversions::LocalToLatin1(message));
        });
    }
    ~PreferencesMessageTitle() override
    {
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::setUserNotifier(nullptr);
    }

    // The language of the preferences made on their first need from a file
    // that holds text.
    std::string languageReadFrom(const std::string& text)
    {
        C_OrventaPreferences::resetInstanceForTests();
        const std::string file = m_Documents.path() + "/Orventa/OrventaPreferences.xml";
        boost::filesystem::remove(file + ".bak");
        TestSupport::writeFile(file, text);
        return C_OrventaPreferences::getLanguage();
    }

    const TestSupport::PreferencesAfterwards m_PreferencesAfterwards;
    TestSupport::TemporaryDirectory m_Documents;
    TestSupport::ScopedEnvironment m_Environment;
};

// A preferences file in French whose elements follow the language.
std::string frenchPreferences(const std::string& elements, bool closed)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
           "<!DOCTYPE boost_serialization>\n"
           "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
           "<preferences class_id=\"0\" tracking_level=\"0\" version=\"2\">\n"
           "\t<C_ApplicationPreferences class_id=\"1\" tracking_level=\"0\" version=\"1\"></C_ApplicationPreferences>\n"
           "\t<m_Language>Francais</m_Language>\n" +
           elements + (closed ? "</preferences>\n</boost_serialization>\n" : "");
}

// A French file read at start-up, while the program is still in English: a
// control character the texts cannot keep, or damage that keeps the file
// aside. The message window that tells it is titled with the program's title
// in French, as its words are French; the program stays in English until it
// takes the language itself.
TEST_F(PreferencesMessageTitle, AMessageOfAFrenchFileIsTitledInFrench)
{
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("English"));
    const struct
    {
        const char* name;
        std::string file;
        const char* words; // UTF-8, as the window holds them
        const char* picture;
    } cases[] = {
        {"a control character",
         frenchPreferences("\t<m_SolarRessourceModel>1</m_SolarRessourceModel>\n"
                           "\t<m_UserDataBasePath>/data/&#1;pv</m_UserDataBasePath>\n"
                           "\t<m_ShowSplashScreenOnStartup>0</m_ShowSplashScreenOnStartup>\n"
                           "\t<m_DBServerUrl>http://127.0.0.1:8/</m_DBServerUrl>\n",
                           true),
         " contient un caract\xC3\xA8re qu'Orventa ne peut pas garder, U+0001", "preferences-character-message-fr"},
        {"a damaged file", frenchPreferences("", false), " n'a pas pu \xC3\xAAtre lu",
         "preferences-damaged-message-fr"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::MessageWindowAnswerer answerer(c.picture);
        EXPECT_EQ(languageReadFrom(c.file), "Francais");
        ASSERT_EQ(answerer.messages().size(), 1u);
        EXPECT_NE(answerer.messages()[0].find(c.words), std::string::npos) << answerer.messages()[0];
        EXPECT_EQ(answerer.titles(), std::vector<std::string>{"Orventa - conception photovolta\xC3\xAFque"});
        EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "English") << "the program's language is left as it is";
    }
}
} // namespace
