// The project page's loss percentages and voltages typed key by key into the
// shipped sample project: a value outside the physical range of its quantity
// (a stray digit that makes a loss 150 %, a minus sign that makes it a gain)
// is refused with a message naming the field and the range, in the user's
// language, and the project keeps the value it had before the key. Within the
// ranges no production becomes negative, whatever the other values at the
// ends of theirs.

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "foundation/C_CaracterSetConversions.h"
#include "support/ProjectSamples.h"

#include <functional>

namespace
{
class ProjectValueRanges : public ProjectScreenTest::Fixture
{
};

TEST_F(ProjectValueRanges, ALossOrAVoltageOutsideItsRangeIsRefusedAndTheValueBeforeTheKeyKept)
{
    ASSERT_FALSE(ProjectTest::sampleProjectFile().empty());
    using Field = Widget<Fl_Value_Input>* C_PVProjectIhm::*;
    struct Case
    {
        const char* name;
        Field field;
        double (C_PVProject::*held)() const;
        const char* keys;   // typed over the whole text
        double kept;        // the value of the keys before the refused one
        std::size_t alerts; // one per refused key
        const char* english;
        const char* french;
    };
    const char* const PERCENT_EN = "must lie between 0 and 100";
    const char* const PERCENT_FR = "comprise entre 0 et 100";
    const Case cases[] = {
        {"meteo uncertainty 150 %", &C_PVProjectIhm::m_MeteoUncertaintyInput, &C_PVProject::getMeteoUncertainty,
         "150", 15.0, 1, PERCENT_EN, PERCENT_FR},
        {"soiling 150 %", &C_PVProjectIhm::m_ModulesDirtInput, &C_PVProject::getModulesDirt, "150", 15.0, 1,
         PERCENT_EN, PERCENT_FR},
        // "-" is no value yet, "-4" is refused and the field shows the value
        // kept, selected: the "0" typed next replaces it.
        {"soiling -40 %", &C_PVProjectIhm::m_ModulesDirtInput, &C_PVProject::getModulesDirt, "-40", 0.0, 1,
         PERCENT_EN, PERCENT_FR},
        {"mismatch -20 %", &C_PVProjectIhm::m_CharacteristicsSpreadingInput,
         &C_PVProject::getCaracteristicsSpreading, "-20", 0.0, 1, PERCENT_EN, PERCENT_FR},
        {"output voltage 2 kV", &C_PVProjectIhm::m_OutputVoltageInput, &C_PVProject::getOutputVoltage, "2000",
         200.0, 1, "must be greater than 0 and at most 1500",
         "sup\xE9rieure \xE0 0 et au plus \xE9gale \xE0 1500"},
    };
    for (const char* language : {"English", "Francais"})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(language) + ", " + c.name);
            I_StringsLocalizer::setLanguage(language);
            C_PVProjectIhm& screen = openProject();
            Fl_Value_Input& field = *(screen.*c.field);
            m_Dialogs.m_Alerts.clear();
            field.input.position(0, field.input.size());
            FltkTest::type(&field.input, c.keys);

            EXPECT_DOUBLE_EQ((screen.project().*c.held)(), c.kept);
            EXPECT_DOUBLE_EQ(field.value(), c.kept) << "the field shows the value kept";
            ASSERT_EQ(m_Dialogs.m_Alerts.size(), c.alerts);
            const std::string label = C_CaracterSetConversions::LocalToLatin1(field.label());
            for (const std::string& alert : m_Dialogs.m_Alerts)
            {
                EXPECT_EQ(alert.rfind(label, 0), 0u) << "names the field: " << alert;
                EXPECT_NE(alert.find(std::string(language) == "English" ? c.english : c.french), std::string::npos)
                    << alert;
            }

            screen.recompute();
            const C_PVFieldsGroup& group = screen.project().getPVFields();
            EXPECT_GT(group.getYearDCProduction(), 0.0);
            EXPECT_GT(group.getYearACProduction(), 0.0);
            EXPECT_EQ(screen.m_ResultsIhm->yearDCProductionOutput().getText().find('-'), std::string::npos);
            m_Window.reset();
        }
    I_StringsLocalizer::setLanguage("English");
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
