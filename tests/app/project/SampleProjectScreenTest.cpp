// The shipped sample project opened on the project screen, in both languages:
// the results page shows the model's figures of the same file computed
// without any screen, and every page is pictured (the user manual and the
// README take their pictures from these).

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "support/ProjectSamples.h"

#include <boost/filesystem.hpp>

namespace
{
class SampleProjectScreen : public ProjectScreenTest::Fixture
{
};

TEST_F(SampleProjectScreen, EveryPageOfTheSampleProjectInBothLanguages)
{
    const std::string file = ProjectTest::sampleProjectFile();
    ASSERT_FALSE(file.empty());
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        C_PVProjectIhm& screen = openProject(file);

        C_PVProject reference;
        reference.loadFromBinaryFile(file);
        // The field inputs as the screen holds them (showing a field may set
        // its automatic ageing), computed without the screen.
        reference.getPVFields().getField(0) = screen.project().getPVFields().getField(0);
        TestSupport::recomputeProject(reference);
        ProjectScreenTest::expectResultsOf(reference, *screen.m_ResultsIhm, language);
        EXPECT_GT(reference.getPVFields().getYearACProduction(), 0.0);
        // A sound sample: its field is within every limit of its inverter.
        EXPECT_EQ(screen.m_ResultsIhm->inverterInputCurrentLight().getText(), "1 / 1");
        EXPECT_EQ(screen.m_ResultsIhm->inverterInputVoltageLight().getText(), "1 / 1");
        EXPECT_EQ(screen.m_ResultsIhm->inverterPowerRatioLight().getText(), "1 / 1");

        const std::string suffix = std::string(language) == "English" ? "" : "-fr";
        for (int page = 0; page < screen.m_Tabs->children(); ++page)
        {
            screen.m_Tabs->value(screen.m_Tabs->child(page));
            screenshot("sample-project-page-" + std::to_string(page + 1) + suffix);
        }
        m_Window.reset();
    }
}
} // namespace
