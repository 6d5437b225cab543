// Every screen the program builds, in English and in French, built in one
// language and then switched to the other as the program switches: every
// label fits the place its screen gives it, every tab title fits its tab set
// and every one-line input shows the start of its text.

#include "app/ScreenBuilders.h"
#include "app/project/ProjectScreenTestSupport.h"

#include "app/dialogs/C_OrventaAboutScreen.h"
#include "app/dialogs/C_OrventaPreferencesIhm.h"
#include "app/dialogs/C_OrventaSettingsIhm.h"
#include "app/dialogs/C_OrventaSplashScreen.h"
#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/project/UserDataBaseSamples.h"
#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "screens/editors/C_ACPriceRateProfileIhm.h"
#include "screens/editors/C_BatterySelectorIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_EuroPerWattInputIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "screens/editors/C_InverterSelectorIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/editors/C_PowerNeedsScenarioIhm.h"
#include "screens/editors/C_RegulatorSelectorIhm.h"
#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"
#include "screens/editors/utilities/C_CommercialBundleGeneratorUtilityIhm.h"
#include "screens/editors/utilities/C_DataBaseConverterUtilityIhm.h"
#include "screens/results/C_PVFieldsGroupNeedsResultIhm.h"
#include "screens/results/C_PVFieldsGroupResult2Ihm.h"
#include "screens/results/C_PVFieldsGroupResultIhm.h"
#include "support/LabelFit.h"
#include "support/ProjectSamples.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using ScreenBuilders::hosted;
using ScreenBuilders::Screen;
using ScreenBuilders::windowAlone;

// A selector of the catalogue's shipped objects in the project screen's page
// size, the first object shown, then its edition unlocked.
template <class Selector>
Screen selectorScreen()
{
    // The unlocked state keeps a bare pointer to the selector, so the states may run only while
    // the returned screen still holds its window.
    Screen screen;
    Selector* selector = ScreenBuilders::selectorIn<Selector>(screen);
    if (selector->m_ObjectsBrowser->size() > 0)
        ScreenBuilders::choose(*selector, 1);
    // The order matters: the first state measures the selector as built, and the second flips the
    // lock. Run twice, the second would flip it back.
    screen.states = {{"locked", [] {}}, {"unlocked", [selector] { selector->toggleEditionLock(); }}};
    return screen;
}

// Builds each screen on demand around one sample project. A builder returns a Screen, which holds
// the window and a list of named states; the test runs those states in order on the same window
// and measures the labels after each.
class LabelWidth : public ProjectScreenTest::Fixture
{
protected:
    void SetUp() override
    {
        // An override replaces the base set-up, so it is called explicitly, before the user
        // database is seeded.
        ProjectScreenTest::Fixture::SetUp();
        UserDataBaseSamples::seedUserDataBase();
        m_Project = TestSupport::makeSampleProject(3);
    }

    // The reference points into m_Project and is dead once the test replaces that project.
    C_PVField& field(int i = 0) { return m_Project->getPVFields().getField(i); }

    // Every screen, by name.
    std::vector<std::pair<std::string, std::function<Screen()>>> screens()
    {
        // Making this table builds no screen. Each entry builds its screen when called, so it
        // takes the language and the m_Project of that moment; the entries capture this rather
        // than the project, which the test replaces between calls.
        return {
            {"project screen", [this] { return projectScreen(); }},
            {"about", [] { return Screen{hosted(1000, 710, [] { new C_OrventaAboutScreen(); }), {}, {}}; }},
            {"splash", [] { return Screen{hosted(1000, 710, [] { new C_OrventaSplashScreen(); }), {}, {}}; }},
            {"settings", [] { return Screen{hosted(1000, 710, [] { new C_OrventaSettingsIhm(); }), {}, {}}; }},
            {"preferences", [] { return windowAlone(new C_OrventaPreferencesIhm()); }},
            {"data server", [] { return windowAlone(new C_OrventaTavrellDataIhm()); }},
            {"field editor", [this] { return fieldEditor(); }},
            {"field page", [this] { return fieldPage(); }},
            {"fields group", [this] { return fieldsGroup(); }},
            {"site editor", [this] { return siteEditor(); }},
            {"site selector", [] { return selectorScreen<C_PVSiteSelectorIhm>(); }},
            {"mask editor", [this] { return maskEditor(); }},
            {"mask scene editor", [this] { return ScreenBuilders::nearMask(m_Project->getPVSite()); }},
            {"building editor", [] { return ScreenBuilders::newBuilding(); }},
            {"meteo station selector", [] { return selectorScreen<C_MeteoStationSelectorIhm>(); }},
            {"module selector", [] { return selectorScreen<C_PVModuleSelectorIhm>(); }},
            {"inverter selector", [] { return selectorScreen<C_InverterSelectorIhm>(); }},
            {"battery selector", [] { return selectorScreen<C_BatterySelectorIhm>(); }},
            {"regulator selector", [] { return selectorScreen<C_RegulatorSelectorIhm>(); }},
            {"HV converter selector", [] { return selectorScreen<C_HVConverterSelectorIhm>(); }},
            {"economics selector", [] { return selectorScreen<C_EconomicParametersSelectorIhm>(); }},
            {"needs", [this] { return needsEditor(); }},
            {"AC price rates", [] { return windowAlone(new C_ACPriceRateProfileIhm()); }},
            {"euro per watt", [] { return windowAlone(new C_EuroPerWattInputIhm()); }},
            {"bundle generator", [] { return windowAlone(new C_CommercialBundleGeneratorUtilityIhm()); }},
            {"database converter", [] { return windowAlone(new C_DataBaseConverterUtilityIhm()); }},
            {"field results", [this] { return resultsWindow<C_PVFieldsGroupResultIhm>(); }},
            {"field comparison", [this] { return resultsWindow<C_PVFieldsGroupResult2Ihm>(); }},
            {"needs results", [this] { return resultsWindow<C_PVFieldsGroupNeedsResultIhm>(); }},
        };
    }

    Screen projectScreen()
    {
        Screen screen;
        C_PVProjectIhm* page = ScreenBuilders::sampleProjectScreenIn(screen);
        // The states run one after the other on one page, so each starts from what the one before
        // left open.
        screen.states = {{"pages", [] {}},
                         {"about", [page] { page->showAbout(); }},
                         {"settings", [page] {
                              // The about page opened by the state before is closed first, so that
                              // the settings are not measured together with it.
                              page->closeAbout();
                              page->showSettings();
                          }}};
        return screen;
    }

    Screen fieldEditor()
    {
        Screen screen;
        auto* editor = new C_PVField2Ihm();
        // The editor is itself the window, so the screen owns it from here on and the bare pointer
        // stays good as long as the screen keeps it.
        screen.window.reset(editor);
        C_PVField* f = &field();
        editor->setObject(f);
        // Every page the editor can show.
        screen.states = projectTypes(editor, f);
        return screen;
    }

    // The states of a screen of the project's fields: grid-connected, then
    // stand-alone with batteries and a regulator, with AC and with DC output.
    template <class Page, class Object>
    ScreenBuilders::States projectTypes(Page* page, Object* object)
    {
        // The states hold bare pointers to the project, the page and the object, so all three must
        // outlive the last state run.
        C_PVProject* project = m_Project.get();
        auto standAlone = [project, page, object](unsigned int output) {
            return [project, page, object, output] {
                // The project is changed first, then recomputed, and only then is the object
                // handed to the page again, so that the page is filled from the new type and its
                // results.
                project->setTypeId(3);
                project->setOutputCurrentType(output);
                TestSupport::recomputeProject(*project);
                page->setObject(object);
            };
        };
        // The first state does nothing and shows the sample project as it was made. The other two
        // change the project itself, and nothing changes it back: a further screen needs a fresh
        // project to start grid-connected.
        return {{"grid-connected", [] {}}, {"stand-alone, AC", standAlone(0)}, {"stand-alone, DC", standAlone(1)}};
    }

    Screen fieldPage()
    {
        Screen screen;
        C_PVFieldIhm* page = ScreenBuilders::fieldPageIn(screen);
        page->setObject(&field());
        screen.states = projectTypes(page, &field());
        return screen;
    }

    Screen fieldsGroup()
    {
        Screen screen;
        C_PVFieldsGroupIhm* page = nullptr;
        // The page is assigned inside the function given to hosted, which has to run it before
        // returning, since the next line uses the pointer.
        screen.window = hosted(1000, 650, [&] { page = new C_PVFieldsGroupIhm(); });
        page->setObject(&m_Project->getPVFields());
        screen.states = projectTypes(page, &m_Project->getPVFields());
        return screen;
    }

    Screen siteEditor()
    {
        Screen screen;
        C_PVSiteIhm* editor = nullptr;
        screen.window = hosted(990, 550, [&] { editor = new C_PVSiteIhm(); });
        editor->setObject(&m_Project->getPVSite());
        return screen;
    }

    Screen maskEditor()
    {
        Screen screen;
        // No states are listed here; the test then measures the editor once, as built.
        ScreenBuilders::farMaskIn(screen, m_Project->getPVSite());
        return screen;
    }

    Screen needsEditor()
    {
        Screen screen;
        C_PowerNeedsScenarioIhm* editor = ScreenBuilders::needsIn(screen, m_Project->getPowerNeedsScenario());
        // The choice is made on the editor already measured without one, so both layouts are
        // covered by one window.
        screen.states = {{"no device chosen", [] {}},
                         {"device chosen", [editor] { ScreenBuilders::chooseDevice(*editor, 1); }}};
        return screen;
    }

    // A results window of the project's fields, as the project screen opens it.
    template <class Window>
    Screen resultsWindow()
    {
        // FLTK adds a new widget to the current group. With none current, the window is built as a
        // top-level one and not as a child of a group left open.
        Fl_Group::current(nullptr);
        auto* window = new Window();
        window->setFieldsGroup(&m_Project->getPVFields());
        return windowAlone(window);
    }

    // The misfits of the window as it stands, drawn first so that every
    // widget has laid out its content.
    static std::string misfits(Screen& screen, const std::string& name)
    {
        FltkTest::showAndWait(*screen.window);
        FltkTest::settle();
        // The test counts on an empty text when everything fits, as it joins these texts and
        // expects the whole to be empty.
        return TestSupport::describeMisfits(name, TestSupport::findLabelMisfits(*screen.window));
    }

    // Screens are given pointers into this project, so a screen has to be destroyed before the
    // project is replaced.
    std::unique_ptr<C_PVProject> m_Project;
};

TEST_F(LabelWidth, EveryLabelOfEveryScreenFitsInBothLanguages)
{
    // Misfits are gathered over all screens and checked once at the end, so one run lists them all
    // instead of stopping at the first.
    std::string report;
    for (auto& entry : screens())
    {
        // Built in one language, then switched to the other as the program
        // switches: both ways, so that what a switch misses is seen too.
        for (const char* first : {"English", "Francais"})
        {
            const char* second = std::string(first) == "English" ? "Francais" : "English";
            // The language is set before the project and the screen are made, so that both start
            // out in it.
            I_StringsLocalizer::setLanguage(first);
            // A fresh project for each turn drops the type and output changes that the states of
            // the screen before made.
            m_Project = TestSupport::makeSampleProject(3);
            Screen screen = entry.second();
            // A screen without states gets an unnamed one that does nothing, so that the loop
            // below still measures it once.
            if (screen.states.empty())
                screen.states.push_back({"", [] {}});
            for (auto& state : screen.states)
            {
                state.second();
                // Gives for instance "module selector (locked), English then Francais"; an unnamed
                // state leaves the brackets out.
                const std::string name = entry.first + (state.first.empty() ? "" : " (" + state.first + ")");
                // From the second state on, the turn before left the other language set and the
                // state ran in it. This returns to the first language before measuring.
                I_StringsLocalizer::setLanguage(first);
                report += misfits(screen, name + ", " + first);
                I_StringsLocalizer::setLanguage(second);
                report += misfits(screen, name + ", " + first + " then " + second);
            }
            screen.window->hide();
            // The window is destroyed before the next turn replaces the project its pages point
            // into.
            screen.window.reset();
            Fl::flush();
        }
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    I_StringsLocalizer::setLanguage("English");
    EXPECT_TRUE(report.empty()) << report;
}
} // namespace
