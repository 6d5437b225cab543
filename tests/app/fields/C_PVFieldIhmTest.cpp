// The field view page: the values it shows against the model's for the same
// field, what each kind of installation shows and hides, the colours of the
// three electrical checks at their limits, the month graph, the rename that
// notifies the group screen at every keystroke, and the field's save and load.

#include "app/fields/FieldScreensTestSupport.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/Units.h"
#include "screens/editors/C_InverterSelectorIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/results/charts/C_PVMonthResultGraphWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "support/EnglishAfterwards.h"
#include "support/LabelFit.h"
#include "support/ProjectSamples.h"
#include "support/Screenshot.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input_.H>
#include <FL/fl_draw.H>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using ResultsTest::shownText;

class PVFieldIhm : public FieldScreensTest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        m_Window.reset(new Fl_Double_Window(400, 530, "Field"));
        m_Page = new C_PVFieldIhm();
        m_Window->end();
        m_Host.attach(m_Page);
        m_Project = project(3);
    }
    void TearDown() override
    {
        m_Window->hide();
        m_Window.reset();
        Fixture::TearDown();
    }

    C_PVField& field(int i = 0) { return m_Project->getPVFields().getField(i); }
    void show(int i = 0) { m_Page->setObject(&field(i)); }
    // Recomputes the project as the project screen does after an edit, then shows field i.
    void recomputeAndShow(int i = 0)
    {
        TestSupport::recomputeProject(*m_Project);
        show(i);
    }
    void screenshot(const std::string& name)
    {
        FltkTest::showAndWait(*m_Window);
        TestSupport::writeScreenshot(*m_Window, name);
    }

    std::unique_ptr<Fl_Double_Window> m_Window;
    C_PVFieldIhm* m_Page = nullptr;
    std::unique_ptr<C_PVProject> m_Project;
    FltkTest::CallbackCounter m_Host;
};

TEST_F(PVFieldIhm, BuildsItsPagesAndButtons)
{
    EXPECT_EQ(400, m_Page->w());
    EXPECT_EQ(530, m_Page->h());
    const struct
    {
        Fl_Widget* widget;
        int x, y, w, h;
        const char* label;
    } cases[] = {
        {&m_Page->tabs(), 0, 0, 400, 430, nullptr},
        {&m_Page->basicPage(), 0, 25, 400, 405, "Field"},
        {&m_Page->productionPage(), 0, 25, 400, 405, "Production"},
        {&m_Page->graphPage(), 0, 25, 400, 405, "Graph"},
        {&m_Page->saveButton(), 20, 440, 170, 40, "Save"},
        {&m_Page->loadButton(), 210, 440, 170, 40, "Load"},
        {&m_Page->editButton(), 160, 65, 220, 40, "Edit the field"},
        {&m_Page->nameInput(), 160, 35, 220, 25, "Field name"},
        {&m_Page->monthGraph(), 15, 38, 370, 337, nullptr},
        {&m_Page->monthSlider(), 15, 385, 370, 25, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x * 1000 + c.y);
        EXPECT_EQ(c.x, c.widget->x());
        EXPECT_EQ(c.y, c.widget->y());
        EXPECT_EQ(c.w, c.widget->w());
        EXPECT_EQ(c.h, c.widget->h());
        if (c.label != nullptr)
        {
            EXPECT_STREQ(c.label, c.widget->label());
        }
    }
    for (Fl_Widget* page : {static_cast<Fl_Widget*>(&m_Page->basicPage()), static_cast<Fl_Widget*>(&m_Page->productionPage()),
                            static_cast<Fl_Widget*>(&m_Page->graphPage())})
    {
        EXPECT_EQ(IMAGE_AND_TEXT_LABEL, page->labeltype());
        EXPECT_NE(nullptr, page->image());
    }
    EXPECT_EQ(&m_Page->basicPage(), m_Page->tabs().value());
    EXPECT_EQ(FL_HOR_NICE_SLIDER, m_Page->monthSlider().type());
    EXPECT_EQ(1.0, m_Page->monthSlider().minimum());
    EXPECT_EQ(12.0, m_Page->monthSlider().maximum());
    EXPECT_EQ(1.0, m_Page->monthSlider().step());
    EXPECT_EQ(1.0, m_Page->monthSlider().value());
    for (int month = 0; month < 12; ++month)
    {
        EXPECT_EQ(235, m_Page->monthOutput(month).x());
        EXPECT_EQ(35 + 23 * month, m_Page->monthOutput(month).y());
        EXPECT_EQ(0, m_Page->monthOutput(month).getPrecision());
    }
    EXPECT_STREQ("January (kWh)", m_Page->monthOutput(0).label());
    EXPECT_STREQ("July (kWh)", m_Page->monthOutput(6).label());
    EXPECT_STREQ("December (kWh)", m_Page->monthOutput(11).label());
    EXPECT_STREQ("Year (kWh)", m_Page->yearOutput().label());
}

TEST_F(PVFieldIhm, ShowsTheFieldAsTheModelComputesIt)
{
    show(0);
    // The first sample field: 9 x 2 modules of 250 W (30.6 V, 8.17 A, 0.992 m x
    // 1.640 m), one 4600 W inverter (550 V, 26 A at most), facing -10 degrees,
    // tilted 30 degrees, in a project of 600 V input.
    const struct
    {
        C_ValueOutputWidget& output;
        double value;
        int decimals;
    } cases[] = {
        // Peak power, surface and angles with the decimals of the results page and the report.
        {m_Page->peakPowerOutput(), 4.5, 2},
        {m_Page->surfaceOutput(), 18 * 0.992 * 1.640, 1},
        {m_Page->orientationOutput(), -10.0, 0},
        {m_Page->tiltOutput(), 30.0, 0},
        {m_Page->voltageOutput(), 9 * 30.6, 1},
        {m_Page->serialModulesOutput(), 9.0, 0},
        {m_Page->currentOutput(), 2 * 8.17, 1},
        {m_Page->parallelModulesOutput(), 2.0, 0},
        {m_Page->powerRatioOutput(), 100.0 * 4600.0 / 4500.0, 0},
        {m_Page->invertersCountOutput(), 1.0, 0},
        {m_Page->modulesCountOutput(), 18.0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.output.label());
        EXPECT_EQ(c.decimals, c.output.getPrecision());
        EXPECT_EQ(shownText(c.value, c.decimals), c.output.getText());
    }
    EXPECT_EQ(" 4.50", m_Page->peakPowerOutput().getText());
    EXPECT_EQ(" 29.2", m_Page->surfaceOutput().getText());
    EXPECT_EQ(" -10", m_Page->orientationOutput().getText());
    EXPECT_EQ(" 30", m_Page->tiltOutput().getText());
    EXPECT_EQ(" 102", m_Page->powerRatioOutput().getText());
    EXPECT_STREQ("Pan sud", m_Page->nameInput().value());
    EXPECT_STREQ("SunPeak 250 M60", m_Page->moduleNameOutput().value());
    EXPECT_STREQ("Onduleur R\xC3\xA9seau 4.6", m_Page->inverterNameOutput().value()); // in FLTK's UTF-8
    for (C_ValueOutputWidget* check : {&m_Page->voltageOutput(), &m_Page->currentOutput(), &m_Page->powerRatioOutput()})
        EXPECT_EQ(C_PVFieldIhm::ms_ValidColour, check->color()) << check->label();

    // The monthly and yearly DC energies of the same field computed without the screen.
    std::unique_ptr<C_PVProject> reference = TestSupport::makeSampleProject(3);
    const C_PVField& same = reference->getPVFields().getField(0);
    double year = 0.0;
    for (int month = 0; month < 12; ++month)
    {
        EXPECT_GT(same.getMonthDCProduction(month), 0.0) << month;
        EXPECT_EQ(shownText(same.getMonthDCProduction(month), 0), m_Page->monthOutput(month).getText()) << month;
        year += same.getMonthDCProduction(month);
    }
    EXPECT_EQ(shownText(year, 0), m_Page->yearOutput().getText());
    EXPECT_EQ(0, m_Host.calls);

    screenshot("field-view-page");
    m_Page->tabs().value(&m_Page->productionPage());
    screenshot("field-view-page-production");
}

// Each kind of installation shows its own outputs, in both languages; each
// text of the page is the label of its own figure (no words stand apart,
// beyond the figure they name), and every label fits clear of the others and
// of the figures.
TEST_F(PVFieldIhm, EachKindOfInstallationShowsItsOwnOutputs)
{
    field(0).getRegulator().setNominalCurrent(10.0);
    field(0).setBatteriesCount(8);
    const struct
    {
        unsigned int typeId;
        unsigned int outputCurrent;
        bool inverterShown;
        bool storageShown;
    } cases[] = {
        {0, 0, true, false}, {1, 0, true, false}, {2, 0, true, true}, {3, 0, true, true}, {3, 1, false, true},
    };
    const TestSupport::EnglishAfterwards back;
    for (const auto& c : cases)
        for (const char* language : {"English", "Francais"})
        {
            const std::string kind = std::to_string(c.typeId) + "-" + std::to_string(c.outputCurrent);
            SCOPED_TRACE(kind + ", " + language);
            I_StringsLocalizer::setLanguage(language);
            m_Project->setTypeId(c.typeId);
            m_Project->setOutputCurrentType(c.outputCurrent);
            show(0);
            for (Fl_Widget* w : std::initializer_list<Fl_Widget*>{
                     &m_Page->voltageOutput(), &m_Page->currentOutput(), &m_Page->powerRatioOutput(),
                     &m_Page->invertersCountOutput(), &m_Page->inverterNameOutput()})
                EXPECT_EQ(c.inverterShown, w->visible() != 0) << w->label();
            EXPECT_STREQ(c.inverterShown ? "Onduleur R\xC3\xA9seau 4.6" : "", m_Page->inverterNameOutput().value());
            EXPECT_EQ(c.storageShown, m_Page->regulatorsCountOutput().visible() != 0);
            EXPECT_EQ(c.storageShown, m_Page->batteriesCountOutput().visible() != 0);
            if (c.storageShown)
            {
                // ceil(8.17 A / 10 A x 2 strings) = 2 regulators, stored in the field.
                EXPECT_EQ(" 2", m_Page->regulatorsCountOutput().getText());
                EXPECT_EQ(" 8", m_Page->batteriesCountOutput().getText());
            }
            for (Fl_Widget* w :
                 std::initializer_list<Fl_Widget*>{&m_Page->peakPowerOutput(), &m_Page->modulesCountOutput(),
                                                   &m_Page->moduleNameOutput(), &m_Page->nameInput()})
                EXPECT_TRUE(w->visible()) << w->label();
            for (int i = 0; i < m_Page->basicPage().children(); ++i)
            {
                const Fl_Widget* child = m_Page->basicPage().child(i);
                const bool ownsItsLabel = dynamic_cast<const Fl_Input_*>(child) != nullptr ||
                                          dynamic_cast<const Fl_Button*>(child) != nullptr;
                EXPECT_FALSE(child->visible() && !ownsItsLabel && child->label() != nullptr && *child->label() != 0)
                    << "'" << child->label() << "' stands apart at x " << child->x() << ", y " << child->y();
            }
            FltkTest::showAndWait(*m_Window);
            EXPECT_EQ(TestSupport::describeMisfits("field page", TestSupport::findLabelMisfits(*m_Window)), "");
            screenshot("field-view-page-kind-" + kind + "-" + language);
        }
    I_StringsLocalizer::setLanguage("English");
    screenshot("field-view-page-stand-alone-dc");
}

TEST_F(PVFieldIhm, ThePowerRatioIsGreenFromSeventyToHundredTenPercent)
{
    // 4500 Wp of modules and one inverter of the given power; an inverter of
    // no power gives no ratio to show, and the check fails.
    const struct
    {
        double inverterPower;
        bool valid;
    } cases[] = {{3105.0, false}, {3150.0, true}, {4500.0, true}, {4950.0, true}, {4995.0, false}, {0.0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.inverterPower);
        field(0).getInverter().setNominalPower(c.inverterPower);
        show(0);
        const std::string ratio = c.inverterPower > 0.0 ? shownText(100.0 * c.inverterPower / 4500.0, 0) : "";
        EXPECT_EQ(ratio, m_Page->powerRatioOutput().getText());
        EXPECT_EQ(c.valid ? C_PVFieldIhm::ms_ValidColour : C_PVFieldIhm::ms_InvalidColour,
                  m_Page->powerRatioOutput().color());
    }
}

// The page judges the string's voltages by the one rule the validity lights
// count: the voltage at maximum power against the project's input voltage,
// the open-circuit voltage against the inverter's maximum input voltage, a
// voltage at its limit accepted (a datasheet's maximum is allowed).
TEST_F(PVFieldIhm, EachVoltageIsJudgedByTheRuleTheValidityLightsCount)
{
    // 9 modules of 30 V at maximum power, 36 V open: 270 V and 324 V.
    field(0).getPVModule().setV_pmax(30.0);
    field(0).getPVModule().setV_oc(36.0);
    const struct
    {
        double projectInput;
        double inverterMaximum;
        bool atMaximumPower;
        bool open;
    } cases[] = {{600.0, 550.0, true, true}, {270.0, 550.0, true, true},  {269.0, 550.0, false, true},
                 {600.0, 324.0, true, true}, {600.0, 323.9, true, false}, {269.0, 270.0, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.projectInput) + " " + std::to_string(c.inverterMaximum));
        m_Project->setInputVoltage(c.projectInput);
        field(0).getInverter().setMaximumInputVoltage(c.inverterMaximum);
        show(0);
        EXPECT_EQ(" 270.0", m_Page->voltageOutput().getText());
        EXPECT_EQ(" 324.0", m_Page->openCircuitVoltageOutput().getText());
        EXPECT_EQ(c.atMaximumPower ? C_PVFieldIhm::ms_ValidColour : C_PVFieldIhm::ms_InvalidColour,
                  m_Page->voltageOutput().color());
        EXPECT_EQ(c.open ? C_PVFieldIhm::ms_ValidColour : C_PVFieldIhm::ms_InvalidColour,
                  m_Page->openCircuitVoltageOutput().color());
        // The lights of the results page count the field by these checks.
        EXPECT_EQ(c.atMaximumPower, field(0).checkInputVoltage());
        EXPECT_EQ(c.open, field(0).checkInverterVoltage());
    }
}

// Jinko Solar JKM335M-72 (V_oc 46.9 V, V_mp 38.4 V) on a Fronius Primo 6.0-1
// (at most 800 V at its input), as the public tables give them: 17 in series
// stay open at 797.3 V; 18 are at 691.2 V at maximum power but open at
// 844.2 V, above the inverter's maximum. The page shows that open-circuit
// voltage, in red, beside the voltage at maximum power, which the project's
// 700 V hold.
TEST_F(PVFieldIhm, TheOpenCircuitVoltageThatPassesTheInvertersIsShownInRed)
{
    const TestSupport::EnglishAfterwards back;
    TestSupport::setJinkoJKM335M72Ratings(field(0).getPVModule());
    TestSupport::setFroniusPrimo60Ratings(field(0).getInverter());
    field(0).setParallelModulesCount(1);
    field(0).setInvertersCount(1);
    m_Project->setInputVoltage(700.0);
    const struct
    {
        int serial;
        const char* atMaximumPower;
        const char* open;
        bool openValid;
    } cases[] = {{17, " 652.8", " 797.3", true}, {18, " 691.2", " 844.2", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.serial);
        field(0).setSerialModulesCount(c.serial);
        recomputeAndShow(0);
        EXPECT_EQ(c.atMaximumPower, m_Page->voltageOutput().getText());
        EXPECT_EQ(C_PVFieldIhm::ms_ValidColour, m_Page->voltageOutput().color());
        EXPECT_TRUE(m_Page->openCircuitVoltageOutput().visible());
        EXPECT_EQ(c.open, m_Page->openCircuitVoltageOutput().getText());
        EXPECT_EQ(c.openValid ? C_PVFieldIhm::ms_ValidColour : C_PVFieldIhm::ms_InvalidColour,
                  m_Page->openCircuitVoltageOutput().color());
    }
    screenshot("field-view-page-open-circuit-voltage");
    I_StringsLocalizer::setLanguage("Francais");
    screenshot("field-view-page-open-circuit-voltage-Francais");
}

// The largest field the field editor accepts, 100,000 modules in series and
// 100,000 strings: its figures are the counts' own products, each shown
// whole, with a real module and with one of the largest power
// a module may have (5,000 W).
TEST_F(PVFieldIhm, TheLargestFieldShowsItsOwnFiguresWhole)
{
    const TestSupport::EnglishAfterwards back;
    C_PVModule& module = field(0).getPVModule();
    TestSupport::setJinkoJKM335M72Ratings(module);
    module.setSurface(1.835);
    field(0).setPVModule(module); // the module area follows
    field(0).setSerialModulesCount(100000);
    field(0).setParallelModulesCount(100000);
    field(0).setInvertersCount(100000);
    recomputeAndShow(0);
    // 10^10 modules of 334.85 W and 1.835 m2.
    EXPECT_EQ(" 10 000 000 000", m_Page->modulesCountOutput().getText());
    EXPECT_EQ(" 3 348 500 000.00", m_Page->peakPowerOutput().getText());
    EXPECT_EQ(" 18 350 000 000.0", m_Page->surfaceOutput().getText());
    EXPECT_EQ(" 100 000", m_Page->serialModulesOutput().getText());
    EXPECT_EQ(" 100 000", m_Page->parallelModulesOutput().getText());
    EXPECT_EQ(" 100 000", m_Page->invertersCountOutput().getText());
    EXPECT_EQ(shownText(field(0).getYearDCProduction(), 0), m_Page->yearOutput().getText());
    screenshot("field-view-page-largest-field");

    auto expectWhole = [](C_ValueOutputWidget& output) {
        fl_font(output.textfont(), output.textsize());
        const int needed = static_cast<int>(fl_width(output.value()));
        const int room = output.w() - Fl::box_dw(output.box()) - 2;
        EXPECT_LE(needed, room) << (output.label() ? output.label() : "") << ": \"" << output.getText() << "\"";
    };
    // A module at the largest power a module may have, 5,000 W, on the 10 m2
    // that the largest efficiency (50 %) asks of it.
    module.setP_STC(5000.0);
    module.setP_noct(3650.0);
    module.setSurface(10.0);
    field(0).setPVModule(module);
    recomputeAndShow(0);
    EXPECT_EQ(" 50 000 000 000.00", m_Page->peakPowerOutput().getText());
    EXPECT_EQ(" 100 000 000 000.0", m_Page->surfaceOutput().getText());
    FltkTest::showAndWait(*m_Window);
    for (C_ValueOutputWidget* output : {&m_Page->modulesCountOutput(), &m_Page->peakPowerOutput(),
                                        &m_Page->surfaceOutput(), &m_Page->serialModulesOutput(),
                                        &m_Page->parallelModulesOutput(), &m_Page->invertersCountOutput(),
                                        &m_Page->yearOutput()})
        expectWhole(*output);
    for (int month = 0; month < 12; ++month)
        expectWhole(m_Page->monthOutput(month));
    m_Page->tabs().value(&m_Page->productionPage());
    screenshot("field-view-page-largest-field-production");
    m_Page->tabs().value(&m_Page->basicPage());

    // The string's voltages and the current per inverter, in a unit that
    // shows them whole: 100,000 modules of 38.4 V (46.9 V open) in a string
    // give 3,840 kV (4,690 kV open); of the largest module voltage, 1,500 V,
    // 150 MV; 100,000 strings of 8.72 A on one inverter, 872 kA.
    const struct
    {
        double moduleVoltage;
        int inverters;
        const char* atMaximumPower;
        const char* open;
        const char* current;
        const char* voltageKey;
        const char* openKey;
        const char* currentKey;
    } electrical[] = {{-1.0, 100000, " 3 840.0", " 4 690.0", " 8.7", "LABEL_TENSION_KV", "LABEL_OPENCIRCUITVOLTAGE_KV",
                       "LABEL_COURANT"},
                      {1500.0, 1, " 150.0", " 150.0", " 872.0", "LABEL_TENSION_MV", "LABEL_OPENCIRCUITVOLTAGE_MV",
                       "LABEL_COURANT_KA"}};
    for (const auto& e : electrical)
    {
        SCOPED_TRACE(e.atMaximumPower);
        if (e.moduleVoltage > 0.0)
        {
            module.setV_pmax(e.moduleVoltage);
            module.setV_oc(e.moduleVoltage);
            field(0).setPVModule(module);
        }
        field(0).setInvertersCount(e.inverters);
        for (const char* language : {"English", "Francais"})
        {
            SCOPED_TRACE(language);
            I_StringsLocalizer::setLanguage(language);
            recomputeAndShow(0);
            EXPECT_EQ(e.atMaximumPower, m_Page->voltageOutput().getText());
            EXPECT_EQ(e.open, m_Page->openCircuitVoltageOutput().getText());
            EXPECT_EQ(e.current, m_Page->currentOutput().getText());
            EXPECT_EQ(C_CaracterSetConversions::Latin1ToLocal(m_Page->getString(e.voltageKey)),
                      m_Page->voltageOutput().label());
            EXPECT_EQ(C_CaracterSetConversions::Latin1ToLocal(m_Page->getString(e.openKey)),
                      m_Page->openCircuitVoltageOutput().label());
            EXPECT_EQ(C_CaracterSetConversions::Latin1ToLocal(m_Page->getString(e.currentKey)),
                      m_Page->currentOutput().label());
            FltkTest::showAndWait(*m_Window);
            for (C_ValueOutputWidget* output :
                 {&m_Page->voltageOutput(), &m_Page->openCircuitVoltageOutput(), &m_Page->currentOutput()})
                expectWhole(*output);
            EXPECT_EQ(TestSupport::describeMisfits("field page", TestSupport::findLabelMisfits(*m_Window)), "");
            screenshot(std::string("field-view-page-largest-voltages-") + (e.inverters == 1 ? "MV-" : "kV-") +
                       language);
        }
    }
}

// The current per inverter is judged as the validity light counts it: at most
// the inverter's maximum input current, the limit itself accepted. Without an
// inverter there is no current per inverter to show.
TEST_F(PVFieldIhm, TheCurrentIsPerInverterAndRedWithoutInverter)
{
    // Two strings of 8.17 A: 16.34 A in all.
    const struct
    {
        int inverters;
        double maximum;
        const char* shown;
        bool valid;
    } cases[] = {{1, 26.0, " 16.3", true},  {2, 26.0, " 8.1", true},    {2, 8.17, " 8.1", true},
                 {1, 16.34, " 16.3", true}, {1, 16.33, " 16.3", false}, {0, 26.0, "", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.inverters);
        field(0).setInvertersCount(c.inverters);
        field(0).getInverter().setMaximumInputCurrent(c.maximum);
        show(0);
        EXPECT_EQ(c.shown, m_Page->currentOutput().getText());
        EXPECT_EQ(c.valid ? C_PVFieldIhm::ms_ValidColour : C_PVFieldIhm::ms_InvalidColour,
                  m_Page->currentOutput().color());
    }
}

TEST_F(PVFieldIhm, AFieldWithoutPowerShowsEmptyTextsForNothingButZeros)
{
    // No module power and no module at all: every division the page makes
    // stays defined, and no output shows "nan" or "inf". A module that gives
    // no power gives the field no peak power and no ratio to show.
    field(0).getPVModule().setP_STC(0.0);
    field(0).setParallelModulesCount(0);
    recomputeAndShow(0);
    for (C_ValueOutputWidget* output :
         {&m_Page->peakPowerOutput(), &m_Page->surfaceOutput(), &m_Page->powerRatioOutput(), &m_Page->currentOutput(),
          &m_Page->voltageOutput(), &m_Page->yearOutput(), &m_Page->monthOutput(6)})
    {
        EXPECT_EQ(std::string::npos, output->getText().find("nan")) << output->label();
        EXPECT_EQ(std::string::npos, output->getText().find("inf")) << output->label();
    }
    EXPECT_EQ("", m_Page->peakPowerOutput().getText());
    EXPECT_EQ("", m_Page->powerRatioOutput().getText());
    EXPECT_EQ(C_PVFieldIhm::ms_InvalidColour, m_Page->powerRatioOutput().color());
    // The month graph of a field without power is drawn on an empty range.
    EXPECT_EQ(0.0, field(0).getPeakHourDCPower());
    m_Page->tabs().value(&m_Page->graphPage());
    screenshot("field-view-page-no-power-graph");
}

// A field that produces nothing is sound by none of its checks, as the
// results page counts it, and shows no voltage nor current: strings of no
// module in series, or no string, are a field of nothing (no 0 V, no 0 A, not
// the 12 A of their modules), each box empty and red; no power ratio. A check
// that needs a module value not given (-1) is not passed: its box shows
// nothing, never a number made from -1, and is red, while the other checks
// stand. 9 modules of 30 V at maximum power, 36 V open and 8 A, two strings.
TEST_F(PVFieldIhm, AFieldThatProducesNothingIsSoundByNoCheckAndShowsNoFigureOfAValueNotGiven)
{
    const Fl_Color red = C_PVFieldIhm::ms_InvalidColour, green = C_PVFieldIhm::ms_ValidColour;
    const struct
    {
        const char* fault;
        void (*make)(C_PVField&);
        const char* voltage;
        const char* open;
        const char* current;
        const char* ratio;
        Fl_Color colours[4]; // voltage, open-circuit voltage, current, ratio
    } cases[] = {
        // 2 x 9 x 250 W = 4.5 kWp behind 4.2 kW: 93 %; 16 A on one inverter.
        {"sound", [](C_PVField&) {}, " 270.0", " 324.0", " 16.0", " 93", {green, green, green, green}},
        {"no module in series", [](C_PVField& f) { f.setSerialModulesCount(0); }, "", "", "", "",
         {red, red, red, red}},
        {"no string", [](C_PVField& f) { f.setParallelModulesCount(0); }, "", "", "", "", {red, red, red, red}},
        {"Vmp not given", [](C_PVField& f) { f.getPVModule().setV_pmax(-1.0); }, "", " 324.0", " 16.0", " 93",
         {red, green, green, green}},
        {"Voc not given", [](C_PVField& f) { f.getPVModule().setV_oc(-1.0); }, " 270.0", "", " 16.0", " 93",
         {green, red, green, green}},
        {"Imp not given", [](C_PVField& f) { f.getPVModule().setI_pmax(-1.0); }, " 270.0", " 324.0", "", " 93",
         {green, green, red, green}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fault);
        m_Project = project(3);
        C_PVModule& module = field(0).getPVModule();
        module.setP_STC(250.0);
        module.setV_pmax(30.0);
        module.setV_oc(36.0);
        module.setI_pmax(8.0);
        field(0).setPVModule(module);
        field(0).setSerialModulesCount(9);
        field(0).setParallelModulesCount(2);
        field(0).setInvertersCount(1);
        field(0).getInverter().setNominalPower(4200.0);
        field(0).getInverter().setMaximumInputVoltage(550.0);
        field(0).getInverter().setMaximumInputCurrent(26.0);
        m_Project->setInputVoltageAuto(false);
        m_Project->setInputVoltage(600.0);
        c.make(field(0));
        recomputeAndShow(0);
        EXPECT_EQ(m_Page->voltageOutput().getText(), c.voltage);
        EXPECT_EQ(m_Page->openCircuitVoltageOutput().getText(), c.open);
        EXPECT_EQ(m_Page->currentOutput().getText(), c.current);
        EXPECT_EQ(m_Page->powerRatioOutput().getText(), c.ratio);
        const C_ValueOutputWidget* checks[] = {&m_Page->voltageOutput(), &m_Page->openCircuitVoltageOutput(),
                                               &m_Page->currentOutput(), &m_Page->powerRatioOutput()};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(checks[i]->color(), c.colours[i]) << checks[i]->label();
    }
    m_Project = project(3);
    field(0).setSerialModulesCount(0);
    recomputeAndShow(0);
    screenshot("field-view-page-no-module-in-series");
}

// In a stand-alone project, a field that produces nothing counts no
// regulator on its page (not the 1 its strings' current would round up to),
// as it shows no current; with modules in series and strings, the page shows
// its count again: ceil(8.17 A / 10 A x 2 strings) = 2.
TEST_F(PVFieldIhm, AStandAloneFieldThatProducesNothingShowsNoRegulator)
{
    m_Project->setTypeId(3);
    field(0).getRegulator().setNominalCurrent(10.0);
    const struct
    {
        const char* fault;
        int serial;
        int strings;
        const char* regulators;
    } cases[] = {{"no module in series", 0, 2, ""}, {"no string", 10, 0, ""}, {"sound", 10, 2, " 2"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fault);
        field(0).setSerialModulesCount(c.serial);
        field(0).setParallelModulesCount(c.strings);
        recomputeAndShow(0);
        ASSERT_TRUE(m_Page->regulatorsCountOutput().visible());
        EXPECT_EQ(m_Page->regulatorsCountOutput().getText(), c.regulators);
    }
}

TEST_F(PVFieldIhm, TheMonthSliderShowsThatMonthsHoursOnTheYearsScale)
{
    show(1);
    const C_PVField& shown = field(1);
    C_PVMonthResultGraphWidget reference(0, 0);
    reference.setAutoScale(false);
    reference.setValueRange(0.0, shown.getPeakHourDCPower());
    const std::vector<double> yearAxis = reference.computeAxisScale();

    const struct
    {
        double slider;
        int month;
        const char* title;
    } cases[] = {{1, 0, "Hourly DC power (kW), January"}, {7, 6, "Hourly DC power (kW), July"},
                 {12, 11, "Hourly DC power (kW), December"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.month);
        m_Page->monthSlider().value(c.slider);
        m_Page->monthSlider().do_callback();
        EXPECT_EQ(c.title, m_Page->monthGraph().getTitle());
        const std::vector<double>& values = m_Page->monthGraph().getValues();
        ASSERT_EQ(24u, values.size());
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_EQ(shown.getHourDCPower(c.month, hour), values[hour]) << hour;
        EXPECT_EQ(yearAxis, m_Page->monthGraph().computeAxisScale());
    }
    EXPECT_GT(shown.getPeakHourDCPower(), 0.0);
    EXPECT_EQ(0, m_Host.calls);

    m_Page->tabs().value(&m_Page->graphPage());
    screenshot("field-view-page-graph");
}

TEST_F(PVFieldIhm, TypingANameRenamesTheFieldAtEveryKeystroke)
{
    show(0);
    m_Window->show();
    Widget<Fl_Input>& name = m_Page->nameInput();
    name.position(name.size());
    FltkTest::type(&name, " est");
    EXPECT_EQ("Pan sud est", field(0).getName());
    EXPECT_EQ(4, m_Host.calls);
    // The cursor stays where the user types.
    name.position(3);
    FltkTest::type(&name, "!");
    EXPECT_EQ("Pan! sud est", field(0).getName());
    EXPECT_EQ(4, name.position());
    EXPECT_EQ(5, m_Host.calls);
    // A name with accents is stored in the system's Latin-1.
    name.value("Toit \xC3\xA9t\xC3\xA9");
    name.do_callback();
    EXPECT_EQ("Toit \xE9t\xE9", field(0).getName());
    // Nothing else of the field moves.
    EXPECT_DOUBLE_EQ(30.0 * Units::DEG_TO_RAD, field(0).getInclinaison());
    EXPECT_DOUBLE_EQ(-10.0 * Units::DEG_TO_RAD, field(0).getOrientation());
    EXPECT_EQ(9, field(0).getSerialModulesCount());
    EXPECT_EQ(2, field(0).getParallelModulesCount());
    EXPECT_EQ(1, field(0).getInvertersCount());
}

TEST_F(PVFieldIhm, AFieldWithoutProjectLeavesThePageAsItWas)
{
    show(0);
    C_PVField loose = field(1);
    loose.setPVProject(nullptr);
    loose.setName("Loose");
    loose.setSerialModulesCount(20);
    m_Page->setObject(&loose);
    EXPECT_STREQ("Pan sud", m_Page->nameInput().value());
    EXPECT_EQ(" 9", m_Page->serialModulesOutput().getText());

    // A rename writes the name only: the outputs still show another field.
    m_Page->nameInput().value("Loose 2");
    m_Page->nameInput().do_callback();
    EXPECT_EQ("Loose 2", loose.getName());
    EXPECT_EQ(20, loose.getSerialModulesCount());
    EXPECT_EQ(1, m_Host.calls);
}

TEST_F(PVFieldIhm, SavingAndLoadingTheFieldKeepsItBoundToItsProject)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("pan-sud.field");
    show(0);
    m_Dialogs.answerFile(path);
    m_Page->saveButton().do_callback();
    ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts[0];
    EXPECT_EQ(1, m_Host.calls);
    EXPECT_EQ("Object files\t*.field", m_Dialogs.m_FileRequests.at(0).m_Filter);

    field(0).setName("Autre");
    field(0).setSerialModulesCount(12);
    m_Dialogs.answerFile(path);
    m_Page->loadButton().do_callback();
    ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts[0];
    EXPECT_EQ("Pan sud", field(0).getName());
    EXPECT_EQ(9, field(0).getSerialModulesCount());
    EXPECT_EQ(m_Project.get(), field(0).getPVProject());
    EXPECT_EQ(&m_Project->getPVSite(), field(0).getPVSite());
    EXPECT_STREQ("Pan sud", m_Page->nameInput().value());
    EXPECT_EQ(" 9", m_Page->serialModulesOutput().getText());
    EXPECT_EQ(1, m_Host.calls); // a load refreshes the page only
}

TEST_F(PVFieldIhm, ADamagedFieldFileLeavesTheFieldAsItWas)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("damaged.field");
    std::ofstream(path) << "not a field";
    show(0);
    m_Dialogs.answerFile(path);
    m_Page->loadButton().do_callback();
    EXPECT_EQ(1u, m_Dialogs.m_Alerts.size());
    EXPECT_EQ("Pan sud", field(0).getName());
    EXPECT_EQ(m_Project.get(), field(0).getPVProject());
    EXPECT_STREQ("Pan sud", m_Page->nameInput().value());
    EXPECT_EQ(0, m_Host.calls);
}

TEST_F(PVFieldIhm, TheEditButtonOpensTheEditorOnTheSameFieldTitledWithItsName)
{
    show(1);
    C_PVField2Ihm& editor = m_Page->getFieldEditor();
    EXPECT_EQ(&field(1), editor.getObject());
    EXPECT_FALSE(editor.shown());
    EXPECT_TRUE(editor.modal());
    EXPECT_EQ(nullptr, editor.parent());

    editor.tabs().value(&editor.basicPage());
    m_Page->editButton().do_callback();
    EXPECT_TRUE(editor.shown());
    EXPECT_STREQ("Champ 2", editor.label());
    EXPECT_EQ(&editor.modulePage(), editor.tabs().value());
    EXPECT_EQ(0, m_Host.calls);
    editor.hide();

    // Another field given to the page is the editor's field too.
    show(2);
    EXPECT_EQ(&field(2), editor.getObject());
    EXPECT_EQ(&editor, &m_Page->getFieldEditor());
}

TEST_F(PVFieldIhm, AnEditInTheEditorRefreshesThePageAndNotifiesTheOwner)
{
    show(0);
    C_PVField2Ihm& editor = m_Page->getFieldEditor();
    editor.parallelModulesInput().value(3);
    editor.parallelModulesInput().do_callback();
    EXPECT_EQ(3, field(0).getParallelModulesCount());
    EXPECT_EQ(1, m_Host.calls);
    EXPECT_EQ(" 3", m_Page->parallelModulesOutput().getText());
    EXPECT_EQ(" 27", m_Page->modulesCountOutput().getText());
    EXPECT_EQ(" 6.75", m_Page->peakPowerOutput().getText()); // 27 x 250 W
}

TEST_F(PVFieldIhm, TheFieldsEquipmentIsMadePresentInTheEditorsSelectors)
{
    show(0);
    field(1).getPVModule().setName("Module hors catalogue");
    m_Page->selectFieldEquipment(field(1));
    C_PVField2Ihm& editor = m_Page->getFieldEditor();
    ASSERT_NE(nullptr, editor.moduleSelector().m_ObjectIhm->getObject());
    EXPECT_EQ("Module hors catalogue", editor.moduleSelector().m_ObjectIhm->getObject()->getName());
    ASSERT_NE(nullptr, editor.inverterSelector().m_ObjectIhm->getObject());
    EXPECT_EQ("Onduleur R\xE9seau 4.6", editor.inverterSelector().m_ObjectIhm->getObject()->getName());
}

TEST_F(PVFieldIhm, TheTextsFollowTheLanguage)
{
    show(0);
    I_StringsLocalizer::setLanguage("Francais");
    EXPECT_STREQ("Janvier (kWh)", m_Page->monthOutput(0).label());
    EXPECT_STREQ("Puissance cr\xC3\xAAte (kWc)", m_Page->peakPowerOutput().label());
    m_Page->monthSlider().value(2);
    m_Page->monthSlider().do_callback();
    EXPECT_EQ("Puissance DC horaire (kW), F\xE9vrier", m_Page->monthGraph().getTitle());
}
} // namespace
