// Every equipment editor, driven as the designer drives it: no figure it
// computes is shown from a value not given. From a piece of equipment whose
// values are all given, each value field is emptied in turn (the catalogue's
// "not given", -1): every computed figure then shows either nothing or what
// it showed before (a figure that is not made from that value). With every
// field emptied, no figure shows at all.
#include "EditorTestSupport.h"
#include "SampleCatalogue.h"
#include "SampleEquipment.h"
#include "support/EnglishAfterwards.h"

#include "screens/editors/C_BatteryIhm.h"
#include "screens/editors/C_HVConverterIhm.h"
#include "screens/editors/C_InverterIhm.h"
#include "screens/editors/C_PVModuleIhm.h"
#include "screens/editors/C_RegulatorIhm.h"

#include <functional>
#include <map>
#include <string>

namespace
{
template <class Editor, class T>
class EditorOf
{
public:
    explicit EditorOf(const T& object) : m_Object(object)
    {
        m_Window = EditorTest::openWindow(400, 425, "Editor");
        m_Editor = new Editor();
        m_Window->end();
        m_Editor->setObject(&m_Object);
        m_Editor->unlockEdition();
    }

    // Each computed figure's text, by the key of its label.
    std::map<std::string, std::string> figures() const
    {
        std::map<std::string, std::string> texts;
        for (const auto& output : m_Editor->outputFields())
            texts[output.second] = output.first->getText();
        return texts;
    }

    void show(const T& object)
    {
        m_Object = object;
        m_Editor->updateWidgetsFromObject();
    }

    EditorTest::Environment m_Environment;
    TestSupport::ScriptedUserDialogs m_Dialogs;
    std::unique_ptr<Fl_Double_Window> m_Window;
    Editor* m_Editor = nullptr;
    T m_Object;
};

template <class Editor, class T>
void expectNoFigureFromAValueNotGiven(const T& given, const std::string& name)
{
    SCOPED_TRACE(name);
    EditorOf<Editor, T> screen(given);
    const std::map<std::string, std::string> full = screen.figures();
    for (const auto& figure : full)
        EXPECT_NE(figure.second, "") << figure.first << ": no figure though every value is given";

    const auto fields = screen.m_Editor->valueFields();
    ASSERT_FALSE(fields.empty());
    for (const auto& field : fields)
    {
        SCOPED_TRACE(std::string("emptied: ") + field.second->m_LabelKey);
        screen.show(given);
        EditorTest::clear(field.first);
        EXPECT_TRUE(screen.m_Dialogs.m_Alerts.empty()) << screen.m_Dialogs.m_Alerts.front();
        for (const auto& figure : screen.figures())
        {
            if (!figure.second.empty())
            {
                EXPECT_EQ(figure.second, full.at(figure.first)) << figure.first << " is shown from a value not given";
            }
        }
    }

    screen.show(given);
    for (const auto& field : fields)
        EditorTest::clear(field.first);
    for (const auto& figure : screen.figures())
        EXPECT_EQ(figure.second, "") << figure.first << " is shown though nothing is given";
    screen.m_Editor->m_Tabs->value(screen.m_Editor->m_Tabs->child(screen.m_Editor->m_Tabs->children() - 1));
    FltkTest::showAndWait(*screen.m_Window);
    TestSupport::writeScreenshot(*screen.m_Window, name + "-editor-nothing-given");
}

C_PVModule givenModule()
{
    // Jinko Solar JKM285M-60 (1 m x 1.54 m), its cells of 244 cm2, at NOCT 210 W and 7.2 A.
    C_PVModule module = EditorTest::makeModule(EditorTest::sampleModules()[3]);
    module.setCellSurface(0.0244);
    module.setP_noct(210.0);
    module.setI_P_noct(7.2);
    module.setUnitCost(120.0);
    module.setMass(18.0);
    module.setThickness(0.035);
    module.setLifeTime(25.0);
    module.setCurrentCoefficient(0.05);
    return module;
}
} // namespace

TEST(FiguresOfValuesNotGiven, NoEditorShowsAFigureMadeFromAValueNotGiven)
{
    const std::function<void()> editors[] = {
        [] { expectNoFigureFromAValueNotGiven<C_PVModuleIhm>(givenModule(), "pvmodule"); },
        [] {
            // Fronius Galvo 2.5-1: 2500 W, for 1500 and of 60 kg.
            C_Inverter inverter = EditorTest::makeInverter(EditorTest::sampleInverters()[1]);
            inverter.setMaximalPower(2650.0);
            inverter.setMinimumInputVoltage(120.0);
            inverter.setNumberOfEntryConnectors(2.0);
            inverter.setUnitCost(1500.0);
            inverter.setLifeTime(10.0);
            inverter.setMass(60.0);
            expectNoFigureFromAValueNotGiven<C_InverterIhm>(inverter, "inverter");
        },
        [] {
            // The shipped sample, its installation cost given as well.
            C_HVConverter converter = SampleEquipment::hvConverter();
            converter.setInstallationCost(2000.0);
            expectNoFigureFromAValueNotGiven<C_HVConverterIhm>(converter, "hvconverter");
        },
        [] {
            C_Battery battery;
            battery.setTensionPerElement(2.0);
            battery.setCapacityPerElement(1000.0);
            battery.setFaradicEfficiency(0.85);
            battery.setUnloadDeepness(0.7);
            battery.setMonthlySelfLosses(0.03);
            battery.setNumberOfCycles(1500.0);
            battery.setVolume(0.05);
            battery.setMass(60.0);
            battery.setUnitCost(400.0);
            battery.setLifeTime(12.0);
            battery.setVolumicInstallationCost(500.0);
            expectNoFigureFromAValueNotGiven<C_BatteryIhm>(battery, "battery");
        },
        [] {
            C_Regulator regulator;
            regulator.setNominalVoltage(48.0);
            regulator.setNominalCurrent(60.0);
            regulator.setUnitCost(500.0);
            regulator.setLifeTime(10.0);
            regulator.setInstallationCost(100.0);
            expectNoFigureFromAValueNotGiven<C_RegulatorIhm>(regulator, "regulator");
        },
    };
    for (const auto& editor : editors)
        editor();
}

// A module whose datasheet gives no current at NOCT and no cell surface:
// Vmp NOCT, the packing ratio, the cells' efficiencies and the figures made
// from them show nothing (never -203.0 V made from the "not given" -1), and
// the figures its values make are shown. 276 W on 0.992 m x 1.65 m = 1.6368 m2: 276 / 1636.8 =
// 16.86 %; 203 / (800 x 1.6368) = 15.50 %. In English and French.
TEST(FiguresOfValuesNotGiven, AModuleWithoutNOCTCurrentNorCellSurfaceShowsOnlyWhatItsValuesMake)
{
    C_PVModule module;
    module.setName("Datasheet without NOCT current");
    module.setWidth(0.992);
    module.setHeight(1.65);
    module.setP_STC(276.0);
    module.setP_noct(203.0);
    module.setCellsCount(60);
    EditorOf<C_PVModuleIhm, C_PVModule> screen(module);
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        screen.m_Editor->setLabels();
        screen.show(module);
        const std::map<std::string, std::string> figures = screen.figures();
        for (const char* key : {"LABEL_VPNOCT", "LABEL_COEFFFOISONEMENT", "LABEL_CELLEFFICIENCYSTC",
                                "LABEL_CELLEFFICIENCYNOCT", "LABEL_FORMFACTOR", "LABEL_N"})
            EXPECT_EQ(figures.at(key), "") << key;
        EXPECT_EQ(figures.at("LABEL_STCEFFICIENCY"), " 16.86");
        EXPECT_EQ(figures.at("LABEL_NOCTEFFICIENCY"), " 15.50");
        EXPECT_EQ(figures.at("LABEL_SURFMODULE"), " 1.636");
        for (Widget<Fl_Group>* page : {screen.m_Editor->m_ModelPage, screen.m_Editor->m_IndicatorsPage})
        {
            screen.m_Editor->m_Tabs->value(page);
            FltkTest::showAndWait(*screen.m_Window);
            EXPECT_TRUE(TestSupport::shows(*screen.m_Window, {}));
            TestSupport::writeScreenshot(*screen.m_Window,
                                         std::string("pvmodule-editor-without-noct-current-") + language + "-" +
                                             (page == screen.m_Editor->m_ModelPage ? "model" : "indicators"));
        }
    }
}
