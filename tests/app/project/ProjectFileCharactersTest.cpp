// A project file whose economics' name holds control characters that the
// program's texts cannot keep (NUL, U+0001: a damaged file, or one another
// program wrote), opened with the program's open command: the
// project opens, the name shows "?" in their place, and one message tells
// the file and the characters, in the user's language. The economics then
// saved by their editor's "save to file" as an XML object file, and the
// project saved again, read back equal and without a word.

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "app/project/C_ProjectMainWindow.h"
#include "catalogue/LoadNotes.h"
#include "screens/editors/C_EconomicParametersIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "support/EnglishAfterwards.h"
#include "support/TestSupport.h"

#include <string>

namespace
{
using ProjectFileCharacters = ProjectScreenTest::Fixture;

TEST_F(ProjectFileCharacters, AControlCharacterIsToldOnOpeningAndNothingIsReplacedAfterwards)
{
    const TestSupport::EnglishAfterwards back;
    ASSERT_FALSE(ProjectTest::sampleProjectFile().empty());
    C_PVProject written;
    written.loadFromBinaryFile(ProjectTest::sampleProjectFile());
    written.getEconomicParameters().setName(std::string("Tarif\0 2026\x01", 12));
    const std::string path = m_DataBase.file("Control characters.orventa");
    written.saveToBinaryFile(path);
    const std::string before = TestSupport::readFile(path);

    const struct
    {
        const char* language;
        const char* told;
    } languages[] = {
        {"English", " holds characters that Orventa cannot keep, U+0000, U+0001: its texts hold the letters of "
                    "Western European languages only (Windows-1252) and no control characters. Each is shown as "
                    "\"?\" in \"Tarif? 2026?\"; saving the object writes \"?\" in its place."},
        {"Francais", " contient des caract\xE8res qu'Orventa ne peut pas garder, U+0000, U+0001\xA0: ses textes ne "
                     "contiennent que les lettres des langues d'Europe de l'Ouest (Windows-1252) et aucun "
                     "caract\xE8re de contr\xF4le. Chacun est montr\xE9 comme \xAB\xA0?\xA0\xBB dans "
                     "\xAB\xA0Tarif? 2026?\xA0\xBB\xA0; enregistrer l'objet \xE9" "crit \xAB\xA0?\xA0\xBB \xE0 sa "
                     "place."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        m_Dialogs.m_Alerts.clear();
        C_ProjectMainWindow window;
        ASSERT_TRUE(window.loadProject(path));
        C_PVProjectIhm& screen = window.screen();
        EXPECT_EQ(screen.project().getEconomicParameters().getName(), "Tarif? 2026?");
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << "told once";
        EXPECT_EQ(m_Dialogs.m_Alerts[0], path + l.told);
        EXPECT_EQ(TestSupport::readFile(path), before) << "the file stays as it was until saved";

        // The economics' editor saves them to an XML object file: read back,
        // the same economics.
        C_EconomicParametersIhm& economics = *screen.m_EconomicsSelector->m_ObjectIhm;
        ASSERT_TRUE(economics.hasObject());
        const std::string economicsFile =
            m_DataBase.file(std::string("Tarif ") + l.language + C_EconomicParameters::ms_FileExtension);
        m_Dialogs.answerFile(economicsFile);
        ASSERT_TRUE(economics.saveObjectToChosenFile());
        C_EconomicParameters fromXml;
        fromXml.loadFromFile(economicsFile);
        EXPECT_EQ(fromXml.getName(), "Tarif? 2026?");
        EXPECT_TRUE(fromXml == *economics.getObject());

        // The project saved again and opened: the same project, nothing told.
        const std::string again = m_DataBase.file(std::string("Again ") + l.language + ".orventa");
        m_Dialogs.answerFile(again);
        screen.m_SaveButton->do_callback();
        C_ProjectMainWindow reopened;
        ASSERT_TRUE(reopened.loadProject(again));
        EXPECT_TRUE(reopened.screen().project().getEconomicParameters() == screen.project().getEconomicParameters());
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u) << m_Dialogs.m_Alerts.back();
        EXPECT_EQ(LoadNotes::take(), "");
    }
}
} // namespace
