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

#include <memory>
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
              "Le module \xAB SunPeak 250 M60 \xBB du champ \xAB Pan sud \xBB ne donne pas sa valeur \xAB Coeff. T "
              "(%/\xB0" "C) \xBB\xA0: le champ n'est pas calcul\xE9, ni les chiffres de l'installation. Donnez-la dans "
              "l'\xE9" "diteur du module, ou choisissez un autre module.");

    field(0).getPVModule().setTemperatureCoefficient(-0.42);
    field(1).getInverter().setMaximumInputVoltage(-1.0);
    TestSupport::recomputeProject(*m_Project);
    EXPECT_TRUE(shown.showFor(*m_Project));
    EXPECT_EQ(shown.getLabel(),
              "L'onduleur \xAB Onduleur R\xE9seau 4.6 \xBB du champ \xAB Champ 2 \xBB ne donne pas sa valeur \xAB "
              "Tension d'entr\xE9" "e maximale (V) \xBB\xA0: les v\xE9rifications qui en ont besoin ne sont pas faites, "
              "et aucune d'elles ne compte le champ valide. Donnez-la dans l'\xE9" "diteur de l'onduleur, ou "
              "choisissez un autre onduleur.");
}

// A module whose area the production lacks is told by the values its editor
// lets the designer type: its width, its height, or both (never its surface,
// which the editor computes from them); the surface only for a damaged file
// whose stored area is not given while its width and height are. Field "Pan
// sud" of the sample, module "SunPeak 250 M60", in English and in French.
TEST_F(FieldNoticesTest, AModuleWithoutAreaIsToldByTheDimensionsTheDesignerTypes)
{
    const TestSupport::EnglishAfterwards back;
    const char* const ONE_EN = "The module \"SunPeak 250 M60\" of the field \"Pan sud\" does not give its value "
                               "\"%s\": the field is not computed, and neither are the figures of the "
                               "installation. Give it in the module's editor, or choose another module.";
    const char* const ONE_FR = "Le module \xAB SunPeak 250 M60 \xBB du champ \xAB Pan sud \xBB ne donne pas sa "
                               "valeur \xAB %s \xBB\xA0: le champ n'est pas calcul\xE9, ni les chiffres de "
                               "l'installation. Donnez-la dans l'\xE9" "diteur du module, ou choisissez un autre "
                               "module.";
    const std::string BOTH_EN = "The module \"SunPeak 250 M60\" of the field \"Pan sud\" does not give its values "
                                "\"Width (mm)\" and \"Height (mm)\": the field is not computed, and neither are the "
                                "figures of the installation. Give them in the module's editor, or choose another "
                                "module.";
    const std::string BOTH_FR = "Le module \xAB SunPeak 250 M60 \xBB du champ \xAB Pan sud \xBB ne donne pas ses "
                                "valeurs \xAB Largeur (mm) \xBB et \xAB Hauteur (mm) \xBB\xA0: le champ n'est pas "
                                "calcul\xE9, ni les chiffres de l'installation. Donnez-les dans l'\xE9" "diteur du "
                                "module, ou choisissez un autre module.";
    const auto one = [](const char* pattern, const std::string& value) {
        const std::string text(pattern);
        const std::string::size_type at = text.find("%s");
        return text.substr(0, at) + value + text.substr(at + 2);
    };
    const struct
    {
        const char* what;
        void (*make)(C_PVModule&);
        std::string english, french; // Windows-1252
    } cases[] = {
        {"width not given", [](C_PVModule& m) { m.setWidth(-1.0); }, one(ONE_EN, "Width (mm)"),
         one(ONE_FR, "Largeur (mm)")},
        {"height not given", [](C_PVModule& m) { m.setHeight(-1.0); }, one(ONE_EN, "Height (mm)"),
         one(ONE_FR, "Hauteur (mm)")},
        // -1 m x -1 m: an area of 1 m2 made of two values not given.
        {"neither given",
         [](C_PVModule& m) {
             m.setWidth(-1.0);
             m.setHeight(-1.0);
         },
         BOTH_EN, BOTH_FR},
        // Typed 0 mm: no area either.
        {"width typed 0", [](C_PVModule& m) { m.setWidth(0.0); }, one(ONE_EN, "Width (mm)"),
         one(ONE_FR, "Largeur (mm)")},
        {"a new module's 0 x 0", [](C_PVModule& m) {
             m.setWidth(0.0);
             m.setHeight(0.0);
         },
         BOTH_EN, BOTH_FR},
        // A damaged file: both dimensions given, the stored area not.
        {"stored area not given", [](C_PVModule& m) { m.setSurface(-1.0); }, one(ONE_EN, "Module surface (m\xB2)"),
         one(ONE_FR, "Surface du module (m\xB2)")},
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
