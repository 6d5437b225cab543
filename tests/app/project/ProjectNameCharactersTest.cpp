// A project name typed with letters the program's texts cannot hold
// (Windows-1252 lacks "Ł", "ź" and the emoji of "Łódź 🌞") is refused with
// a word, in the designer's language, naming those characters: the name,
// the window's title and the name proposed for the file keep the name
// before, never a name with "?" in place of letters. Driven through the
// field's value and callback, and through keys typed in the window.

#include "ProjectScreenTestSupport.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "support/EnglishAfterwards.h"
#include "support/ProjectSamples.h"

#include <string>
#include <vector>

namespace
{
using ProjectNameCharacters = ProjectScreenTest::Fixture;

const char* const KRAKOW = "Krak\xF3w";                                      // Windows-1252
const char* const KRAKOW_UTF8 = "Krak\xC3\xB3w";                             // as the field shows it
const char* const LODZ_SUN = "\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x8C\x9E"; // "Łódź 🌞", UTF-8

TEST_F(ProjectNameCharacters, LettersTheProgramCannotKeepAreNamedAndTheNameStays)
{
    TestSupport::EnglishAfterwards english;
    const struct
    {
        const char* language;
        std::string three; // "Łódź 🌞" refused
        std::string one;   // "ź" typed
    } languages[] = {
        {"English",
         "Project name: the text entered is refused, Orventa cannot keep its characters U+0141, U+017A, U+1F31E: its "
         "texts hold the letters of Western European languages only (Windows-1252) and no control characters. The "
         "previous text is kept.",
         "Project name: the text entered is refused, Orventa cannot keep its character U+017A: its texts hold the "
         "letters of Western European languages only (Windows-1252) and no control characters. The previous text "
         "is kept."},
        {"Francais",
         "Nom du projet\xA0: le texte saisi est refus\xE9, Orventa ne peut pas garder ses caract\xE8res U+0141, "
         "U+017A, U+1F31E\xA0: ses textes ne contiennent que les lettres des langues d'Europe de l'Ouest "
         "(Windows-1252) et aucun caract\xE8re de contr\xF4le. Le texte pr\xE9" "c\xE9" "dent est conserv\xE9.",
         "Nom du projet\xA0: le texte saisi est refus\xE9, Orventa ne peut pas garder son caract\xE8re U+017A\xA0: "
         "ses textes ne contiennent que les lettres des langues d'Europe de l'Ouest (Windows-1252) et aucun "
         "caract\xE8re de contr\xF4le. Le texte pr\xE9" "c\xE9" "dent est conserv\xE9."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        m_Dialogs.m_Alerts.clear();
        C_ProjectMainWindow mainWindow;
        C_PVProjectIhm& screen = mainWindow.screen();
        screen.project() = *TestSupport::makeSampleProject(1);
        screen.project().setName(KRAKOW);
        screen.updateWidgetsFromObject();
        mainWindow.refreshTitle();
        const std::string title = mainWindow.window().label();
        ASSERT_NE(title.find(KRAKOW_UTF8), std::string::npos) << title;

        // Pasted whole: refused whole, each character named once.
        screen.m_ProjectNameInput->value(LODZ_SUN);
        screen.m_ProjectNameInput->do_callback();
        EXPECT_EQ(screen.project().getName(), KRAKOW);
        EXPECT_EQ(std::string(screen.m_ProjectNameInput->value()), KRAKOW_UTF8);
        EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{l.three});
        EXPECT_EQ(std::string(mainWindow.window().label()), title);

        // Typed key by key in the window: the key refused, the keys after it kept.
        FltkTest::showAndWait(mainWindow.window());
        Fl::focus(screen.m_ProjectNameInput);
        screen.m_ProjectNameInput->position(screen.m_ProjectNameInput->size());
        FltkTest::pressKeyInWindow(mainWindow.window(), 0, "\xC5\xBA");
        FltkTest::pressKeyInWindow(mainWindow.window(), 'i', "i");
        EXPECT_EQ(screen.project().getName(), std::string(KRAKOW) + "i");
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 2u);
        EXPECT_EQ(m_Dialogs.m_Alerts[1], l.one);

        // The file's name proposed is the name kept.
        m_Dialogs.answerFile(m_DataBase.file("krakow"));
        screen.m_SaveButton->do_callback();
        ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
        EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_PresetFile.rfind(std::string(KRAKOW) + "i-", 0), 0u)
            << m_Dialogs.m_FileRequests[0].m_PresetFile;
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 2u);
        m_Dialogs.m_FileRequests.clear();
    }
}
} // namespace
