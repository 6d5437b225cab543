// The shipped sample project, saved by the program with one value outside its
// range put in the file as an earlier version wrote it, opened with the
// program's open command: the project opens whole, its screen shows the value
// at its nearest limit, and one message tells the value in the words of the
// editor that shows it (its label, the value and the range in its unit), in
// the user's language, without a member name and without calling the file
// damaged. The file on the disk stays as it was.

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "app/project/C_ProjectMainWindow.h"
#include "support/EnglishAfterwards.h"
#include "support/MessageWindowAnswerer.h"
#include "support/TestSupport.h"

#include <functional>
#include <string>

namespace
{
constexpr double PI = 3.14159265358979323846;

class OutOfRangeProject : public ProjectScreenTest::Fixture
{
protected:
    // The sample saved by the program with marker set by set, then value in
    // the marker's place.
    std::string probe(const std::string& name, const std::function<void(C_PVProject&, double)>& set, double marker,
                      double value)
    {
        C_PVProject project;
        project.loadFromBinaryFile(ProjectTest::sampleProjectFile());
        set(project, marker);
        const std::string path = m_DataBase.file(name + ".orventa");
        project.saveToBinaryFile(path);
        EXPECT_TRUE(TestSupport::replaceDoubleInFile(path, marker, value)) << name;
        return path;
    }
};

TEST_F(OutOfRangeProject, TheProjectOpensAndTellsTheValueOnceInTheEditorsWords)
{
    const TestSupport::EnglishAfterwards back;
    ASSERT_FALSE(ProjectTest::sampleProjectFile().empty());
    const auto module = [](C_PVProject& p) -> C_PVModule& { return p.getPVFields().getField(0).getPVModule(); };
    struct Case
    {
        const char* name;
        std::function<void(C_PVProject&, double)> set;
        double marker;
        double value;
        std::function<double(C_PVProjectIhm&)> shown; // what the screen then holds
        double expected;
        const char* english; // empty: nothing told
        const char* french;
    };
    const Case cases[] = {
        {"Probe-tilt95", [](C_PVProject& p, double v) { p.getPVFields().getField(0).setInclinaison(v); },
         0.3456789012, 95.0 * PI / 180.0,
         [](C_PVProjectIhm& s) { return s.project().getPVFields().getField(0).getInclinaison(); }, PI / 2.0,
         "Tilt (\xB0): 95 lies outside 0 to 90; 90 is taken.",
         "Inclinaison (\xB0)\xA0: 95 est hors de la plage 0 \xE0 90\xA0; 90 est retenu."},
        {"Probe-soiling120", [](C_PVProject& p, double v) { p.setModulesDirt(v); }, 2.3456789, 120.0,
         [](C_PVProjectIhm& s) { return s.m_ModulesDirtInput->value(); }, 100.0,
         "Module soiling (%): 120 lies outside 0 to 100; 100 is taken.",
         "Salissure des modules (%)\xA0: 120 est hors de la plage 0 \xE0 100\xA0; 100 est retenu."},
        {"Probe-loan", [](C_PVProject& p, double v) { p.getEconomicParameters().setMontantEmprunt(v); }, 2345.6789,
         -1000.0, [](C_PVProjectIhm& s) { return s.project().getEconomicParameters().getMontantEmprunt(); }, 0.0,
         "Loan amount (\x80): -1,000 lies outside 0 to 1,000,000,000; 0 is taken.",
         "Montant de l'emprunt (\x80)\xA0: -1000 est hors de la plage 0 \xE0 1\xA0" "000\xA0" "000\xA0" "000\xA0; 0 est "
         "retenu."},
        {"Probe-power-coefficient", [module](C_PVProject& p, double v) { module(p).setTemperatureCoefficient(v); },
         -0.3456789, -1.5,
         [](C_PVProjectIhm& s) {
             return s.project().getPVFields().getField(0).getPVModule().getTemperatureCoefficient();
         },
         -1.0, "Coeff. T (%/\xB0""C): -1.5 lies outside -1 to 1; -1 is taken.",
         "Coeff. T (%/\xB0""C)\xA0: -1,5 est hors de la plage -1 \xE0 1\xA0; -1 est retenu."},
        {"Probe-current-coefficient", [module](C_PVProject& p, double v) { module(p).setCurrentCoefficient(v); },
         0.0456789, 3.5,
         [](C_PVProjectIhm& s) { return s.project().getPVFields().getField(0).getPVModule().getCurrentCoefficient(); },
         3.5, "", ""},
    };
    for (const char* language : {"English", "Francais"})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(language) + ", " + c.name);
            I_StringsLocalizer::setLanguage(language);
            const std::string path = probe(c.name, c.set, c.marker, c.value);
            const std::string before = TestSupport::readFile(path);
            m_Dialogs.m_Alerts.clear();
            C_ProjectMainWindow window;
            ASSERT_TRUE(window.loadProject(path));
            EXPECT_DOUBLE_EQ(c.shown(window.screen()), c.expected);
            EXPECT_EQ(window.screen().m_ProjectNameInput->getValue(), window.screen().project().getName());
            const std::string told = std::string(language) == "English" ? c.english : c.french;
            if (told.empty())
            {
                EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
            }
            else
            {
                ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << "told once";
                const std::string& message = m_Dialogs.m_Alerts[0];
                EXPECT_NE(message.find(told), std::string::npos) << message;
                EXPECT_NE(message.find(path), std::string::npos) << message;
                for (const char* never : {"m_", "damaged", "endommag", "radian"})
                    EXPECT_EQ(message.find(never), std::string::npos) << never << ": " << message;
            }
            EXPECT_EQ(TestSupport::readFile(path), before) << "the file stays as it was until saved";
        }
}

// The same project opened by the program under a display, its message shown
// in the program's own message window (build/screenshots/OutOfRangeProjectMessage.png).
TEST_F(OutOfRangeProject, TheMessageWindowTellsTheValue)
{
    const std::string path = probe(
        "Probe-tilt95", [](C_PVProject& p, double v) { p.getPVFields().getField(0).setInclinaison(v); },
        0.3456789012, 95.0 * PI / 180.0);
    C_ProjectMainWindow window;
    window.show();
    FltkTest::showAndWait(window.window());
    UserDialogs::setMainWindow(&window.window());
    UserDialogs::install(nullptr);
    bool opened = false;
    {
        TestSupport::MessageWindowAnswerer answerer("OutOfRangeProjectMessage");
        opened = window.loadProject(path);
        ASSERT_EQ(answerer.messages().size(), 1u);
        EXPECT_NE(answerer.messages()[0].find("Tilt (\xC2\xB0): 95 lies outside 0 to 90; 90 is taken."),
                  std::string::npos)
            << answerer.messages()[0];
    }
    UserDialogs::install(&m_Dialogs);
    EXPECT_TRUE(opened);
    window.window().hide();
}
} // namespace
