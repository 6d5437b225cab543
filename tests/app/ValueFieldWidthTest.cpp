// Every value field of every editor is wide enough for the text of the values
// it can hold: the widest value of its range, with every decimal its values
// may show (ValueInputWidget::widestText), and the value each object the
// program ships holds (the sample catalogue, the sample project and its
// objects), in English and in French. A field narrower than its text shows
// the end of the figure, which reads as another figure: the sample module
// holding 203.3686 W at NOCT would read 03.3686. Every label beside them
// fits as well, in every state looked at (TestSupport::findLabelMisfits), and
// so does the value of every slider of the editors that have sliders and
// choices only (usage profiles, AC price rates, near mask, field page).

#include "app/ScreenBuilders.h"
#include "app/project/ProjectScreenTestSupport.h"
#include "app/project/SampleProjectFile.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/project/UserDataBaseSamples.h"
#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "screens/editors/C_ACPriceRateProfileIhm.h"
#include "screens/editors/C_BatterySelectorIhm.h"
#include "screens/editors/C_ElectricalDeviceUsageProfileIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_EuroPerWattInputIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "screens/editors/C_InverterSelectorIhm.h"
#include "screens/editors/C_MeteoStationIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/editors/C_PowerNeedsScenarioIhm.h"
#include "screens/editors/C_RegulatorSelectorIhm.h"
#include "screens/results/charts/C_YearHistogramWidget.h"
#include "screens/results/widgets/C_CoordinatesInputWidget.h"
#include "support/LabelFit.h"
#include "support/ProjectSamples.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using FltkTest::userEdit;
using ScreenBuilders::States;

// An editor in its window, what it shows and its states; the state pictured
// (the first when none is named), its page shown first.
struct Editor : ScreenBuilders::Screen
{
    std::string pictured = std::string();
    std::function<void()> showPicturedPage = nullptr;
};

// A state for each object of a selector's list; then shows: what is opened
// over each object (nothing by default).
template <class Selector>
States everyObject(Selector& selector, std::function<States()> then = nullptr)
{
    States states;
    for (int line = 1; line <= selector.m_ObjectsBrowser->size(); ++line)
    {
        const std::string name = selector.m_ObjectsBrowser->text(line);
        states.push_back({name, [&selector, line] { ScreenBuilders::choose(selector, line); }});
        if (then)
            for (auto& more : then())
                states.push_back({name + ", " + more.first, more.second});
    }
    return states;
}

// A selector of the catalogue's objects in the project screen's page size,
// its edition unlocked, each object shown in turn; then shows: what is opened
// over each object in the selector (nothing by default).
template <class Selector>
Editor selectorOfObjects(std::function<States(Selector&)> then = nullptr)
{
    Editor editor;
    Selector* selector = ScreenBuilders::selectorIn<Selector>(editor);
    selector->toggleEditionLock();
    editor.states = everyObject(*selector, then ? std::function<States()>([selector, then] { return then(*selector); })
                                                : nullptr);
    return editor;
}

// A selector of equipment, pictured on its editor's model page.
template <class Selector>
Editor equipment()
{
    Editor editor = selectorOfObjects<Selector>();
    auto* selector = static_cast<Selector*>(editor.window->child(0));
    editor.showPicturedPage = [selector] { selector->m_ObjectIhm->m_Tabs->value(selector->m_ObjectIhm->m_ModelPage); };
    return editor;
}

// The module selector, pictured on the module whose NOCT power of
// 203.3686325 W needs the field's whole width ("203.3686", never "03.3686").
Editor modules()
{
    Editor editor = equipment<C_PVModuleSelectorIhm>();
    editor.pictured = "Canadian Solar CS6K-280M";
    return editor;
}

// The position of an object in each form it is typed in: degrees, minutes and
// seconds (as the editor shows it first), decimal degrees, UTM figures; then
// back to the first.
States everyPositionForm(C_CoordinatesInputWidget& coordinates)
{
    const auto choose = [](Fl_Choice& choice, int item) {
        choice.value(item);
        userEdit(choice);
    };
    const auto angleForm = [&coordinates, choose](int item) {
        choose(coordinates.latitudeInput().formatChoice(), item);
        choose(coordinates.longitudeInput().formatChoice(), item);
    };
    return {{"decimal degrees", [angleForm] { angleForm(0); }},
            {"UTM", [&coordinates, choose] { choose(coordinates.systemChoice(), C_CoordinatesInputWidget::UTM_WGS84); }},
            {"latitude and longitude",
             [&coordinates, choose, angleForm] {
                 choose(coordinates.systemChoice(), C_CoordinatesInputWidget::LAT_LON_WGS84);
                 angleForm(1);
             }}};
}

// The monthly values of each series of a histogram holder opened in turn:
// series(i) shows the histogram of that index, its editor opened.
States everySeries(int count, std::function<C_YearHistogramWidget&(int)> series)
{
    States states;
    for (int i = 0; i < count; ++i)
        states.push_back({"series " + std::to_string(i), [series, i] {
                              C_YearHistogramWidget& histogram = series(i);
                              histogram.openEditor();
                          }});
    return states;
}

// A selector of objects placed on the Earth (meteo stations, sites): over
// each object, its monthly series opened in turn (series(editor, i) shows the
// histogram of index i), then its position in each form.
template <class Selector, class Series>
Editor placedObjects(int count, Series series)
{
    return selectorOfObjects<Selector>([count, series](Selector& selector) {
        auto* object = selector.m_ObjectIhm;
        States states =
            everySeries(count, [object, series](int i) -> C_YearHistogramWidget& { return series(*object, i); });
        for (auto& form : everyPositionForm(*object->m_CoordinatesInput))
            states.push_back(form);
        return states;
    });
}

Editor meteoStations()
{
    return placedObjects<C_MeteoStationSelectorIhm>(
        C_MeteoStationIhm::SERIES_COUNT, [](C_MeteoStationIhm& station, int i) -> C_YearHistogramWidget& {
            for (C_YearHistogramWidget* histogram : station.m_Histograms)
                histogram->closeEditor();
            station.m_Tabs->value(station.m_DataPage);
            Widget<Fl_Round_Button>& button = *station.m_SeriesButtons.at(static_cast<std::size_t>(i));
            Fl::focus(&button);
            userEdit(button);
            return *station.m_Histograms.at(static_cast<std::size_t>(i));
        });
}

Editor sites()
{
    return placedObjects<C_PVSiteSelectorIhm>(1, [](C_PVSiteIhm& site, int) -> C_YearHistogramWidget& {
        site.m_AlbedoHistogram->closeEditor();
        site.m_Tabs->value(site.m_AlbedoHistogram->parent());
        return *site.m_AlbedoHistogram;
    });
}

class ValueFieldWidth : public ProjectScreenTest::Fixture
{
protected:
    void SetUp() override
    {
        ProjectScreenTest::Fixture::SetUp();
        UserDataBaseSamples::seedUserDataBase();
        m_Project.reset(new C_PVProject());
        m_Project->loadFromBinaryFile(ProjectTest::sampleProjectFile());
    }

    // Every editor, by name.
    std::vector<std::pair<std::string, std::function<Editor()>>> editors()
    {
        return {
            {"modules", [] { return modules(); }},
            {"inverters", [] { return equipment<C_InverterSelectorIhm>(); }},
            {"batteries", [] { return equipment<C_BatterySelectorIhm>(); }},
            {"regulators", [] { return equipment<C_RegulatorSelectorIhm>(); }},
            {"HV converters", [] { return equipment<C_HVConverterSelectorIhm>(); }},
            {"economics", [] { return selectorOfObjects<C_EconomicParametersSelectorIhm>(); }},
            {"meteo stations", [] { return meteoStations(); }},
            {"sites", [] { return sites(); }},
            {"project screen", [this] { return projectScreen(); }},
            {"field editor", [this] { return fieldEditor(); }},
            {"needs", [] { return needs(); }},
            {"far mask", [this] { return farMask(); }},
            {"euro per watt", [] { return alone(new C_EuroPerWattInputIhm()); }},
            // Editors of sliders and choices: their value boxes and labels.
            {"usage profile", [] { return usageProfile(); }},
            {"AC price rates", [] { return alone(new C_ACPriceRateProfileIhm()); }},
            {"building", [] { return building(); }},
            {"near mask", [this] { return nearMask(); }},
            {"field page", [this] { return fieldPage(); }},
        };
    }

    // The shipped project on the project screen: its pages (the project
    // page, the economics, the site, the station, the needs...) with the
    // project's own objects.
    Editor projectScreen()
    {
        Editor editor;
        ScreenBuilders::sampleProjectScreenIn(editor);
        editor.states = {{"its pages", [] {}}};
        return editor;
    }

    // The field editor on each field of the shipped project, with the
    // field's module, inverter, battery and regulator.
    Editor fieldEditor()
    {
        Editor editor;
        auto* fields = new C_PVField2Ihm();
        editor.window.reset(fields);
        C_PVFieldsGroup* group = &m_Project->getPVFields();
        for (unsigned int i = 0; i < group->getFieldsCount(); ++i)
            editor.states.push_back(
                {"field " + std::to_string(i), [fields, group, i] { fields->setObject(&group->getField(i)); }});
        return editor;
    }

    // The needs of a stand-alone sample project (the shipped one feeds the
    // grid), each device chosen in turn.
    static Editor needs()
    {
        Editor editor;
        std::shared_ptr<C_PVProject> project(TestSupport::makeSampleProject(3).release());
        editor.shown = project;
        C_PowerNeedsScenarioIhm* scenario = ScreenBuilders::needsIn(editor, project->getPowerNeedsScenario());
        for (int line = 1; line <= scenario->m_DevicesBrowser->size(); ++line)
            editor.states.push_back(
                {"device " + std::to_string(line), [scenario, line] { ScreenBuilders::chooseDevice(*scenario, line); }});
        return editor;
    }

    // The far mask of the shipped project's site, each of its points chosen.
    Editor farMask()
    {
        Editor editor;
        C_BasicMaskEditorIhm* mask = ScreenBuilders::farMaskIn(editor, m_Project->getPVSite());
        Fl_Hold_Browser* points = mask->getPointList();
        for (int line = 1; line <= points->size(); ++line)
            editor.states.push_back({"point " + std::to_string(line), [points, line] {
                                         points->select(line);
                                         userEdit(*points);
                                     }});
        return editor;
    }

    // The near mask of the shipped project's site, its obstacles on its map.
    Editor nearMask() { return oneState(ScreenBuilders::nearMask(m_Project->getPVSite())); }

    // The page of each field of the shipped project.
    Editor fieldPage()
    {
        Editor editor;
        C_PVFieldIhm* page = ScreenBuilders::fieldPageIn(editor);
        C_PVFieldsGroup* group = &m_Project->getPVFields();
        for (unsigned int i = 0; i < group->getFieldsCount(); ++i)
            editor.states.push_back(
                {"field " + std::to_string(i), [page, group, i] { page->setObject(&group->getField(i)); }});
        return editor;
    }

    // A screen in one state.
    static Editor oneState(ScreenBuilders::Screen screen)
    {
        screen.states = {{"", [] {}}};
        return Editor{std::move(screen)};
    }

    // A window of its own, in one state.
    static Editor alone(Fl_Window* window) { return oneState(ScreenBuilders::windowAlone(window)); }

    // The usage profile of each device of a stand-alone sample project.
    static Editor usageProfile()
    {
        std::shared_ptr<C_PVProject> project(TestSupport::makeSampleProject(3).release());
        Fl_Group::current(nullptr);
        auto* profile = new C_ElectricalDeviceUsageProfileIhm();
        Editor editor{{std::unique_ptr<Fl_Window>(profile), project, {}}};
        C_PowerNeedsScenario* needs = &project->getPowerNeedsScenario();
        for (unsigned int i = 0; i < needs->getDevicesCount(); ++i)
        {
            C_ElectricalDeviceUsageProfile* shown = &needs->getDevice(static_cast<int>(i)).first.getUsageProfile();
            editor.states.push_back({"device " + std::to_string(i), [profile, shown] { profile->setObject(shown); }});
        }
        return editor;
    }

    // A building of the near mask, as its dialog shows a new one.
    static Editor building() { return oneState(ScreenBuilders::newBuilding()); }

    std::unique_ptr<C_PVProject> m_Project;
};

TEST_F(ValueFieldWidth, EveryValueFieldShowsWholeTheWidestValueOfItsRangeAndEverySampleValue)
{
    std::string report;
    for (const char* language : {"English", "Francais"})
        for (auto& entry : editors())
        {
            I_StringsLocalizer::setLanguage(language);
            Editor editor = entry.second();
            EXPECT_FALSE(editor.states.empty()) << entry.first << ": the objects it shows";
            FltkTest::showAndWait(*editor.window);
            for (auto& state : editor.states)
            {
                state.second();
                FltkTest::settle();
                const std::string name =
                    entry.first + (state.first.empty() ? "" : " (" + state.first + ")") + ", " + language;
                report += TestSupport::describeMisfits(name, TestSupport::findLabelMisfits(*editor.window));
                if (state.first == (editor.pictured.empty() ? editor.states.front().first : editor.pictured))
                {
                    if (editor.showPicturedPage)
                        editor.showPicturedPage();
                    FltkTest::showAndWait(*editor.window);
                    std::string picture = "value-fields-" + entry.first + "-" + language;
                    std::replace(picture.begin(), picture.end(), ' ', '-');
                    TestSupport::writeScreenshot(*editor.window, picture);
                }
            }
            editor.window->hide();
            editor.window.reset();
            Fl::flush();
        }
    I_StringsLocalizer::setLanguage("English");
    EXPECT_TRUE(report.empty()) << report;
}
} // namespace
