// The shipped sample project's field in its editor and its site's far-horizon
// mask in the mask editor, in French as the user manual shows them: the
// editor holds the sample's counts and its layout draws the modules it counts;
// the mask editor lists the site's mask. The manual's "editeur-champ.png" and
// "masque.png" are these pictures (scripts/images/docs-pictures.sh).

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_MaskSceneEditorWidget.h"
#include "app/site/FarMaskDiagram.h"
#include "model/pv/FieldLayout.h"
#include "screens/results/widgets/C_PVFieldDesignerWidget.h"
#include "support/ProjectSamples.h"

namespace
{
class SampleEditorsPictures : public ProjectScreenTest::Fixture
{
protected:
    void SetUp() override
    {
        ProjectScreenTest::Fixture::SetUp();
        I_StringsLocalizer::setLanguage("Francais");
        const std::string file = ProjectTest::sampleProjectFile();
        ASSERT_FALSE(file.empty());
        m_Project.loadFromBinaryFile(file);
        TestSupport::recomputeProject(m_Project);
    }

    C_PVProject m_Project;
};

TEST_F(SampleEditorsPictures, FieldEditorHoldsTheSampleStringsAndDrawsItsModules)
{
    C_PVField& field = m_Project.getPVFields().getField(0);
    C_PVField2Ihm editor;
    editor.setObject(&field);
    editor.setLabel(field.getName());
    FltkTest::showAndWait(editor);

    editor.tabs().value(&editor.basicPage());
    FltkTest::settle();
    EXPECT_EQ(6.0, editor.serialModulesInput().value());
    EXPECT_EQ(2.0, editor.parallelModulesInput().value());
    EXPECT_EQ(1.0, editor.invertersSlider().value());
    TestSupport::writeScreenshot(editor, "sample-field-editor-fr");

    // The layout page: the roof holds the twelve modules, two rows of six.
    editor.tabs().value(&editor.layoutPage());
    editor.tabs().do_callback();
    FltkTest::settle();
    EXPECT_EQ(6u, editor.designer().mockup().getColumnsCount());
    EXPECT_EQ(2u, editor.designer().mockup().getRowsCount());
    EXPECT_EQ(" 12", editor.designer().modulesCountOutput().getText());
    EXPECT_EQ(6, field.getSerialModulesCount());
    EXPECT_EQ(2, field.getParallelModulesCount());
    EXPECT_TRUE(FieldLayout::countsAgree(field));
    TestSupport::writeScreenshot(editor, "sample-field-layout-fr");
    editor.hide();
}

TEST_F(SampleEditorsPictures, MaskEditorListsTheSampleSitesMask)
{
    Fl_Double_Window window(C_BasicMaskEditorIhm::EDITOR_WIDTH, C_BasicMaskEditorIhm::EDITOR_HEIGHT);
    C_BasicMaskEditorIhm* editor = new C_BasicMaskEditorIhm();
    window.end();
    C_PVSite& site = m_Project.getPVSite();
    editor->setSite(&site);
    editor->setMaskData(site.getMaskData());
    FltkTest::showAndWait(window);
    FltkTest::settle();
    // The site's points and the editor's boundary points.
    std::map<double, double> listed = site.getMaskData();
    FarMaskDiagram::ensureBoundaryPoints(listed);
    EXPECT_GE(site.getMaskData().size(), 8u);
    EXPECT_EQ(static_cast<int>(listed.size()), editor->getPointList()->size());
    TestSupport::writeScreenshot(window, "sample-mask-editor-fr");
    editor->getNearMaskEditor()->hide();
    window.hide();
}
} // namespace
