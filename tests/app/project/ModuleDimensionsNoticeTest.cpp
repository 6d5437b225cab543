// The shipped sample project on the project screen, its module's width and
// height not given (-1, as a catalogue imported without dimensions stores
// them), in English and in French: the field is not computed, and the
// notices of the results page and of the PV fields page name the two values
// the designer types in the module's editor, never the surface the editor
// computes from them. The dimensions given again, the notices go.

#include "ProjectScreenTestSupport.h"

#include "app/project/C_PVFieldsGroupIhm.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "support/EnglishAfterwards.h"

#include <string>

namespace
{
using ModuleDimensionsNotice = ProjectScreenTest::Fixture;

TEST_F(ModuleDimensionsNotice, TheNoticesNameTheWidthAndTheHeightNotGiven)
{
    const TestSupport::EnglishAfterwards back;
    // The words around the module's name, Windows-1252.
    const struct
    {
        const char* language;
        std::string before, after;
    } languages[] = {
        {"English", "The module \"",
         "\" of the field \"Pan sud\" does not give its values \"Width (mm)\" and \"Height (mm)\": the field is "
         "not computed, and neither are the figures of the installation. Give them in the module's editor, or "
         "choose another module."},
        {"Francais", "Le module \xAB\xA0",
         "\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas ses valeurs \xAB\xA0Largeur (mm)\xA0\xBB et \xAB\xA0Hauteur (mm)\xA0"
         "\xBB\xA0: le champ n'est pas calcul\xE9, ni les chiffres de l'installation. Donnez-les dans l'\xE9"
         "diteur du module, ou choisissez un autre module."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        C_PVProjectIhm& screen = openProject();
        C_PVField& field = screen.project().getPVFields().getField(0);
        const std::string words = l.before + field.getPVModule().getName() + l.after;
        const double width = field.getPVModule().getWidth();
        const double height = field.getPVModule().getHeight();
        C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
        fields.fieldsList().select(1);
        fields.fieldsList().do_callback();

        field.getPVModule().setWidth(-1.0);
        field.getPVModule().setHeight(-1.0);
        screen.recompute();
        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        EXPECT_TRUE(results.stationSeasonsNotice().visible());
        EXPECT_EQ(results.stationSeasonsNotice().getLabel(), words);
        EXPECT_TRUE(fields.stationSeasonsNotice().visible());
        EXPECT_EQ(fields.stationSeasonsNotice().getLabel(), words);
        EXPECT_EQ(results.yearACProductionOutput().getText(), "");
        const std::string suffix = std::string(l.language) == "English" ? "" : "-fr";
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot("module-dimensions-not-given-results" + suffix);
        screen.m_Tabs->value(screen.m_PVFieldsPage);
        screenshot("module-dimensions-not-given-fields-page" + suffix);

        field.getPVModule().setWidth(width);
        field.getPVModule().setHeight(height);
        screen.recompute();
        EXPECT_FALSE(results.stationSeasonsNotice().visible());
        EXPECT_NE(results.yearACProductionOutput().getText(), "");
    }
}
} // namespace
