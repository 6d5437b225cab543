// The field editor window on the sample roof (a real module and inverter):
// its layout, the pages each kind of project brings, the tracking, compass and
// ageing rules, the automatic counts of a direct-current project, the sizing
// assistants behind their buttons, and the equipment selectors.
#include <gtest/gtest.h>

#include <functional>

#include "app/fields/C_PVField2Ihm.h"
#include "catalogue/ValueFields.h"
#include "model/pv/FieldLayout.h"
#include "screens/results/widgets/C_PVFieldDesignerWidget.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/Units.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/GeoStandards.h"
#include "model/pv/C_PVProject.h"
#include "screens/editors/C_BatteryIhm.h"
#include "screens/editors/C_BatterySelectorIhm.h"
#include "screens/editors/C_InverterSelectorIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/editors/C_RegulatorSelectorIhm.h"
#include "screens/editors/EditorTestSupport.h"
#include "screens/editors/SampleCatalogue.h"
#include "catalogue/C_OrventaPreferences.h"
#include "screens/results/widgets/C_PVFieldDesignerWidget.h"
#include "screens/results/widgets/C_PVOrientationWidget.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/EnglishAfterwards.h"
#include "support/MessageWindowAnswerer.h"
#include "support/PointerActions.h"
#include "support/ProjectSamples.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/ShownTexts.h"
#include "support/TableBounds.h"
#include "support/TestSupport.h"
#include "support/ProgramEarth.h"

#include <FL/Fl.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Tabs.H>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
class PVField2Ihm : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
        init_custom_labels(); // as start-up does: the tab titles' label type
    }

    PVField2Ihm() : m_Project(TestSupport::makeSampleProject(1))
    {
        m_Window.callback(&PVField2Ihm::recordOwnerCall, this);
    }
    ~PVField2Ihm() override { m_Window.hide(); }

    // Every test leaves a picture of the window as the test left it, on the
    // basic page unless the test chose another.
    void TearDown() override
    {
        if (m_Window.tabs().value() == &m_Window.modulePage())
            m_Window.tabs().value(&m_Window.basicPage());
        FltkTest::showAndWait(m_Window);
        FltkTest::settle();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        TestSupport::writeScreenshot(m_Window, "field-editor-test-" + test);
    }

    static void recordOwnerCall(Fl_Widget*, void* data) { ++static_cast<PVField2Ihm*>(data)->m_OwnerCalls; }

    C_PVField& field() { return m_Project->getPVFields().getField(0); }

    // A project of that kind, the window bound to its field.
    void bind(unsigned int typeId, unsigned int outputCurrentType)
    {
        m_Project->setTypeId(typeId);
        m_Project->setOutputCurrentType(outputCurrentType);
        m_Window.setObject(&field());
        m_OwnerCalls = 0;
    }

    static C_Battery gelBattery() { return TestSupport::gelBattery(); }

    // The field's module guarantees 80 percent after 25 years: one year loses
    // 0.5 x (1 - 0.8^(1/25)) = 0.0044537, computed here with the formula and
    // answered.
    double guaranteeEightyPercentAfter25Years()
    {
        C_PVModule module = field().getPVModule();
        module.setConstructorPerformanceGuarantee(0.8);
        module.setConstructorPerformanceGuaranteeTime(25.0);
        field().setPVModule(module);
        return 0.5 * (1.0 - std::pow(0.8, 1.0 / 25.0));
    }

    std::vector<Fl_Widget*> pagesInOrder()
    {
        std::vector<Fl_Widget*> pages;
        for (int i = 0; i < m_Window.tabs().children(); ++i)
            pages.push_back(m_Window.tabs().child(i));
        return pages;
    }

    std::unique_ptr<C_PVProject> m_Project;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    C_PVField2Ihm m_Window;
    int m_OwnerCalls = 0;
};
} // namespace

TEST_F(PVField2Ihm, BuildsTheWindowCentredWithItsButtons)
{
    EXPECT_EQ(800, m_Window.w());
    EXPECT_EQ(610, m_Window.h());
    EXPECT_EQ(nullptr, m_Window.parent());
    EXPECT_EQ((Fl::w() - 800) / 2, m_Window.x());
    EXPECT_EQ((Fl::h() - 610) / 2, m_Window.y());
    EXPECT_EQ(m_Window.getString("LABEL_TITLE"), m_Window.getLabel());
    EXPECT_FALSE(m_Window.shown());
    EXPECT_FALSE(m_Window.hasObject());

    struct Place { Fl_Widget* widget; int x, y, w, h; };
    const Place places[] = {{&m_Window.tabs(), 0, 0, 800, 550},
                            {&m_Window.saveButton(), 20, 560, 170, 40},
                            {&m_Window.loadButton(), 210, 560, 170, 40},
                            {&m_Window.okButton(), 600, 560, 170, 40},
                            {&m_Window.compass(), 10, 35, 205, 100}};
    for (const Place& p : places)
    {
        EXPECT_EQ(p.x, p.widget->x());
        EXPECT_EQ(p.y, p.widget->y());
        EXPECT_EQ(p.w, p.widget->w());
        EXPECT_EQ(p.h, p.widget->h());
    }
    EXPECT_EQ(m_Window.getString("LABEL_SAVE"), m_Window.saveButton().getLabel());
    EXPECT_EQ(m_Window.getString("LABEL_LOAD"), m_Window.loadButton().getLabel());
    EXPECT_EQ(m_Window.getString("LABEL_OK"), m_Window.okButton().getLabel());
    EXPECT_EQ("?", m_Window.ventilationHelpButton().getLabel());
    // Both compute buttons carry the same text.
    EXPECT_EQ(m_Window.computeInvertersButton().getLabel(), m_Window.computeBatteriesButton().getLabel());

    // Built with every page, in the order module, inverter, battery, regulator, basic, layout.
    const std::vector<Fl_Widget*> all{&m_Window.modulePage(),    &m_Window.inverterPage(), &m_Window.batteryPage(),
                                      &m_Window.regulatorPage(), &m_Window.basicPage(),    &m_Window.layoutPage()};
    EXPECT_EQ(all, pagesInOrder());
    const char* const titles[] = {"LABEL_MODULE_PAGE",    "LABEL_UPS_PAGE",   "LABEL_BATTERY_PAGE",
                                  "LABEL_REGULATOR_PAGE", "LABEL_BASIC_PAGE", "LABEL_CALEPINAGE_PAGE"};
    for (size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_EQ(IMAGE_AND_TEXT_LABEL, all[i]->labeltype());
        EXPECT_NE(nullptr, all[i]->image());
        EXPECT_EQ(m_Window.getString(titles[i]), static_cast<Widget<Fl_Group>*>(all[i])->getLabel());
    }
    // The tracking choice lists the five kinds of tracking.
    ASSERT_EQ(5, m_Window.trackingChoice().size() - 1);
    EXPECT_EQ(m_Window.getString("LABEL_BOTHAXISTRACKING"), m_Window.trackingChoice().getItemText(3));
    EXPECT_TRUE(m_Window.agingAutoButton().value() != 0);
}

TEST_F(PVField2Ihm, PagesFollowTheKindOfProject)
{
    struct Row
    {
        unsigned int typeId;
        unsigned int current;
        bool inverter, storage, winter;
    };
    const Row rows[] = {
        {0, 0, true, false, false}, {1, 0, true, false, false}, {2, 0, true, true, false},
        {3, 0, true, true, true},   {3, 1, false, true, true},  {2, 0, true, true, false}, // winter hidden again
        {0, 0, true, false, false}, {3, 1, false, true, true},  {0, 1, false, false, false},
        {3, 0, true, true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("type id " + std::to_string(row.typeId) + ", current " + std::to_string(row.current));
        bind(row.typeId, row.current);
        std::vector<Fl_Widget*> expected{&m_Window.modulePage()};
        if (row.inverter)
            expected.push_back(&m_Window.inverterPage());
        if (row.storage)
        {
            expected.push_back(&m_Window.batteryPage());
            expected.push_back(&m_Window.regulatorPage());
        }
        expected.push_back(&m_Window.basicPage());
        expected.push_back(&m_Window.layoutPage());
        EXPECT_EQ(expected, pagesInOrder());

        EXPECT_EQ(row.storage, m_Window.serialBatteriesSlider().visible() != 0);
        EXPECT_EQ(row.storage, m_Window.parallelBatteriesSlider().visible() != 0);
        EXPECT_EQ(row.storage, m_Window.computeBatteriesButton().visible() != 0);
        EXPECT_EQ(row.storage, m_Window.stringsFromNeedsButton().visible() != 0);
        EXPECT_EQ(row.storage, m_Window.minimizeCostButton().visible() != 0);
        EXPECT_EQ(row.winter, m_Window.winterButton().visible() != 0);
        EXPECT_EQ(row.inverter, m_Window.invertersSlider().visible() != 0);
        EXPECT_EQ(row.inverter, m_Window.computeInvertersButton().visible() != 0);
        EXPECT_EQ(!row.inverter, m_Window.serialModulesAutoButton().visible() != 0);
        EXPECT_EQ(!row.inverter, m_Window.serialBatteriesAutoButton().visible() != 0);
        // Pages put back take the page area of the tab set.
        for (Fl_Widget* page : expected)
        {
            EXPECT_EQ(25, page->y());
            EXPECT_EQ(800, page->w());
        }
    }
}

TEST_F(PVField2Ihm, EveryPageShowsTheFieldsEquipmentAndItsTextsFit)
{
    C_PVField& f = field();
    f.setBattery(gelBattery());
    C_Regulator regulator;
    regulator.setName("MPPT 60 A 48 V");
    regulator.setNominalVoltage(48.0);
    regulator.setNominalCurrent(60.0);
    f.setRegulator(regulator);
    f.setSerialBatteriesCount(4);
    f.setParallelBatteriesCount(2);
    f.setBatteriesCount(8);
    bind(3, 0);
    m_Window.setLabel(f.getName());
    FltkTest::showAndWait(m_Window);

    // Each equipment page shows the name of the field's equipment, the basic
    // page its module count; what the other pages show is hidden.
    const auto local = [](const std::string& text) { return C_CaracterSetConversions::Latin1ToLocal(text); };
    struct Page { Fl_Widget* page; const char* name; Fl_Widget* shown; std::string value; };
    const Page pages[] = {
        {&m_Window.modulePage(), "field-editor-module", m_Window.moduleSelector().m_ObjectIhm->m_NameInput,
         local(f.getPVModule().getName())},
        {&m_Window.inverterPage(), "field-editor-inverter", m_Window.inverterSelector().m_ObjectIhm->m_NameInput,
         local(f.getInverter().getName())},
        {&m_Window.batteryPage(), "field-editor-battery", m_Window.batterySelector().m_ObjectIhm->m_NameInput,
         "Gel 12 V 230 Ah"},
        {&m_Window.regulatorPage(), "field-editor-regulator", m_Window.regulatorSelector().m_ObjectIhm->m_NameInput,
         "MPPT 60 A 48 V"},
        {&m_Window.basicPage(), "field-editor-basic-standalone", &m_Window.serialModulesInput(), "9"},
        {&m_Window.layoutPage(), "field-editor-layout", nullptr, ""}};
    for (const Page& p : pages)
    {
        SCOPED_TRACE(p.name);
        m_Window.tabs().value(p.page);
        FltkTest::settle();
        EXPECT_TRUE(TestSupport::shows(m_Window, {}));
        for (const Page& other : pages)
        {
            if (other.shown != nullptr)
            {
                EXPECT_EQ(other.shown->visible_r() != 0, &other == &p) << other.name;
            }
        }
        if (p.shown != nullptr)
        {
            EXPECT_EQ(TestSupport::shownValue(*p.shown), p.value);
        }
        TestSupport::writeScreenshot(m_Window, p.name);
    }
    EXPECT_TRUE(m_Window.designer().visible_r());
    EXPECT_EQ(TestSupport::shownValue(m_Window.parallelModulesInput()), "2");

    // A grid-connected roof: no storage rows, no assistants.
    bind(0, 0);
    m_Window.tabs().value(&m_Window.basicPage());
    FltkTest::settle();
    EXPECT_TRUE(TestSupport::shows(m_Window, {}));
    EXPECT_FALSE(m_Window.serialBatteriesSlider().visible_r());
    EXPECT_TRUE(m_Window.invertersSlider().visible_r());
    TestSupport::writeScreenshot(m_Window, "field-editor-basic-grid");

    // Direct current: the Auto buttons in place of the inverter rows.
    bind(3, 1);
    m_Window.tabs().value(&m_Window.basicPage());
    FltkTest::settle();
    EXPECT_TRUE(TestSupport::shows(m_Window, {}));
    EXPECT_TRUE(m_Window.serialModulesAutoButton().visible_r());
    EXPECT_FALSE(m_Window.invertersSlider().visible_r());
    TestSupport::writeScreenshot(m_Window, "field-editor-basic-dc");
}

TEST_F(PVField2Ihm, TrackingTypeShowsTheAnglesItLeavesFree)
{
    bind(0, 0);
    struct Row { int index; bool orientation; bool tilt; };
    const Row rows[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}, {4, false, false},
                        {0, true, true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE("tracking " + std::to_string(row.index));
        m_Window.trackingChoice().value(row.index);
        m_Window.onTrackingTypeChanged();
        EXPECT_EQ(static_cast<unsigned int>(row.index), field().getTrackingType());
        EXPECT_EQ(row.orientation, m_Window.orientationSlider().visible() != 0);
        EXPECT_EQ(row.tilt, m_Window.tiltSlider().visible() != 0);
    }
}

TEST_F(PVField2Ihm, CompassNeedlePointsByHemisphere)
{
    struct Row { double latitude; double needle; };
    // Field orientation -10 degrees (east of south), tilt 30.
    const Row rows[] = {{45.19, 170.0}, {0.0, 170.0}, {-33.9, -10.0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE("latitude " + std::to_string(row.latitude));
        m_Project->getPVSite().setGeoPoint(Geo::C_GeoPoint(row.latitude * Units::DEG_TO_RAD, 5.72 * Units::DEG_TO_RAD,
                                                           212.0, 0, Geo::WGS84_System,
                                                           *Geo::C_GeoPoint::m_pDefaultEarth));
        bind(0, 0);
        EXPECT_NEAR(row.needle, m_Window.compass().getOrientation(), 1e-9);
        EXPECT_NEAR(30.0, m_Window.compass().getTilt(), 1e-9);
    }
}

TEST_F(PVField2Ihm, AgeingFollowsTheModuleGuarantee)
{
    const double g = guaranteeEightyPercentAfter25Years();
    C_PVModule module = field().getPVModule();
    bind(0, 0);
    // The field's own 3 % a year is no ageing of its guarantee: it opens
    // unticked and kept.
    EXPECT_EQ(0, m_Window.agingAutoButton().value());
    EXPECT_DOUBLE_EQ(0.03, field().getPerYearModulePerformanceDecreaseCoefficient());
    EXPECT_DOUBLE_EQ(3.0, m_Window.agingInput().value());
    // Ticked, the ageing is the guarantee's.
    m_Window.agingAutoButton().value(1);
    m_Window.onAgingAutoChanged();
    EXPECT_NEAR(g, field().getPerYearModulePerformanceDecreaseCoefficient(), 1e-12);
    EXPECT_NEAR(100.0 * g, m_Window.agingInput().value(), 1e-9);
    EXPECT_FALSE(m_Window.agingInfoBox().visible());

    // Manual ageing: the warning shows only above the guaranteed ageing.
    m_Window.agingAutoButton().value(0);
    struct Row { double percent; bool warning; };
    const Row rows[] = {{100.0 * g, false}, {0.2, false}, {0.5, true}, {2.0, true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.percent) + " %");
        m_Window.agingInput().value(row.percent);
        m_Window.onAgingChanged();
        EXPECT_NEAR(row.percent * 0.01, field().getPerYearModulePerformanceDecreaseCoefficient(), 1e-12);
        EXPECT_EQ(row.warning, m_Window.agingInfoBox().visible() != 0);
    }
    m_Window.tabs().value(&m_Window.basicPage());
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "field-editor-ageing-warning");

    // A module whose guarantee time is 0: no ageing.
    module.setConstructorPerformanceGuaranteeTime(0.0);
    field().setPVModule(module);
    m_Window.agingAutoButton().value(1);
    bind(0, 0);
    m_Window.onAgingAutoChanged();
    EXPECT_EQ(0.0, field().getPerYearModulePerformanceDecreaseCoefficient());
    EXPECT_EQ(0.0, m_Window.agingInput().value());

    // A guarantee not given (-1) implies no ageing that a number can hold:
    // the field keeps its coefficient, and the input shows it.
    field().setPerYearModulePerformanceDecreaseCoefficient(0.006);
    module.setConstructorPerformanceGuarantee(-1.0);
    module.setConstructorPerformanceGuaranteeTime(25.0);
    field().setPVModule(module);
    bind(0, 0);
    m_Window.onAgingAutoChanged();
    EXPECT_DOUBLE_EQ(0.006, field().getPerYearModulePerformanceDecreaseCoefficient());
    EXPECT_DOUBLE_EQ(0.6, m_Window.agingInput().value());
}

// While "Auto" is ticked the program computes the ageing from the module's
// guarantee: the field is not offered for typing (inactive), so that a value
// typed is never put back to the computed one without a word. Clicked and
// typed through the window as the designer does, in both languages: a click
// into the field and keys change nothing while Auto is ticked; once Auto is
// unticked the value typed is kept and Auto stays unticked; ticking Auto again
// gives the computed ageing back and locks the field.
TEST_F(PVField2Ihm, AnAgeingComputedByAutoIsNotOfferedForTyping)
{
    const double guaranteed = guaranteeEightyPercentAfter25Years();
    field().setPerYearModulePerformanceDecreaseCoefficient(guaranteed); // a field that follows its guarantee
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* keys; // 0.5 % a year, as the language writes it
    } cases[] = {{"English", "0.5\t"}, {"Francais", "0,5\t"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        I_StringsLocalizer::setLanguage(std::string(c.language));
        m_Window.agingAutoButton().value(1);
        bind(0, 0);
        m_Window.tabs().value(&m_Window.basicPage());
        FltkTest::showAndWait(m_Window);
        m_Dialogs.m_Alerts.clear();
        Fl_Value_Input& input = m_Window.agingInput();
        Fl_Check_Button& autoBox = m_Window.agingAutoButton();
        // Clicks as a hand gives them, the pointer moving a pixel while held.
        const auto clickOn = [this](Fl_Widget& widget) {
            TestSupport::leftClickMoving(m_Window, widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
            FltkTest::settle();
        };

        EXPECT_FALSE(input.active()) << "Auto ticked: the ageing is computed, not typed";
        clickOn(input);
        FltkTest::pressKeysInWindow(m_Window, c.keys);
        FltkTest::settle();
        EXPECT_NEAR(guaranteed, field().getPerYearModulePerformanceDecreaseCoefficient(), 1e-12);
        EXPECT_NEAR(100.0 * guaranteed, input.value(), 1e-9);
        EXPECT_EQ(1, autoBox.value());
        TestSupport::writeScreenshot(m_Window, std::string("field-editor-ageing-auto-") + c.language);

        clickOn(autoBox);
        EXPECT_EQ(0, autoBox.value());
        EXPECT_TRUE(input.active());
        // Unticked, the ageing shown is kept, never 0.
        EXPECT_NEAR(guaranteed, field().getPerYearModulePerformanceDecreaseCoefficient(), 1e-12);
        EXPECT_NEAR(100.0 * guaranteed, input.value(), 1e-9);
        Fl::focus(&input.input);
        input.input.position(0, input.input.size());
        FltkTest::pressKeysInWindow(m_Window, c.keys);
        FltkTest::settle();
        EXPECT_DOUBLE_EQ(0.005, field().getPerYearModulePerformanceDecreaseCoefficient());
        EXPECT_DOUBLE_EQ(0.5, input.value());
        EXPECT_EQ(0, autoBox.value()) << "typing never ticks Auto";
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();

        clickOn(autoBox);
        EXPECT_EQ(1, autoBox.value());
        EXPECT_FALSE(input.active());
        EXPECT_NEAR(guaranteed, field().getPerYearModulePerformanceDecreaseCoefficient(), 1e-12);
        EXPECT_NEAR(100.0 * guaranteed, input.value(), 1e-9);
        m_Window.hide();
    }
}

// The project file holds a field's ageing, not the window's Auto box: a
// field opens with Auto ticked only when its ageing is the one its module's
// guarantee gives (within the last bits of a figure kept); an ageing the
// designer typed opens unticked, shown and kept as typed, and so do fields
// read by the window's own Load. The same field bound again (each refresh of
// the project) keeps the box as the designer left it.
TEST_F(PVField2Ihm, AFieldOpensWithAutoTickedOnlyForItsGuaranteedAgeing)
{
    const double g = guaranteeEightyPercentAfter25Years(); // 0.4443 % a year
    m_Project->getPVFields().addField();
    C_PVField& other = m_Project->getPVFields().getField(1);
    other.setPVModule(field().getPVModule());
    other.setPerYearModulePerformanceDecreaseCoefficient(g);
    struct Case
    {
        const char* what;
        double ageing; // a fraction a year
        bool ticked;
        double shown; // percent
    };
    const Case cases[] = {
        {"the guaranteed ageing", g, true, 100.0 * g},
        {"the guaranteed ageing off by the last bits", g + 4e-10, true, 100.0 * g},
        {"0.45 % typed", 0.0045, false, 0.45},
        {"0.4443 % typed, the figure Auto shows", 0.004443, false, 0.4443},
        {"2 % typed", 0.02, false, 2.0},
    };
    bind(0, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Window.setObject(&other);
        EXPECT_EQ(1, m_Window.agingAutoButton().value()) << "the other field follows its guarantee";
        field().setPerYearModulePerformanceDecreaseCoefficient(c.ageing);
        m_Window.setObject(&field());
        EXPECT_EQ(c.ticked ? 1 : 0, m_Window.agingAutoButton().value());
        EXPECT_EQ(!c.ticked, m_Window.agingInput().active() != 0);
        EXPECT_NEAR(c.shown, m_Window.agingInput().value(), 1e-9);
        if (!c.ticked)
        {
            EXPECT_EQ(c.ageing, field().getPerYearModulePerformanceDecreaseCoefficient()) << "kept as typed";
        }
        // What the results would take: the field as the window left it.
        m_Window.onValueChanged();
        EXPECT_NEAR(c.ticked ? g : c.ageing, field().getPerYearModulePerformanceDecreaseCoefficient(), 1e-12);
    }

    // Unticked by the designer on a field that follows its guarantee: the
    // refreshes that bind the same field again keep it unticked.
    m_Window.setObject(&other);
    m_Window.agingAutoButton().value(0);
    m_Window.onAgingAutoChanged();
    m_Window.setObject(&other);
    EXPECT_EQ(0, m_Window.agingAutoButton().value());
    EXPECT_NEAR(g, other.getPerYearModulePerformanceDecreaseCoefficient(), 1e-12);

    // A field file read by the window's Load: its typed ageing opens unticked.
    TestSupport::TemporaryDirectory folder;
    const std::string file = folder.file("typed-ageing" + C_PVField::ms_FileExtension);
    field().setPerYearModulePerformanceDecreaseCoefficient(0.0045);
    m_Window.setObject(&field());
    m_Dialogs.answerFile(file);
    m_Window.saveButton().do_callback();
    m_Window.agingAutoButton().value(1);
    m_Window.onAgingAutoChanged();
    ASSERT_NEAR(g, field().getPerYearModulePerformanceDecreaseCoefficient(), 1e-12);
    m_Dialogs.answerFile(file);
    m_Window.loadButton().do_callback();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_EQ(0, m_Window.agingAutoButton().value());
    EXPECT_DOUBLE_EQ(0.0045, field().getPerYearModulePerformanceDecreaseCoefficient());
    EXPECT_DOUBLE_EQ(0.45, m_Window.agingInput().value());
}

// Unticking an Auto box of the field editor keeps the figure it showed while
// ticked, never 0: the modules in series and the batteries in series of a
// direct-current project, and the ageing. Clicked through the window, the
// pointer moving a pixel while the button is held: the box stays unticked.
TEST_F(PVField2Ihm, UntickingAnAutoBoxKeepsTheFigureItShowed)
{
    // NOCT voltage 175 W / 5 A = 35 V: 600 V / 35 V = 17.14, 17 modules; a
    // 12 V battery on 48 V: 4 in series; 80 % after 25 years: 0.4443 % a year.
    C_PVModule module = field().getPVModule();
    module.setP_noct(175.0);
    module.setI_P_noct(5.0);
    field().setPVModule(module);
    const double g = guaranteeEightyPercentAfter25Years();
    field().setPerYearModulePerformanceDecreaseCoefficient(g);
    field().setBattery(gelBattery());
    field().setSerialModulesCountAuto(true);
    field().setSerialBatteriesCountAuto(true);
    field().setSerialModulesCount(3);
    field().setSerialBatteriesCount(1);
    m_Project->setInputVoltageAuto(false);
    m_Project->setInputVoltage(600.0);
    m_Project->setOutputVoltage(48.0);
    bind(3, 1);
    m_Window.tabs().value(&m_Window.basicPage());
    m_Window.onValueChanged();
    FltkTest::showAndWait(m_Window);
    const auto clickOn = [this](Fl_Widget& widget) {
        TestSupport::leftClickMoving(m_Window, widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
        FltkTest::settle();
    };
    const struct
    {
        const char* what;
        Fl_Check_Button* box;
        std::function<double()> held;
        Fl_Valuator* shown;
        double figure;    // the field's value
        double shownFigure;
    } cases[] = {
        {"modules in series", &m_Window.serialModulesAutoButton(),
         [this] { return static_cast<double>(field().getSerialModulesCount()); }, &m_Window.serialModulesInput(), 17.0,
         17.0},
        {"batteries in series", &m_Window.serialBatteriesAutoButton(),
         [this] { return static_cast<double>(field().getSerialBatteriesCount()); }, &m_Window.serialBatteriesSlider(),
         4.0, 4.0},
        {"ageing", &m_Window.agingAutoButton(),
         [this] { return field().getPerYearModulePerformanceDecreaseCoefficient(); }, &m_Window.agingInput(), g,
         100.0 * g},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(1, c.box->value());
        EXPECT_NEAR(c.figure, c.held(), 1e-12);
        clickOn(*c.box);
        EXPECT_EQ(0, c.box->value());
        EXPECT_NEAR(c.figure, c.held(), 1e-12);
        EXPECT_NEAR(c.shownFigure, c.shown->value(), 1e-9);
    }
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
}

TEST_F(PVField2Ihm, AnglesApplyAtOnceButOnlyCountsNotifyTheOwner)
{
    bind(0, 0);
    m_Window.orientationSlider().value(20.0);
    m_Window.tiltSlider().value(35.0);
    m_Window.orientationSlider().do_callback();
    EXPECT_NEAR(20.0 * Units::DEG_TO_RAD, field().getOrientation(), 1e-12);
    EXPECT_NEAR(35.0 * Units::DEG_TO_RAD, field().getInclinaison(), 1e-12);
    EXPECT_NEAR(200.0, m_Window.compass().getOrientation(), 1e-9);
    EXPECT_NEAR(35.0, m_Window.compass().getTilt(), 1e-9);
    EXPECT_EQ(0, m_OwnerCalls);

    m_Window.invertersSlider().value(3.0);
    m_Window.invertersSlider().do_callback();
    EXPECT_EQ(3, field().getInvertersCount());
    EXPECT_EQ(1, m_OwnerCalls);

    // A fraction typed in a count is refused, never cut to another count; a
    // count beyond the range of a count of modules is refused too; both leave
    // the count, unnotified. So does a negative count, never made positive.
    struct Row { const char* keys; int strings; };
    const int before = field().getParallelModulesCount();
    const Row rows[] = {{"3.9", before}, {"3", 3}, {"200000", 3}, {"-5", 3}, {"4", 4}};
    for (const Row& row : rows)
    {
        Fl_Value_Input& input = m_Window.parallelModulesInput();
        Fl::focus(&input.input);
        input.input.position(0, input.input.size());
        FltkTest::pressKeysInWindow(*input.window(), std::string(row.keys) + "\r");
        EXPECT_EQ(row.strings, field().getParallelModulesCount()) << row.keys;
    }

    // The cable slider updates the losses only.
    m_Window.cableLengthSlider().value(25.0);
    m_Window.cableLengthSlider().do_callback();
    EXPECT_EQ(25.0, field().getFieldToInverterCableLength());
    EXPECT_DOUBLE_EQ(field().getCableLosses(), m_Window.cableLossesOutput().getValue());
    EXPECT_EQ(3, m_OwnerCalls) << "3 and 4 kept; 3.9, 200000 and -5 refused";
}

// An orientation of 180 typed is the direction the field holds as -180, as
// a reopened field holds it: the field and its slider show -180 at once.
TEST_F(PVField2Ihm, AnOrientationOf180IsHeldAsMinus180)
{
    bind(0, 0);
    m_Window.orientationSlider().value(180.0);
    m_Window.orientationSlider().do_callback();
    EXPECT_EQ(-180.0 * Units::DEG_TO_RAD, field().getOrientation());
    m_Window.updateWidgetsFromObject();
    EXPECT_EQ(-180.0, m_Window.orientationSlider().value());
}

// The ageing and the module counts typed key by key, then Return: a yearly
// ageing above 35 % (past 100 % it made the production negative) and a count
// of strings beyond 100,000 are refused once with their range, and the field
// keeps the value it had before the designer began typing.
TEST_F(PVField2Ihm, TypedAgeingAndCountsOutsideTheirRangeAreRefused)
{
    bind(0, 0);
    m_Window.agingAutoButton().value(0);
    struct Case
    {
        const char* name;
        Fl_Value_Input* input;
        const char* keys;
        std::function<double()> held;
        const char* range;
    };
    const Case cases[] = {
        {"ageing 150 % a year", &m_Window.agingInput(), "150",
         [this] { return field().getPerYearModulePerformanceDecreaseCoefficient(); }, "between 0 and 35"},
        {"200,000 strings", &m_Window.parallelModulesInput(), "200000",
         [this] { return static_cast<double>(field().getParallelModulesCount()); }, "between 0 and 100,000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Dialogs.m_Alerts.clear();
        const double before = c.held();
        Fl::focus(&c.input->input);
        c.input->input.position(0, c.input->input.size());
        FltkTest::pressKeysInWindow(*c.input->window(), std::string(c.keys) + "\r");
        EXPECT_DOUBLE_EQ(c.held(), before);
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_NE(m_Dialogs.m_Alerts[0].find(c.range), std::string::npos) << m_Dialogs.m_Alerts[0];
        EXPECT_DOUBLE_EQ(c.input->value(), c.input == &m_Window.agingInput() ? 100.0 * before : before)
            << "the field shows the value kept";
        EXPECT_EQ(m_Dialogs.m_Alerts[0].rfind(C_CaracterSetConversions::LocalToLatin1(c.input->label()), 0), 0u)
            << m_Dialogs.m_Alerts[0];
    }
}

// The module counts and the yearly ageing read their range, label and scale
// from their entries in the one table of values: the largest value of each,
// typed, is taken into the field, and what lies just above it is refused.
TEST_F(PVField2Ihm, TheCountsAndTheAgeingAreEntriesOfTheTable)
{
    bind(0, 0);
    m_Window.agingAutoButton().value(0);
    EditorTest::expectEveryFieldFromTheTable(EditorTest::valueInputsOf(m_Window.basicPage()), m_Window.valueFields(),
                                             [this](const C_ValueField& entry) {
                                                 return m_Window.getString(entry.m_LabelKey);
                                             });
    const struct
    {
        Fl_Value_Input* input;
        const char* largest;
        const char* above;
        std::function<double()> held;
        double kept;
    } cases[] = {{&m_Window.serialModulesInput(), "100000", "100001",
                  [this] { return static_cast<double>(field().getSerialModulesCount()); }, 1.0e5},
                 {&m_Window.parallelModulesInput(), "100000", "100001",
                  [this] { return static_cast<double>(field().getParallelModulesCount()); }, 1.0e5},
                 {&m_Window.agingInput(), "35", "35.01",
                  [this] { return field().getPerYearModulePerformanceDecreaseCoefficient(); }, 0.35}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.largest);
        m_Dialogs.m_Alerts.clear();
        const double before = c.held();
        EditorTest::retype(c.input, c.above);
        EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
        EXPECT_DOUBLE_EQ(c.held(), before);
        m_Dialogs.m_Alerts.clear();
        EditorTest::retype(c.input, c.largest);
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        EXPECT_DOUBLE_EQ(c.held(), c.kept);
    }
}

// The tilt of the fixed plane lies between 0 and 90 degrees: a value outside
// is named with its range, and the field and the slider keep the tilt they had.
TEST_F(PVField2Ihm, ATiltOutsideZeroToNinetyDegreesIsRefused)
{
    bind(0, 0);
    m_Window.tiltSlider().value(35.0);
    m_Window.tiltSlider().do_callback();
    for (double tilt : {120.0, 180.0, -5.0})
    {
        m_Dialogs.m_Alerts.clear();
        m_Window.tiltSlider().value(tilt);
        m_Window.tiltSlider().do_callback();
        ASSERT_EQ(1u, m_Dialogs.m_Alerts.size()) << tilt;
        EXPECT_EQ(0u, m_Dialogs.m_Alerts[0].rfind("The tilt of a field must lie between 0 and 90 degrees : ", 0))
            << m_Dialogs.m_Alerts[0];
        EXPECT_NEAR(35.0 * Units::DEG_TO_RAD, field().getInclinaison(), 1e-12) << tilt;
        EXPECT_NEAR(35.0, m_Window.tiltSlider().value(), 1e-9) << tilt;
    }
}

TEST_F(PVField2Ihm, OptimalInverterCount)
{
    // 9 modules x 10 strings x 250 W = 22.5 kWp with 4.6 kW inverters:
    // 4 give a ratio of 0.818, 5 of 1.022; 0.818 lies nearer 0.9.
    field().setParallelModulesCount(10);
    bind(0, 0);
    m_Window.computeInvertersButton().do_callback();
    EXPECT_EQ(4, field().getInvertersCount());
    EXPECT_EQ(4.0, m_Window.invertersSlider().value());
    EXPECT_EQ(1, m_OwnerCalls);
}

// A field that needs more inverters than a field holds (100,000): ten
// thousand million modules, or an inverter of next to no power (22.5 kWp x
// 0.9 / 1e-9 W is about 2e13 inverters). The count does not become 100,000
// without a word: the designer is told how many are needed, in the screen's
// language, and the count stays as it was, never a count that wraps.
TEST_F(PVField2Ihm, AnInverterCountBeyondTheFieldsRangeIsToldAndNothingChanges)
{
    struct Case
    {
        int serial, parallel;
        double nominal; // 0: the field's own inverter
    };
    const double peak = field().getPVModule().getP_STC();
    const C_Inverter inverter = field().getInverter();
    const Case cases[] = {{100000, 100000, 0.0}, {9, 10, 1e-3}, {9, 10, 1e-9}};
    const TestSupport::EnglishAfterwards back;
    // Each language's thousands separator: a comma in English, a no-break
    // space in French.
    const struct
    {
        const char* language;
        std::string separator;
    } languages[] = {{"English", ","}, {"Francais", "\xA0"}};
    for (const auto& l : languages)
    {
        const char* const language = l.language;
        const std::string& sep = l.separator;
        I_StringsLocalizer::setLanguage(std::string(language));
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(language) + ", " + std::to_string(c.serial) + " x " + std::to_string(c.parallel));
            field().setSerialModulesCount(c.serial);
            field().setParallelModulesCount(c.parallel);
            field().setInvertersCount(3);
            field().setInverter(inverter);
            if (c.nominal > 0.0)
                field().getInverter().setNominalPower(c.nominal);
            bind(0, 0);
            // 0.9 Pk / Pn, computed apart from the field's own rule.
            const double x = 0.9 * peak * c.serial * c.parallel / field().getInverter().getNominalPower();
            ASSERT_GT(x, 100000.0);
            m_Dialogs.m_Alerts.clear();
            m_Window.computeInvertersButton().do_callback();
            EXPECT_EQ(3, field().getInvertersCount());
            EXPECT_EQ(3.0, m_Window.invertersSlider().value());
            ASSERT_EQ(1u, m_Dialogs.m_Alerts.size());
            const std::string& told = m_Dialogs.m_Alerts[0];
            // The count needed, its digits grouped by three as the language
            // writes figures; its first digits are those of 0.9 Pk / Pn.
            const std::string count = std::to_string(static_cast<unsigned long long>(std::floor(x)));
            const std::size_t lead = count.size() % 3 == 0 ? 3 : count.size() % 3;
            EXPECT_NE(told.find(" " + count.substr(0, lead) + sep + count.substr(lead, 3) + sep), std::string::npos)
                << told << " (" << count << ")";
            EXPECT_NE(told.find("100" + sep + "000"), std::string::npos) << told;
            EXPECT_EQ(told.find("4" + sep + "294" + sep + "967" + sep + "295"), std::string::npos) << told;
        }
    }
}

// "Compute" on a field whose inverters cannot be counted (no peak power, or
// an inverter without nominal power) says why, as the other assistants do,
// in the screen's language; the count, the slider and the project stay as
// they were (the owner is not told of a change).
TEST_F(PVField2Ihm, AnInverterCountThatCannotBeComputedIsToldAndNothingChanges)
{
    struct Case
    {
        const char* name;
        double moduleSTC, inverterNominal;
        int serial, parallel;
        const char* told;
    };
    const Case cases[] = {
        {"module without STC power", -1.0, 4600.0, 9, 10, "LABEL_FIELDPRODUCESNOTHING"},
        {"no module in series", 250.0, 4600.0, 0, 10, "LABEL_FIELDPRODUCESNOTHING"},
        {"no string", 250.0, 4600.0, 9, 0, "LABEL_FIELDPRODUCESNOTHING"},
        {"inverter without nominal power", 250.0, -1.0, 9, 10, "LABEL_CANNOTCOUNTINVERTERS"},
    };
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        I_StringsLocalizer::setLanguage(std::string(language));
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(language) + ", " + c.name);
            field().getPVModule().setP_STC(c.moduleSTC);
            field().getInverter().setNominalPower(c.inverterNominal);
            field().setSerialModulesCount(c.serial);
            field().setParallelModulesCount(c.parallel);
            field().setInvertersCount(3);
            bind(0, 0);
            m_Dialogs.m_Alerts.clear();
            m_Window.computeInvertersButton().do_callback();
            ASSERT_EQ(1u, m_Dialogs.m_Alerts.size());
            EXPECT_EQ(m_Window.getString(c.told), m_Dialogs.m_Alerts[0]);
            EXPECT_EQ(3, field().getInvertersCount());
            EXPECT_EQ(3.0, m_Window.invertersSlider().value());
            EXPECT_EQ(0, m_OwnerCalls) << "the project is not marked changed";
        }
    }
}

TEST_F(PVField2Ihm, DirectCurrentProposesTheAutomaticCounts)
{
    // NOCT voltage 175 W / 5 A = 35 V.
    C_PVModule module = field().getPVModule();
    module.setP_noct(175.0);
    module.setI_P_noct(5.0);
    field().setPVModule(module);
    field().setSerialModulesCountAuto(true);
    field().setSerialBatteriesCountAuto(true);
    m_Project->setInputVoltageAuto(false);
    m_Project->setInputVoltage(600.0);
    m_Project->setOutputVoltage(48.0);

    struct Row { double voltagePerElement; int serial; };
    const Row rows[] = {{2.0, 24}, {5.0, 10}, {12.0, 4}, {-1.0, 4}, {0.0, 4}}; // not given: unchanged
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.voltagePerElement) + " V per element");
        C_Battery battery = gelBattery();
        battery.setTensionPerElement(row.voltagePerElement);
        field().setBattery(battery);
        bind(3, 1);
        m_Window.onValueChanged();
        EXPECT_EQ(17, field().getSerialModulesCount()); // 600 / 35 = 17.14
        EXPECT_EQ(row.serial, field().getSerialBatteriesCount());
        EXPECT_FALSE(m_Window.serialModulesInput().active());
        EXPECT_FALSE(m_Window.serialBatteriesSlider().active());
    }

    // A module whose NOCT values are not given keeps its count.
    module.setP_noct(-1.0);
    module.setI_P_noct(-1.0);
    field().setPVModule(module);
    field().setSerialModulesCount(11);
    bind(3, 1);
    m_Window.tabs().value(&m_Window.basicPage());
    m_Window.tabs().do_callback();
    EXPECT_EQ(11, field().getSerialModulesCount());
}

// With the modules in series on Auto, the editor shows the count the field
// holds as its page of counts opens, the whole number that the field's page,
// the results and the report show:
// the input voltage over the module's NOCT voltage at maximum power,
// truncated (24 V / (175 W / 8 A) = 1.097 gives 1), never that quotient.
TEST_F(PVField2Ihm, TheAutomaticModulesInSeriesAreShownAsTheCountTheFieldHolds)
{
    const struct
    {
        double inputVoltage;
        double noctPower;
        double noctCurrent;
        int count;
        const char* shown;
    } cases[] = {
        {24.0, 175.0, 8.0, 1, "1"},   // 24 / 21.875 = 1.097
        {48.0, 175.0, 8.0, 2, "2"},   // 48 / 21.875 = 2.194
        {600.0, 175.0, 5.0, 17, "17"}, // 600 / 35 = 17.14
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.inputVoltage) + " V");
        C_PVModule module = field().getPVModule();
        module.setP_noct(c.noctPower);
        module.setI_P_noct(c.noctCurrent);
        field().setPVModule(module);
        field().setSerialModulesCountAuto(true);
        m_Project->setInputVoltageAuto(false);
        m_Project->setInputVoltage(c.inputVoltage);
        m_Project->setOutputVoltage(24.0);
        bind(3, 1);
        // The designer opens the page of the counts.
        m_Window.tabs().value(&m_Window.modulePage());
        m_Window.tabs().value(&m_Window.basicPage());
        m_Window.tabs().do_callback();
        EXPECT_EQ(c.count, field().getSerialModulesCount());
        EXPECT_EQ(static_cast<double>(c.count), m_Window.serialModulesInput().value());
        EXPECT_EQ(std::string(c.shown), m_Window.serialModulesInput().input.value());
    }
}

TEST_F(PVField2Ihm, BatterySizingFromTheButtonAndFromASelectedBattery)
{
    field().setBattery(gelBattery());
    m_Project->setOutputVoltage(48.0);
    bind(3, 0);

    m_Window.computeBatteriesButton().do_callback();
    const double required = m_Project->getPVFields().getRequiredBatteryCapacity();
    const int parallel = std::max(1, static_cast<int>(std::trunc(required / 230.0)));
    EXPECT_EQ(4, field().getSerialBatteriesCount());
    EXPECT_EQ(parallel, field().getParallelBatteriesCount());
    EXPECT_EQ(4 * parallel, field().getBatteriesCount());
    EXPECT_EQ(4.0, m_Window.serialBatteriesSlider().value());
    EXPECT_EQ(parallel, m_Window.parallelBatteriesSlider().value());
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_EQ(0, m_OwnerCalls);

    // Picking a 2 V cell of 1000 Ah in the battery page resizes the bank at once.
    C_Battery cell = gelBattery();
    cell.setName("OPzS 2 V 1000 Ah");
    cell.setTensionPerElement(2.0);
    cell.setCapacityPerElement(1000.0);
    m_Window.batterySelector().selectOrAddObject(cell);
    m_Window.batterySelector().do_callback();
    EXPECT_EQ("OPzS 2 V 1000 Ah", field().getBattery().getName());
    EXPECT_EQ(24, field().getSerialBatteriesCount());
    const double requiredNow = m_Project->getPVFields().getRequiredBatteryCapacity();
    EXPECT_EQ(std::max(1, static_cast<int>(std::trunc(requiredNow / 1000.0))), field().getParallelBatteriesCount());
    EXPECT_EQ(1, m_OwnerCalls);
}

// Picking a regulator, or editing the one picked, puts it into the field at
// once and tells the owner, as the battery page does.
TEST_F(PVField2Ihm, ARegulatorPickedOrEditedGoesIntoTheFieldAtOnce)
{
    bind(3, 0);
    C_Regulator regulator;
    regulator.setName("MPPT 150/35");
    regulator.setNominalVoltage(48.0);
    regulator.setNominalCurrent(35.0);
    m_Window.regulatorSelector().selectOrAddObject(regulator);
    m_Window.regulatorSelector().do_callback();
    EXPECT_EQ("MPPT 150/35", field().getRegulator().getName());
    EXPECT_EQ(35.0, field().getRegulator().getNominalCurrent());
    EXPECT_EQ(1, m_OwnerCalls);

    m_Window.regulatorSelector().toggleEditionLock();
    Fl_Input& name = *m_Window.regulatorSelector().m_ObjectIhm->m_NameInput;
    name.value("MPPT 150/45");
    name.do_callback();
    EXPECT_EQ("MPPT 150/45", field().getRegulator().getName());
    EXPECT_EQ(2, m_OwnerCalls);
}

// The designer is told each value missing that the sizing reads, one line
// each: the battery's voltage per element, its capacity per element and, in a
// stand-alone project, its depth of discharge; the counts stay.
TEST_F(PVField2Ihm, BatteryWithoutAValueCannotBeSizedAndTheValueIsNamed)
{
    const char* const cannot = "The batteries cannot be sized; the battery counts are unchanged.";
    const char* const voltage = "The battery's voltage per element is not given.";
    const char* const capacity = "The battery's capacity per element is not given.";
    const char* const depth = "The battery's depth of discharge is not given.";
    struct Row
    {
        double voltage;
        double capacity;
        double depth;
        std::vector<const char*> lines;
    };
    const Row rows[] = {{-1.0, 230.0, 0.7, {voltage}},
                        {12.0, -1.0, 0.7, {capacity}},
                        {0.0, 230.0, 0.7, {voltage}},
                        {12.0, 0.0, 0.7, {capacity}},
                        {12.0, 230.0, -1.0, {depth}},
                        {-1.0, -1.0, -1.0, {voltage, capacity, depth}}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.voltage) + " V, " + std::to_string(row.capacity) + " Ah, depth " +
                     std::to_string(row.depth));
        C_Battery battery = gelBattery();
        battery.setTensionPerElement(row.voltage);
        battery.setCapacityPerElement(row.capacity);
        battery.setUnloadDeepness(row.depth);
        field().setBattery(battery);
        field().setSerialBatteriesCount(3);
        field().setParallelBatteriesCount(2);
        field().setBatteriesCount(6);
        bind(3, 0);
        m_Dialogs.m_Alerts.clear();
        m_Window.computeBatteriesButton().do_callback();
        std::string told = cannot;
        for (const char* line : row.lines)
            told += std::string("\n") + line;
        EXPECT_EQ(std::vector<std::string>{told}, m_Dialogs.m_Alerts);
        EXPECT_EQ(3, field().getSerialBatteriesCount());
        EXPECT_EQ(2, field().getParallelBatteriesCount());
        EXPECT_EQ(6, field().getBatteriesCount());
        EXPECT_EQ(3.0, m_Window.serialBatteriesSlider().value());
        EXPECT_EQ(2.0, m_Window.parallelBatteriesSlider().value());
    }
}

// The strings of the lowest cost compare no price not given: a module
// without a price, counted -1 a piece, would have every string added "save"
// its modules' price up to the search's bound. The designer is told which
// equipment has no price, by its name, in the economics' words and in both
// languages, and the strings and the battery counts stay.
TEST_F(PVField2Ihm, LowestCostNamesTheEquipmentWithoutAPrice)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* told;
    } languages[] = {
        {"English",
         "The strings of the lowest cost cannot be searched: the cost of the installation needs prices or values "
         "that are not given. The number of strings is unchanged.\nThe module \"SunPeak 250 M60\" does not give its "
         "price: the costs made from it and the economic results are empty. Give its price in the module's editor.\n"
         "The battery \"Gel 12 V 230 Ah\" does not give its price: the costs made from it and the economic results are "
         "empty. Give its price in the battery's editor."},
        {"Francais",
         "Les cha\xEEnes au moindre co\xFBt ne peuvent pas \xEAtre cherch\xE9" "es\xA0: le co\xFBt de l'installation "
         "demande des prix ou des valeurs qui ne sont pas renseign\xE9s. Le nombre de cha\xEEnes est inchang\xE9.\nLe module "
         "\xAB\xA0SunPeak 250 M60\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les r\xE9sultats "
         "\xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du module.\nLa batterie \xAB\xA0Gel 12 V 230 "
         "Ah\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les r\xE9sultats \xE9" "conomiques "
         "sont vides. Donnez son prix dans l'\xE9" "diteur de la batterie."},
    };
    C_Battery battery = gelBattery();
    battery.setUnitCost(-1.0);
    field().setBattery(battery);
    C_PVModule module = field().getPVModule();
    module.setUnitCost(-1.0);
    field().setPVModule(module);
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        field().setParallelModulesCount(2);
        field().setSerialBatteriesCount(3);
        field().setParallelBatteriesCount(2);
        field().setBatteriesCount(6);
        bind(3, 0);
        m_Dialogs.m_Alerts.clear();
        m_Window.minimizeCostButton().do_callback();
        EXPECT_EQ(std::vector<std::string>{l.told}, m_Dialogs.m_Alerts);
        EXPECT_EQ(2, field().getParallelModulesCount());
        EXPECT_EQ(2.0, m_Window.parallelModulesInput().value());
        EXPECT_EQ(6, field().getBatteriesCount());
    }
}

// A battery described after "New" on the battery page is not interrupted:
// every value typed before its voltage, capacity per element and depth of
// discharge goes into the field's battery without a word (the program's real
// message windows would show any), and nothing typed is lost; once all three
// are typed the bank is sized. A sizing message comes when the designer asks for one (Compute) or
// chooses a battery that cannot be sized. Keys through the window, in both
// languages.
TEST_F(PVField2Ihm, ABatteryBeingDescribedIsNotInterrupted)
{
    m_Project->setOutputVoltage(48.0);
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* cost;  // 310.5 as the language writes it
        const char* depth; // 0.7
    } languages[] = {{"English", "310.5", "0.7"}, {"Francais", "310,5", "0,7"}};
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        field().setBattery(gelBattery());
        field().setSerialBatteriesCount(4);
        field().setParallelBatteriesCount(1);
        field().setBatteriesCount(4);
        bind(3, 0);
        m_Window.tabs().value(&m_Window.batteryPage());
        FltkTest::showAndWait(m_Window);
        C_BatterySelectorIhm& selector = m_Window.batterySelector();
        C_BatteryIhm& editor = *selector.m_ObjectIhm;
        const auto input = [&editor](const C_ValueField& entry) {
            for (const auto& field : editor.valueFields())
                if (field.second == &entry)
                    return static_cast<Fl_Input_*>(&field.first->input);
            ADD_FAILURE() << entry.m_LabelKey;
            return static_cast<Fl_Input_*>(nullptr);
        };
        const struct
        {
            const char* what;
            Fl_Input_* input;
            std::string keys;
        } typing[] = {
            {"name", editor.m_NameInput, "AGM 12 V 200 Ah"},
            {"reference", editor.m_ReferenceInput, "AGM-12-200"},
            {"unit cost", input(ValueFields::BATTERY_PHYSICAL.m_UnitCost), l.cost},
            {"mass", input(ValueFields::BATTERY_PHYSICAL.m_Mass), "61"},
            {"cycles", input(ValueFields::BATTERY_CYCLES), "1200"},
            {"voltage per element", input(ValueFields::BATTERY_VOLTAGE), "12"},
            {"capacity per element", input(ValueFields::BATTERY_CAPACITY), "200"},
            {"depth of discharge", input(ValueFields::BATTERY_UNLOAD_DEEPNESS), l.depth},
        };
        {
            TestSupport::MessageWindowAnswerer answerer;
            selector.onNewObject();
            for (const auto& t : typing)
            {
                SCOPED_TRACE(t.what);
                ASSERT_NE(t.input, nullptr);
                // The page of the editor that holds the field, as the designer picks it.
                for (Fl_Widget* w = t.input; w->parent() != nullptr; w = w->parent())
                    if (auto* tabs = dynamic_cast<Fl_Tabs*>(w->parent()))
                        tabs->value(w);
                FltkTest::settle();
                Fl::focus(t.input);
                t.input->position(0, t.input->size());
                FltkTest::pressKeysInWindow(m_Window, t.keys + "\t");
                FltkTest::settle();
                EXPECT_EQ(std::vector<std::string>{}, answerer.messages());
            }
            EXPECT_EQ(std::vector<std::string>{}, answerer.messages());
        }
        // Every value typed is the field's battery's, and the editor shows it.
        const C_Battery& battery = field().getBattery();
        EXPECT_EQ("AGM 12 V 200 Ah", battery.getName());
        EXPECT_EQ("AGM-12-200", battery.getReference());
        EXPECT_EQ(310.5, battery.getUnitCost());
        EXPECT_EQ(61.0, battery.getMass());
        EXPECT_EQ(1200.0, battery.getNumberOfCycles());
        EXPECT_EQ(12.0, battery.getTensionPerElement());
        EXPECT_EQ(200.0, battery.getCapacityPerElement());
        EXPECT_EQ(0.7, battery.getUnloadDeepness());
        EXPECT_STREQ("AGM 12 V 200 Ah", editor.m_NameInput->value());
        EXPECT_STREQ("AGM-12-200", editor.m_ReferenceInput->value());
        // Described whole, the bank is sized: 48 V / 12 V = 4 in series, the
        // required capacity over 200 Ah (truncated, at least 1) in parallel.
        const double required = m_Project->getPVFields().getRequiredBatteryCapacity();
        ASSERT_TRUE(std::isfinite(required));
        EXPECT_EQ(4, field().getSerialBatteriesCount());
        EXPECT_EQ(std::max(1, static_cast<int>(std::trunc(required / 200.0))), field().getParallelBatteriesCount());
        TestSupport::writeScreenshot(m_Window, std::string("field-editor-battery-described-") + l.language);

        // A new battery, not described yet: Compute says why it cannot size it, once.
        m_Dialogs.m_Alerts.clear();
        selector.onNewObject();
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        m_Window.computeBatteriesButton().do_callback();
        const std::string notDescribed = m_Window.getString("LABEL_CANNOTSIZEBATTERIES") + "\n" +
                                         m_Window.getString("LABEL_BATTERYVOLTAGENOTGIVEN") + "\n" +
                                         m_Window.getString("LABEL_BATTERYCAPACITYNOTGIVEN") + "\n" +
                                         m_Window.getString("LABEL_BATTERYDEPTHNOTGIVEN");
        EXPECT_EQ(std::vector<std::string>{notDescribed}, m_Dialogs.m_Alerts);

        // Choosing that battery for the field in the list says it too, once.
        m_Dialogs.m_Alerts.clear();
        Fl_Hold_Browser& list = *selector.m_ObjectsBrowser;
        const int newLine = list.value();
        ASSERT_NE(0, newLine);
        list.value(newLine);
        FltkTest::userEdit(list);
        EXPECT_EQ(std::vector<std::string>{notDescribed}, m_Dialogs.m_Alerts);
        m_Window.hide();
    }
}

TEST_F(PVField2Ihm, AssistantButtonsWriteTheirResultsIntoTheField)
{
    field().setBattery(gelBattery());
    m_Project->setOutputVoltage(48.0);
    m_Project->getPowerNeedsScenario().getDevice(0).second = 25; // 25 fridges: several strings needed
    bind(3, 0);

    m_Window.stringsFromNeedsButton().do_callback();
    const int strings = field().getParallelModulesCount();
    EXPECT_GT(strings, 1);
    EXPECT_EQ(strings, m_Window.parallelModulesInput().value());

    m_Window.winterButton().do_callback();
    const double tilt = m_Window.tiltSlider().value();
    EXPECT_NEAR(tilt * Units::DEG_TO_RAD, field().getInclinaison(), 1e-12);
    EXPECT_GT(tilt, 45.0);

    // The search only adds strings, and the input shows the count it kept.
    m_Window.minimizeCostButton().do_callback();
    EXPECT_GE(field().getParallelModulesCount(), strings);
    EXPECT_EQ(field().getParallelModulesCount(), m_Window.parallelModulesInput().value());
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_EQ(0, m_OwnerCalls);
}

// A new field has no module in series: it produces nothing, and the
// assistants that size from its production cannot answer. "Best tilt for
// winter" does not set the tilt to 0 degrees nor "Strings to cover the needs"
// one string without a word: each says why, in the screen's language, and
// changes nothing; the notice says the field produces nothing, as the other
// screens' notices do, and holds nothing. For a module that gives no power
// the notice says why and holds the assistants.
TEST_F(PVField2Ihm, AnAssistantThatCannotAnswerSaysWhyAndChangesNothing)
{
    field().setBattery(gelBattery());
    m_Project->setOutputVoltage(48.0);
    m_Project->getPowerNeedsScenario().getDevice(0).second = 25;
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
        for (int fault = 0; fault < 2; ++fault)
        {
            SCOPED_TRACE(std::string(language) + (fault == 0 ? ", no module in series" : ", no module power"));
            I_StringsLocalizer::setLanguage(std::string(language));
            const double power = fault == 0 ? 250.0 : -1.0;
            field().getPVModule().setP_STC(power);
            field().setSerialModulesCount(fault == 0 ? 0 : 9);
            field().setParallelModulesCount(2);
            field().setInclinaison(12.0 * Units::DEG_TO_RAD);
            bind(3, 0);
            const C_StationSeasonsNotice& notice = m_Window.stationSeasonsNotice();
            EXPECT_TRUE(notice.visible());
            const std::string fieldName = field().getName(), module = field().getPVModule().getName();
            const bool english = std::string(language) == "English";
            if (fault == 1)
            {
                // The value named as the module's editor names it.
                EXPECT_EQ(notice.getLabel(),
                          english ? "The module \"" + module + "\" of the field \"" + fieldName +
                                        "\" does not give its power at STC, its value \"Pmax STC (W)\": the field is "
                                        "not computed, and neither are the figures of the installation. Give it in "
                                        "the module's editor, or choose a module that gives its power."
                                  : "Le module \xAB\xA0" + module + "\xA0\xBB du champ \xAB\xA0" + fieldName +
                                        "\xA0\xBB ne donne pas sa puissance STC, sa valeur \xAB\xA0Pmax STC (W)\xA0\xBB\xA0: le "
                                        "champ n'est pas calcul\xE9, ni les chiffres de l'installation. Donnez-la "
                                        "dans l'\xE9" "diteur du module, ou choisissez un module qui donne sa "
                                        "puissance.");
            }
            else
            {
                EXPECT_EQ(notice.getLabel(),
                          english ? "The field \"" + fieldName +
                                        "\" produces nothing: it has no module in series or no string of modules, "
                                        "and so none of its checks is sound. Give it modules in series and strings."
                                  : "Le champ \xAB\xA0" + fieldName +
                                        "\xA0\xBB ne produit rien\xA0: il n'a aucun module en s\xE9rie ou aucune cha\xEEne "
                                        "de modules, et aucune de ses v\xE9rifications n'est donc valide. "
                                        "Donnez-lui des modules en s\xE9rie et des cha\xEEnes.");
            }
            for (Fl_Button* button : {&m_Window.winterButton(), &m_Window.stringsFromNeedsButton()})
            {
                m_Dialogs.m_Alerts.clear();
                EXPECT_EQ(button->active() != 0, fault == 0) << button->label();
                button->do_callback();
                if (fault == 0)
                {
                    ASSERT_EQ(1u, m_Dialogs.m_Alerts.size()) << button->label();
                    EXPECT_EQ(m_Window.getString("LABEL_FIELDPRODUCESNOTHING"), m_Dialogs.m_Alerts[0]);
                }
                else
                    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << button->label();
                EXPECT_DOUBLE_EQ(field().getInclinaison(), 12.0 * Units::DEG_TO_RAD) << button->label();
                EXPECT_NEAR(m_Window.tiltSlider().value(), 12.0, 1e-9) << button->label();
                EXPECT_EQ(field().getParallelModulesCount(), 2) << button->label();
                EXPECT_EQ(m_Window.parallelModulesInput().value(), 2.0) << button->label();
                EXPECT_EQ(field().getSerialModulesCount(), fault == 0 ? 0 : 9) << button->label();
            }
        }
    field().getPVModule().setP_STC(250.0);
}

// A stand-alone field near Cape Town (33 55' S) whose station stays at 45 N:
// the station's months are not the site's seasons. Every assistant that reads
// them through the field's production (the battery bank from the required
// capacity, the strings from the needs, the winter tilt, the lowest cost) is
// held as the figures are: its button inactive, its command changing nothing,
// the notice saying why in the words of the other screens. On the station's
// side again, the assistants work.
TEST_F(PVField2Ihm, AcrossTheEquatorTheAssistantsAreHeld)
{
    field().setBattery(gelBattery());
    m_Project->setOutputVoltage(48.0);
    m_Project->getPowerNeedsScenario().getDevice(0).second = 25;
    C_PVSite& site = m_Project->getPVSite();
    const Geo::C_GeoPoint home = site.getGeoPoint();
    site.setGeoPoint(Geo::C_GeoPoint(-(33.0 + 55.0 / 60.0) * Units::DEG_TO_RAD, 18.42 * Units::DEG_TO_RAD, 10.0, 0,
                                     Geo::WGS84_System, *Geo::C_GeoPoint::m_pDefaultEarth));
    field().setSerialBatteriesCount(3);
    field().setParallelBatteriesCount(2);
    field().setBatteriesCount(6);
    field().setParallelModulesCount(2);
    field().setInclinaison(12.0 * Units::DEG_TO_RAD);
    bind(3, 0);

    const C_StationSeasonsNotice& notice = m_Window.stationSeasonsNotice();
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.getLabel(), notice.words(site.getName(), m_Project->getMeteoStation().getName()));
    for (Fl_Button* button : {&m_Window.computeBatteriesButton(), &m_Window.stringsFromNeedsButton(),
                              &m_Window.winterButton(), &m_Window.minimizeCostButton()})
    {
        EXPECT_FALSE(button->active()) << button->label();
        button->do_callback();
        EXPECT_EQ(field().getSerialBatteriesCount(), 3) << button->label();
        EXPECT_EQ(field().getParallelBatteriesCount(), 2) << button->label();
        EXPECT_EQ(field().getBatteriesCount(), 6) << button->label();
        EXPECT_EQ(field().getParallelModulesCount(), 2) << button->label();
        EXPECT_DOUBLE_EQ(field().getInclinaison(), 12.0 * Units::DEG_TO_RAD) << button->label();
    }
    EXPECT_EQ(m_Window.parallelModulesInput().value(), 2.0);
    EXPECT_NEAR(m_Window.tiltSlider().value(), 12.0, 1e-9);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    m_Window.tabs().value(&m_Window.basicPage());
    FltkTest::showAndWait(m_Window);
    FltkTest::settle();
    TestSupport::writeScreenshot(m_Window, "field-editor-across-the-equator");

    site.setGeoPoint(home);
    m_Window.setObject(&field());
    EXPECT_FALSE(notice.visible());
    EXPECT_TRUE(m_Window.winterButton().active());
    m_Window.winterButton().do_callback();
    EXPECT_GT(field().getInclinaison(), 45.0 * Units::DEG_TO_RAD);
}

TEST_F(PVField2Ihm, FieldEquipmentMissingFromTheCatalogueIsListedAndKept)
{
    bind(0, 0);
    // The user database is empty: the selectors list the field's own module
    // and inverter, selected.
    EXPECT_EQ(field().getPVModule(), *m_Window.moduleSelector().m_ObjectIhm->getObject());
    EXPECT_EQ(field().getInverter(), *m_Window.inverterSelector().m_ObjectIhm->getObject());
    EXPECT_EQ(1, m_Window.moduleSelector().m_ObjectsBrowser->size());

    // A write-back keeps the equipment.
    const C_PVModule module = field().getPVModule();
    const C_Inverter inverter = field().getInverter();
    m_Window.onValueChanged();
    EXPECT_EQ(module, field().getPVModule());
    EXPECT_EQ(inverter, field().getInverter());
    EXPECT_EQ(std::string("SunPeak 250 M60"), m_Window.moduleNameOutput().value());

    // After loading a project, another field's equipment joins the lists.
    C_PVField other(field());
    C_PVModule bigger = module;
    bigger.setName("SunPeak 300 M72");
    bigger.setP_STC(300.0);
    other.setPVModule(bigger);
    m_Window.selectFieldEquipment(other);
    EXPECT_EQ(bigger, *m_Window.moduleSelector().m_ObjectIhm->getObject());
    EXPECT_EQ(2, m_Window.moduleSelector().m_ObjectsBrowser->size());

    // Choosing it in the module page puts it into the field.
    m_OwnerCalls = 0;
    m_Window.moduleSelector().do_callback();
    EXPECT_EQ(bigger, field().getPVModule());
    EXPECT_EQ(std::string("SunPeak 300 M72"), m_Window.moduleNameOutput().value());
    EXPECT_EQ(1, m_OwnerCalls);
}

// A module whose width and height are not given cannot be laid out: chosen
// for a field of 10 x 2 it leaves the counts and the margins as typed (the
// counts became 0 x 0 at the project's next refresh, and stayed so when the
// earlier module was chosen again), and the layout page says why, in both
// languages. The earlier module chosen again, the field's length and width
// hold its counts again.
TEST_F(PVField2Ihm, AModuleWithoutDimensionsLeavesTheCountsAsTyped)
{
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        const char* told;
    } languages[] = {
        {"English", "The module \"No size\" does not give its width and height: the layout cannot place it, and the "
                    "field keeps the counts typed."},
        {"Francais", "Le module \xAB\xA0No size\xA0\xBB ne donne pas sa largeur et sa hauteur\xA0: le calepinage ne peut "
                     "pas le placer, et le champ garde les nombres saisis."},
    };
    const C_PVModule earlier = field().getPVModule();
    C_PVModule noSize = earlier;
    noSize.setName("No size");
    noSize.setWidth(-1.0);
    noSize.setHeight(-1.0);
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(l.language);
        field().setPVModule(earlier);
        field().setSerialModulesCount(10);
        field().setParallelModulesCount(2);
        FieldLayout::fitDimensionsToCounts(field());
        bind(0, 0);
        m_Window.setLabels();
        FltkTest::showAndWait(m_Window);
        const auto choose = [this](const C_PVModule& module) {
            m_Window.moduleSelector().selectOrAddObject(module);
            m_Window.moduleSelector().do_callback();
            // The project refreshes and binds the window again.
            m_Window.setObject(&field());
            m_Window.tabs().value(&m_Window.layoutPage());
            m_Window.onPageChanged();
            FltkTest::settle();
        };
        const double sideMargin = field().getHorizontalHalfMargin();
        const double topMargin = field().getVerticalHalfMargin();
        choose(noSize);
        EXPECT_EQ("No size", field().getPVModule().getName());
        // No grid is laid: the margins stay, and none is shown.
        EXPECT_EQ(sideMargin, field().getHorizontalHalfMargin());
        EXPECT_EQ(topMargin, field().getVerticalHalfMargin());
        EXPECT_EQ("", m_Window.designer().horizontalMarginOutput().getText());
        EXPECT_EQ("", m_Window.designer().verticalMarginOutput().getText());
        EXPECT_EQ(10, field().getSerialModulesCount());
        EXPECT_EQ(2, field().getParallelModulesCount());
        EXPECT_EQ(10.0, m_Window.serialModulesInput().value());
        EXPECT_EQ(2.0, m_Window.parallelModulesInput().value());
        C_PVFieldDesignerWidget& designer = m_Window.designer();
        EXPECT_EQ(" 10", designer.serialCountOutput().getText());
        EXPECT_EQ(" 2", designer.parallelCountOutput().getText());
        EXPECT_TRUE(designer.placementNotice().visible_r());
        EXPECT_EQ(l.told, designer.placementNotice().getLabel());
        // Sizing the field from its dimensions takes no count either.
        designer.onSizeFieldFromDimensions();
        EXPECT_EQ(10, field().getSerialModulesCount());
        EXPECT_EQ(2, field().getParallelModulesCount());
        TestSupport::writeScreenshot(m_Window, std::string("field-editor-module-without-size-") + l.language);

        choose(earlier);
        EXPECT_EQ(10, field().getSerialModulesCount());
        EXPECT_EQ(2, field().getParallelModulesCount());
        EXPECT_TRUE(FieldLayout::countsAgree(field()));
        EXPECT_FALSE(designer.placementNotice().visible());
        m_Window.hide();
    }
}

TEST_F(PVField2Ihm, OkAppliesHidesAndNotifies)
{
    bind(0, 0);
    FltkTest::showAndWait(m_Window);
    m_Window.nameInput().setValue("Pan est");
    m_Window.okButton().do_callback();
    EXPECT_EQ("Pan est", field().getName());
    EXPECT_FALSE(m_Window.shown());
    EXPECT_EQ(1, m_OwnerCalls);
}

TEST_F(PVField2Ihm, VentilationHelpAsksWithOneButton)
{
    m_Window.ventilationHelpButton().do_callback();
    ASSERT_EQ(1u, m_Dialogs.m_Choices.size());
    EXPECT_EQ(m_Window.getString("LABEL_HELPVENTIL"), m_Dialogs.m_Choices[0]);
}

TEST_F(PVField2Ihm, ModulePageResetsTheFilters)
{
    bind(0, 0);
    m_Window.tabs().value(&m_Window.layoutPage());
    m_Window.showModulePage();
    EXPECT_EQ(&m_Window.modulePage(), m_Window.tabs().value());
}

TEST_F(PVField2Ihm, WithoutProjectNothingIsRefreshed)
{
    C_PVField lone;
    lone.setParallelModulesCount(7);
    m_Window.setObject(&lone);
    m_Window.updateObjectFromWidgets();
    m_Window.computeBatteriesButton().do_callback();
    m_Window.minimizeCostButton().do_callback();
    EXPECT_EQ(7, lone.getParallelModulesCount());
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
}

TEST_F(PVField2Ihm, SlidersAndInputsOfTheBasicPage)
{
    using namespace ValueFields;
    // A value of the table has its entry's range; the counts the sliders
    // offer (inverters, batteries) are narrower than what a file may hold.
    struct Row
    {
        const char* what;
        Fl_Valuator* valuator;
        const C_ValueField* value;
        double minimum, maximum, step;
        Fl_When when;
    };
    const Row rows[] = {
        {"orientation", &m_Window.orientationSlider(), &FIELD_ORIENTATION, 0, 0, 1.0, FL_WHEN_CHANGED},
        {"tilt", &m_Window.tiltSlider(), &FIELD_TILT, 0, 0, 1.0, FL_WHEN_CHANGED},
        {"inverters", &m_Window.invertersSlider(), nullptr, 1.0, 200.0, 1.0, FL_WHEN_RELEASE},
        {"cable length", &m_Window.cableLengthSlider(), &FIELD_CABLE_LENGTH, 0, 0, 1.0, FL_WHEN_CHANGED},
        {"ventilation", &m_Window.ventilationSlider(), &FIELD_VENTILATION, 0, 0, 0.01, FL_WHEN_RELEASE},
        {"batteries in series", &m_Window.serialBatteriesSlider(), nullptr, 0.0, 300.0, 1.0, FL_WHEN_RELEASE},
        {"batteries in parallel", &m_Window.parallelBatteriesSlider(), nullptr, 0.0, 300.0, 1.0, FL_WHEN_RELEASE},
        {"ageing, 2 decimals", &m_Window.agingInput(), &FIELD_TYPED_YEARLY_AGEING, 0, 0, 0.01, FL_WHEN_CHANGED},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        if (row.value != nullptr)
            TestSupport::expectTableBounds(*row.valuator, *row.value);
        else
        {
            EXPECT_EQ(row.minimum, row.valuator->minimum());
            EXPECT_EQ(row.maximum, row.valuator->maximum());
        }
        EXPECT_DOUBLE_EQ(row.step, row.valuator->step());
        EXPECT_EQ(row.when, row.valuator->when());
        EXPECT_EQ(360, row.valuator->x());
        EXPECT_EQ(FL_ALIGN_LEFT, row.valuator->align());
        if (row.valuator != &m_Window.agingInput())
        {
            EXPECT_EQ(FL_HOR_NICE_SLIDER, row.valuator->type());
            EXPECT_EQ(FL_GREEN, row.valuator->selection_color());
        }
    }
    EXPECT_FALSE(m_Window.nameInput().visible());
    EXPECT_FALSE(m_Window.moduleNameOutput().visible());
}

TEST_F(PVField2Ihm, SaveAndLoadKeepTheFieldInItsProject)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("pan-sud.field");
    bind(0, 0);
    m_Dialogs.answerFile(path);
    m_Window.saveButton().do_callback();
    ASSERT_TRUE(TestSupport::readFile(path).size() > 0);
    EXPECT_EQ(1, m_OwnerCalls); // a save tells the owner

    field().setParallelModulesCount(5);
    field().setName("Renamed");
    m_Dialogs.answerFile(path);
    m_Window.loadButton().do_callback();
    EXPECT_EQ("Pan sud", field().getName());
    EXPECT_EQ(2, field().getParallelModulesCount());
    EXPECT_EQ(2.0, m_Window.parallelModulesInput().value());
    EXPECT_EQ(m_Project.get(), field().getPVProject());
    EXPECT_EQ(&m_Project->getPVSite(), field().getPVSite());

    // A file that is no field: told to the user, the field as it was.
    TestSupport::writeFile(path, "not a field");
    m_Dialogs.answerFile(path);
    m_Window.loadButton().do_callback();
    EXPECT_EQ(1u, m_Dialogs.m_Alerts.size());
    EXPECT_EQ("Pan sud", field().getName());
    EXPECT_EQ(m_Project.get(), field().getPVProject());
}

TEST_F(PVField2Ihm, CatalogueEquipmentIsSelectedNotCopied)
{
    // A user database of the test's own holding real modules and inverters
    // (sample data rows).
    const EditorTest::Environment environment;
    std::vector<C_PVModule> modules;
    for (const EditorTest::ModuleRecord& record : EditorTest::sampleModules())
        modules.push_back(EditorTest::makeModule(record));
    std::vector<C_Inverter> inverters;
    for (const EditorTest::InverterRecord& record : EditorTest::sampleInverters())
        inverters.push_back(EditorTest::makeInverter(record));
    const std::string database = C_OrventaPreferences::getUserDataBasePath();
    EditorTest::writeBundle(database + "/Modules", modules);
    EditorTest::writeBundle(database + "/Inverters", inverters);

    // The roof carries the Canadian Solar module and the ABB inverter of the catalogue.
    field().setPVModule(modules[2]);
    field().setInverter(inverters[2]);
    C_PVField2Ihm window;
    window.callback(&PVField2Ihm::recordOwnerCall, this);
    m_Project->setTypeId(0);
    window.setObject(&field());

    EXPECT_EQ(static_cast<int>(modules.size()), window.moduleSelector().m_ObjectsBrowser->size());
    EXPECT_EQ(static_cast<int>(inverters.size()), window.inverterSelector().m_ObjectsBrowser->size());
    EXPECT_EQ(modules[2], *window.moduleSelector().m_ObjectIhm->getObject());
    EXPECT_EQ(inverters[2], *window.inverterSelector().m_ObjectIhm->getObject());
    const int line = window.moduleSelector().m_ObjectsBrowser->value();
    ASSERT_GT(line, 0);
    EXPECT_EQ(std::string(modules[2].getName()), window.moduleSelector().m_ObjectsBrowser->text(line));

    // Picking another module of the list puts it into the field.
    window.moduleSelector().selectObject(modules[4]);
    window.moduleSelector().do_callback();
    EXPECT_EQ(modules[4], field().getPVModule());
    EXPECT_EQ(1, m_OwnerCalls);

    window.showModulePage();
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "field-editor-module-catalogue");
    window.tabs().value(&window.inverterPage());
    FltkTest::settle();
    TestSupport::writeScreenshot(window, "field-editor-inverter-catalogue");
    window.hide();
}

TEST_F(PVField2Ihm, TheTextsFollowTheLanguage)
{
    field().setBattery(gelBattery());
    bind(3, 0);
    I_StringsLocalizer::setLanguage("Francais");
    EXPECT_EQ("Champ PV", m_Window.getLabel());
    EXPECT_EQ("Calepinage", m_Window.layoutPage().getLabel());
    EXPECT_EQ("Batteries en s\xE9rie", m_Window.serialBatteriesSlider().getLabel());
    EXPECT_EQ("Enregistrer", m_Window.saveButton().getLabel());
    // The tracking choice's items too, the chosen one kept.
    m_Window.trackingChoice().value(1);
    I_StringsLocalizer::setLanguage("Francais");
    EXPECT_EQ("Plan fixe", m_Window.trackingChoice().getItemText(0));
    EXPECT_EQ("Suivi azimutal", m_Window.trackingChoice().getItemText(1));
    EXPECT_EQ(1, m_Window.trackingChoice().value());
    m_Window.tabs().value(&m_Window.basicPage());
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "field-editor-basic-francais");
    I_StringsLocalizer::setLanguage("English");
    EXPECT_EQ("Layout", m_Window.layoutPage().getLabel());
    EXPECT_EQ("Fixed plane", m_Window.trackingChoice().getItemText(0));
}

TEST_F(PVField2Ihm, TypedCountsAndAModuleOfAnotherSizeKeepTheLayoutHoldingTheCounts)
{
    // The roof holds the field's 9 x 2 modules; 14 typed in series, then a
    // larger module: each time the length and width hold exactly the counts,
    // so that the layout drawn (mock-up and report) shows the modules counted.
    bind(0, 0);
    ASSERT_TRUE(FieldLayout::countsAgree(field()));
    m_Window.serialModulesInput().value(14);
    m_Window.serialModulesInput().do_callback();
    EXPECT_EQ(14, field().getSerialModulesCount());
    EXPECT_TRUE(FieldLayout::countsAgree(field()));
    EXPECT_EQ(28u, m_Window.designer().mockup().getColumnsCount() * m_Window.designer().mockup().getRowsCount());

    C_PVModule larger = field().getPVModule();
    larger.setName("Large module");
    larger.setWidth(1.134);
    larger.setHeight(2.278);
    ASSERT_NE(nullptr, m_Window.moduleSelector().m_ObjectIhm->getObject());
    *m_Window.moduleSelector().m_ObjectIhm->getObject() = larger;
    m_Window.moduleSelector().do_callback();
    ASSERT_EQ(2.278, field().getPVModule().getHeight());
    EXPECT_TRUE(FieldLayout::countsAgree(field()));
    const FieldLayout::Grid grid = FieldLayout::fittingGrid(field());
    EXPECT_EQ(28u, grid.columns * grid.rows);
}
