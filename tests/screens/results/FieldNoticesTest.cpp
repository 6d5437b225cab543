// The notices of a project's fields, one rule for the field page, the results
// page and the report: the first field that is not computed (its equipment
// does not give a value its production reads), else the first that produces
// nothing, else the first one a check of which is not made (its equipment
// does not give a value the check reads). Each names the field, its
// equipment and the value missing as the equipment's editor names it, in
// English and in French; the words are written here by hand.

#include "screens/results/FieldNotices.h"

#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "support/EnglishAfterwards.h"
#include "support/ProjectSamples.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>
#include <string>

namespace
{
using Kind = FieldNotices::C_Notice::Kind;

class FieldNoticesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        I_StringsLocalizer::setLanguage(std::string("English"));
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }
    void SetUp() override { m_Project = TestSupport::makeSampleProject(2); }

    C_PVField& field(int i) { return m_Project->getPVFields().getField(i); }

    std::unique_ptr<C_PVProject> m_Project;
};
} // namespace

// Each value emptied in turn in one of the sample's two fields ("Pan sud" and
// "Champ 2", modules "SunPeak 250 M60", inverters "Onduleur R\xE9seau 4.6"):
// the group's notice, and its words.
TEST_F(FieldNoticesTest, TheNoticeNamesTheFieldItsEquipmentAndTheValueMissing)
{
    const struct
    {
        const char* what;
        void (*make)(C_PVProject&);
        Kind kind;
        const char* words; // Windows-1252
    } cases[] = {
        {"every value given", [](C_PVProject&) {}, Kind::NONE, ""},
        {"temperature coefficient not given",
         [](C_PVProject& p) { p.getPVFields().getField(0).getPVModule().setTemperatureCoefficient(-1.0); },
         Kind::NOT_COMPUTED,
         "The module \"SunPeak 250 M60\" of the field \"Pan sud\" does not give its value \"Coeff. T (%/\xB0" "C)\": "
         "the field is not computed, and neither are the figures of the installation. Give it in the module's "
         "editor, or choose another module."},
        {"maximum efficiency not given",
         [](C_PVProject& p) { p.getPVFields().getField(1).getInverter().setMaximumEfficiency(-1.0); },
         Kind::NOT_COMPUTED,
         "The inverter \"Onduleur R\xE9seau 4.6\" of the field \"Champ 2\" does not give its value \"Maximum "
         "efficiency (%)\": the field is not computed, and neither are the figures of the installation. Give it in "
         "the inverter's editor, or choose another inverter."},
        {"STC power not given", [](C_PVProject& p) { p.getPVFields().getField(1).getPVModule().setP_STC(-1.0); },
         Kind::NOT_COMPUTED,
         "The module \"SunPeak 250 M60\" of the field \"Champ 2\" does not give its power at STC, its value \"Pmax "
         "STC (W)\": the field is not computed, and neither are the figures of the installation. Give it in the "
         "module's editor, or choose a module that gives its power."},
        {"no inverter chosen", [](C_PVProject& p) { p.getPVFields().getField(0).setInverter(C_Inverter()); },
         Kind::NOT_COMPUTED,
         "The field \"Pan sud\" has no inverter chosen: it is not computed, and neither are the figures of the "
         "installation. Choose its inverter."},
        {"no inverter chosen nor counted",
         [](C_PVProject& p) {
             p.getPVFields().getField(0).setInverter(C_Inverter());
             p.getPVFields().getField(0).setInvertersCount(0);
         },
         Kind::CHECK_NOT_MADE,
         "The field \"Pan sud\" has no inverter chosen: the checks of its inverter are not made, and none of them "
         "counts the field sound. Choose its inverter."},
        {"Voc not given", [](C_PVProject& p) { p.getPVFields().getField(1).getPVModule().setV_oc(-1.0); },
         Kind::CHECK_NOT_MADE,
         "The module \"SunPeak 250 M60\" of the field \"Champ 2\" does not give its value \"Voc (V)\": the checks "
         "that need it are not made, and none of them counts the field sound. Give it in the module's editor, or "
         "choose another module."},
        {"maximum input current not given",
         [](C_PVProject& p) { p.getPVFields().getField(0).getInverter().setMaximumInputCurrent(-1.0); },
         Kind::CHECK_NOT_MADE,
         "The inverter \"Onduleur R\xE9seau 4.6\" of the field \"Pan sud\" does not give its value \"Maximum input "
         "current (A)\": the checks that need it are not made, and none of them counts the field sound. Give it in "
         "the inverter's editor, or choose another inverter."},
        // A field that produces nothing is told before a check not made...
        {"a check not made and a field producing nothing",
         [](C_PVProject& p) {
             p.getPVFields().getField(0).getPVModule().setV_oc(-1.0);
             p.getPVFields().getField(1).setSerialModulesCount(0);
         },
         Kind::PRODUCES_NOTHING,
         "The field \"Champ 2\" produces nothing: it has no module in series or no string of modules, and so none "
         "of its checks is sound. Give it modules in series and strings."},
        // ... and a field not computed before either.
        {"a field producing nothing and one not computed",
         [](C_PVProject& p) {
             p.getPVFields().getField(0).setSerialModulesCount(0);
             p.getPVFields().getField(1).getPVModule().setP_noct(-1.0);
         },
         Kind::NOT_COMPUTED,
         "The module \"SunPeak 250 M60\" of the field \"Champ 2\" does not give its value \"Pmax NOCT (W)\": the "
         "field is not computed, and neither are the figures of the installation. Give it in the module's editor, "
         "or choose another module."},
        // With DC output the inverter is neither computed nor checked.
        {"DC output, no inverter chosen",
         [](C_PVProject& p) {
             p.setTypeId(3);
             p.setOutputCurrentType(1);
             p.getPVFields().removeField(1);
             p.getPVFields().getField(0).setInverter(C_Inverter());
         },
         Kind::NONE, ""},
    };
    I_StringsLocalizer labels(C_StationSeasonsNotice::LABELS_FILE);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Project = TestSupport::makeSampleProject(2);
        c.make(*m_Project);
        TestSupport::recomputeProject(*m_Project);
        const FieldNotices::C_Notice notice = FieldNotices::of(m_Project->getPVFields());
        EXPECT_EQ(notice.m_Kind, c.kind);
        EXPECT_EQ(FieldNotices::words(labels, notice), c.words);
        EXPECT_EQ(FieldNotices::holdsFigures(notice), c.kind == Kind::NOT_COMPUTED);

        // The notice of the screens holds the project's figures for a field
        // not computed, and says the others; none for a sound project.
        C_StationSeasonsNotice shown(0, 0, 310, 110);
        EXPECT_EQ(shown.showFor(*m_Project), c.kind != Kind::NOT_COMPUTED);
        EXPECT_EQ(shown.visible() != 0, c.kind != Kind::NONE);
        if (c.kind != Kind::NONE)
        {
            EXPECT_EQ(shown.getLabel(), c.words);
        }
    }
}

// The words in French, and after a change of language, the notice's own.
TEST_F(FieldNoticesTest, TheWordsAreTheLanguagesOwn)
{
    const TestSupport::EnglishAfterwards back;
    field(0).getPVModule().setTemperatureCoefficient(-1.0);
    TestSupport::recomputeProject(*m_Project);
    C_StationSeasonsNotice shown(0, 0, 310, 110);
    EXPECT_FALSE(shown.showFor(*m_Project));
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    EXPECT_EQ(shown.getLabel(),
              "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas sa valeur \xAB\xA0" "Coeff. T "
              "(%/\xB0" "C)\xA0\xBB\xA0: le champ n'est pas calcul\xE9, ni les chiffres de l'installation. Donnez-la dans "
              "l'\xE9" "diteur du module, ou choisissez un autre module.");

    field(0).getPVModule().setTemperatureCoefficient(-0.42);
    field(1).getInverter().setMaximumInputVoltage(-1.0);
    TestSupport::recomputeProject(*m_Project);
    EXPECT_TRUE(shown.showFor(*m_Project));
    EXPECT_EQ(shown.getLabel(),
              "L'onduleur \xAB\xA0Onduleur R\xE9seau 4.6\xA0\xBB du champ \xAB\xA0" "Champ 2\xA0\xBB ne donne pas sa valeur \xAB\xA0"
              "Tension d'entr\xE9" "e maximale (V)\xA0\xBB\xA0: les v\xE9rifications qui en ont besoin ne sont pas faites, "
              "et aucune d'elles ne compte le champ valide. Donnez-la dans l'\xE9" "diteur de l'onduleur, ou "
              "choisissez un autre onduleur.");
}

// A module whose area the production lacks is told by the values its editor
// lets the designer type (which ones: ModuleAreaTest): one value, or two,
// in the notice's words. Field "Pan sud" of the sample, module "SunPeak 250
// M60", in English and in French.
TEST_F(FieldNoticesTest, AModuleWithoutAreaIsToldByTheDimensionsTheDesignerTypes)
{
    const TestSupport::EnglishAfterwards back;
    const std::string WIDTH_EN = "The module \"SunPeak 250 M60\" of the field \"Pan sud\" does not give its value "
                                 "\"Width (mm)\": the field is not computed, and neither are the figures of the "
                                 "installation. Give it in the module's editor, or choose another module.";
    const std::string WIDTH_FR = "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas sa "
                                 "valeur \xAB\xA0Largeur (mm)\xA0\xBB\xA0: le champ n'est pas calcul\xE9, ni les chiffres "
                                 "de l'installation. Donnez-la dans l'\xE9" "diteur du module, ou choisissez un autre "
                                 "module.";
    const std::string BOTH_EN = "The module \"SunPeak 250 M60\" of the field \"Pan sud\" does not give its values "
                                "\"Width (mm)\" and \"Height (mm)\": the field is not computed, and neither are the "
                                "figures of the installation. Give them in the module's editor, or choose another "
                                "module.";
    const std::string BOTH_FR = "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas ses "
                                "valeurs \xAB\xA0Largeur (mm)\xA0\xBB et \xAB\xA0Hauteur (mm)\xA0\xBB\xA0: le champ n'est pas "
                                "calcul\xE9, ni les chiffres de l'installation. Donnez-les dans l'\xE9" "diteur du "
                                "module, ou choisissez un autre module.";
    const struct
    {
        const char* what;
        void (*make)(C_PVModule&);
        std::string english, french; // Windows-1252
    } cases[] = {
        {"width not given", [](C_PVModule& m) { m.setWidth(-1.0); }, WIDTH_EN, WIDTH_FR},
        // -1 m x -1 m: an area of 1 m2 made of two values not given.
        {"neither given",
         [](C_PVModule& m) {
             m.setWidth(-1.0);
             m.setHeight(-1.0);
         },
         BOTH_EN, BOTH_FR},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Project = TestSupport::makeSampleProject(2);
        c.make(field(0).getPVModule());
        TestSupport::recomputeProject(*m_Project);
        const FieldNotices::C_Notice notice = FieldNotices::of(m_Project->getPVFields());
        EXPECT_EQ(notice.m_Kind, Kind::NOT_COMPUTED);
        C_StationSeasonsNotice shown(0, 0, 310, 110);
        EXPECT_FALSE(shown.showFor(*m_Project));
        for (const char* language : {"English", "Francais"})
        {
            I_StringsLocalizer::setLanguage(std::string(language));
            I_StringsLocalizer labels(C_StationSeasonsNotice::LABELS_FILE);
            const std::string& words = std::string(language) == "English" ? c.english : c.french;
            EXPECT_EQ(FieldNotices::words(labels, notice), words) << language;
            EXPECT_EQ(shown.getLabel(), words) << language;
        }
        I_StringsLocalizer::setLanguage(std::string("English"));
    }
}

// The results page and the report name a value once: the economics' reason
// that the group's notice tells already is left out, and no other. A module
// without its power at STC is told by the field's notice (the installation's
// figures are empty); the module's current of a battery-backed field, which
// its inverter's current check and its regulator count both read, is told by
// the check's notice, which says that the count is empty too. With a DC
// output the checks read no current: the count's line stays.
TEST_F(FieldNoticesTest, AReasonTheNoticeTellsIsNotToldAgain)
{
    using Reason = C_MissingCost::Reason;
    // One field of the sample, its batteries and a priced 40 A regulator.
    const auto storing = [](C_PVProject& p, unsigned int typeId, unsigned int outputCurrentType) {
        p.setTypeId(typeId);
        p.setOutputCurrentType(outputCurrentType);
        C_PVField& f = p.getPVFields().getField(0);
        f.setBattery(TestSupport::gelBattery());
        f.setBatteriesCount(4);
        f.getRegulator().setName("MPPT 40 A");
        f.getRegulator().setNominalCurrent(40.0);
        f.getRegulator().setUnitCost(420.0);
        f.getPVModule().setI_pmax(-1.0);
    };
    const struct
    {
        const char* what;
        std::function<void(C_PVProject&)> make;
        Kind notice;
        bool regulatorsToo;
        std::vector<Reason> leftToTell;
    } cases[] = {
        {"the module's power, a price",
         [](C_PVProject& p) {
             p.getPVFields().getField(0).getPVModule().setP_STC(-1.0);
             p.getPVFields().getField(0).getInverter().setUnitCost(-1.0);
         },
         Kind::NOT_COMPUTED, false, {Reason::PRICE}},
        {"the module's current, battery-backed", [storing](C_PVProject& p) { storing(p, 2, 0); },
         Kind::CHECK_NOT_MADE, true, {}},
        {"the module's current, stand-alone with a DC output", [storing](C_PVProject& p) { storing(p, 3, 1); },
         Kind::NONE, false, {Reason::REGULATORS_COUNT}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Project = TestSupport::makeSampleProject(1);
        c.make(*m_Project);
        TestSupport::recomputeProject(*m_Project);
        const FieldNotices::C_Notice notice = FieldNotices::of(m_Project->getPVFields());
        EXPECT_EQ(notice.m_Kind, c.notice);
        EXPECT_EQ(notice.m_RegulatorsCountToo, c.regulatorsToo);
        std::vector<Reason> leftToTell;
        for (const C_MissingCost& cost :
             FieldNotices::leaveOutReasonsTold(notice, CostFigures::missingCosts(m_Project->getEconomicParameters())))
            leftToTell.push_back(cost.m_Reason);
        EXPECT_EQ(leftToTell, c.leftToTell);
    }
    // The notice that names both, in its words.
    const TestSupport::EnglishAfterwards back;
    m_Project = TestSupport::makeSampleProject(1);
    storing(*m_Project, 2, 0);
    TestSupport::recomputeProject(*m_Project);
    const FieldNotices::C_Notice notice = FieldNotices::of(m_Project->getPVFields());
    I_StringsLocalizer labels(C_StationSeasonsNotice::LABELS_FILE);
    EXPECT_EQ(FieldNotices::words(labels, notice),
              "The module \"SunPeak 250 M60\" of the field \"Pan sud\" does not give its value \"Imp STC (A)\": the "
              "checks that need it are not made, and none of them counts the field sound; the field's regulator "
              "count and the costs made from it are empty, and so are the economic results. Give it in the module's "
              "editor, or choose another module.");
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    EXPECT_EQ(FieldNotices::words(labels, notice),
              "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas sa valeur \xAB\xA0Ipm STC (A)\xA0"
              "\xBB\xA0: les v\xE9rifications qui en ont besoin ne sont pas faites, et aucune d'elles ne compte le "
              "champ valide\xA0; le nombre de r\xE9gulateurs du champ et les co\xFBts qui en d\xE9pendent sont vides, "
              "ainsi que les r\xE9sultats \xE9" "conomiques. Donnez-la dans l'\xE9" "diteur du module, ou choisissez "
              "un autre module.");
}
