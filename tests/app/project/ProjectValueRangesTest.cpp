// The project page's loss percentages and voltages typed key by key into the
// shipped sample project, then left with Tab: a value outside the physical
// range of its quantity (a stray digit that makes a loss 150 %) is refused
// once, when the field is left, with a message naming the field, the value
// and the range in the user's language, and the project keeps the value it
// had before the designer began typing: no part of the refused value ("15" on
// the way to "150") is kept. A minus sign stays as typed: a negative loss,
// which would make a gain, is refused by the range, never made positive.
// Within the ranges no production becomes negative, whatever the other
// values at the ends of theirs.

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "foundation/C_CaracterSetConversions.h"
#include "support/EnglishAfterwards.h"
#include "support/ProjectSamples.h"

#include <cmath>
#include <functional>
#include <limits>

namespace
{
class ProjectValueRanges : public ProjectScreenTest::Fixture
{
};

TEST_F(ProjectValueRanges, ALossOrAVoltageOutsideItsRangeIsRefusedWhenLeftAndTheValueBeforeTypingKept)
{
    const TestSupport::EnglishAfterwards back;
    ASSERT_FALSE(ProjectTest::sampleProjectFile().empty());
    using Field = Widget<Fl_Value_Input>* C_PVProjectIhm::*;
    const double BEFORE = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        Field field;
        double (C_PVProject::*held)() const;
        const char* keys;   // typed over the whole text, then Tab
        double kept;        // NaN: the value before the keys
        std::size_t alerts; // once, when left
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"soiling 150 %", &C_PVProjectIhm::m_ModulesDirtInput, &C_PVProject::getModulesDirt, "150", BEFORE, 1,
         "Module soiling (%): 150 is refused, the value must lie between 0 and 100. The previous value is kept.",
         "Salissure des modules (%)\xA0: 150 est refus\xE9, la valeur doit \xEAtre comprise entre 0 et 100. "
         "La valeur pr\xE9\x63\xE9\x64\x65nte est conserv\xE9\x65."},
        {"meteo uncertainty 120 %", &C_PVProjectIhm::m_MeteoUncertaintyInput, &C_PVProject::getMeteoUncertainty,
         "120", BEFORE, 1, "120 is refused, the value must lie between 0 and 100",
         "120 est refus\xE9, la valeur doit \xEAtre comprise entre 0 et 100"},
        // A minus is kept as typed: a negative loss is refused, never made positive.
        {"a negative loss", &C_PVProjectIhm::m_CharacteristicsSpreadingInput, &C_PVProject::getCaracteristicsSpreading,
         "-20", BEFORE, 1, "-20 is refused, the value must lie between 0 and", "-20 est refus\xE9"},
        {"output voltage 2 kV", &C_PVProjectIhm::m_OutputVoltageInput, &C_PVProject::getOutputVoltage, "2000",
         BEFORE, 1, "must be greater than 0 and at most 1,500",
         "sup\xE9rieure \xE0 0 et au plus \xE9gale \xE0 1500"},
    };
    for (const char* language : {"English", "Francais"})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(language) + ", " + c.name);
            I_StringsLocalizer::setLanguage(language);
            C_PVProjectIhm& screen = openProject();
            showWindow();
            Fl_Value_Input& field = *(screen.*c.field);
            const double before = (screen.project().*c.held)();
            m_Dialogs.m_Alerts.clear();
            Fl::focus(&field.input);
            field.input.position(0, field.input.size());
            FltkTest::pressKeysInWindow(*m_Window, c.keys);
            EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << "no message while typing";
            FltkTest::pressKeysInWindow(*m_Window, "\t");
            FltkTest::settle();

            const double kept = std::isnan(c.kept) ? before : c.kept;
            EXPECT_DOUBLE_EQ((screen.project().*c.held)(), kept);
            EXPECT_DOUBLE_EQ(field.value(), kept) << "the field shows the value kept";
            ASSERT_EQ(m_Dialogs.m_Alerts.size(), c.alerts);
            const std::string label = C_CaracterSetConversions::LocalToLatin1(field.label());
            for (const std::string& alert : m_Dialogs.m_Alerts)
            {
                EXPECT_EQ(alert.rfind(label, 0), 0u) << "names the field: " << alert;
                EXPECT_NE(alert.find(std::string(language) == "English" ? c.english : c.french), std::string::npos)
                    << alert;
            }
            if (c.alerts > 0)
            {
                EXPECT_EQ(Fl::focus(), &field.input) << "the keyboard back in the field";
            }

            screen.recompute();
            const C_PVFieldsGroup& group = screen.project().getPVFields();
            EXPECT_GT(group.getYearDCProduction(), 0.0);
            EXPECT_GT(group.getYearACProduction(), 0.0);
            EXPECT_EQ(screen.m_ResultsIhm->yearDCProductionOutput().getText().find('-'), std::string::npos);
            m_Window.reset();
        }
}

// Each value that enters the production, at each end of its range, on the
// sample project: the productions stay finite and never fall below 0.
TEST_F(ProjectValueRanges, NoValueAtTheEndsOfItsRangeMakesAProductionNegative)
{
    using Set = std::function<void(C_PVProject&, double)>;
    const auto field = [](C_PVProject& p) -> C_PVField& { return p.getPVFields().getField(0); };
    struct Edge
    {
        const char* name;
        C_ValueRange range;
        Set set;
    };
    const Edge edges[] = {
        {"meteo uncertainty", ValueRanges::PERCENT, [](C_PVProject& p, double v) { p.setMeteoUncertainty(v); }},
        {"soiling", ValueRanges::PERCENT, [](C_PVProject& p, double v) { p.setModulesDirt(v); }},
        {"mismatch", ValueRanges::PERCENT, [](C_PVProject& p, double v) { p.setCaracteristicsSpreading(v); }},
        {"output voltage", ValueRanges::OUTPUT_VOLTAGE, [](C_PVProject& p, double v) { p.setOutputVoltage(v); }},
        {"study period", ValueRanges::STUDY_YEARS,
         [](C_PVProject& p, double v) { p.getEconomicParameters().setDureeAmortissment(v); }},
        {"yearly ageing", ValueRanges::FRACTION,
         [field](C_PVProject& p, double v) { field(p).setPerYearModulePerformanceDecreaseCoefficient(v); }},
        {"temperature coefficient", ValueRanges::TEMPERATURE_COEFFICIENT,
         [field](C_PVProject& p, double v) { field(p).getPVModule().setTemperatureCoefficient(v); }},
        {"NOCT", ValueRanges::NOCT_TEMPERATURE,
         [field](C_PVProject& p, double v) { field(p).getPVModule().setT_uc(v); }},
        {"module power", ValueRanges::MODULE_POWER,
         [field](C_PVProject& p, double v) { field(p).getPVModule().setP_STC(v); }},
        {"inverter efficiency", ValueRanges::PERCENT,
         [field](C_PVProject& p, double v) { field(p).getInverter().setMaximumEfficiency(v); }},
    };
    C_PVProject sample;
    sample.loadFromBinaryFile(ProjectTest::sampleProjectFile());
    for (const Edge& edge : edges)
        for (double value : {edge.range.m_Low, edge.range.m_High})
        {
            if (!edge.range.contains(value))
                value = edge.range.m_Low + 1e-9 * (edge.range.m_High - edge.range.m_Low);
            SCOPED_TRACE(std::string(edge.name) + " " + std::to_string(value));
            C_PVProject project(sample);
            edge.set(project, value);
            TestSupport::recomputeProject(project);
            const C_PVFieldsGroup& group = project.getPVFields();
            for (double produced : {group.getYearDCProduction(), group.getYearACProduction(),
                                    group.getSystemKCoefficient()})
            {
                EXPECT_TRUE(std::isfinite(produced)) << produced;
                EXPECT_GE(produced, 0.0);
            }
            for (int month = 0; month < 12; ++month)
                EXPECT_GE(group.getMonthACProduction(month), 0.0) << "month " << month;
        }
}
} // namespace
