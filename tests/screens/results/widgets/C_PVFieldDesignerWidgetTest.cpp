// The field layout designer: inputs written into the field, counts derived
// from the grid and the wiring direction, the owner told once per count
// change, dimensions sized back from the counts; degenerate layouts give 0.
#include <gtest/gtest.h>

#include "screens/results/widgets/C_PVFieldDesignerWidget.h"

#include "catalogue/ValueFields.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "model/pv/C_PVField.h"
#include "support/EnglishAfterwards.h"
#include "support/LabelFit.h"
#include "support/Screenshot.h"
#include "support/TableBounds.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <string>

namespace
{
void countCall(Fl_Widget*, void* data)
{
    ++*static_cast<int*>(data);
}

class Designer : public ::testing::Test
{
protected:
    Designer() : m_Window(0, 0, 800, 525, "Field layout designer")
    {
        m_Designer = new C_PVFieldDesignerWidget(10, 10);
        m_Window.end();
        m_Designer->callback(&countCall, &m_Notified);
        m_Field.getPVModule().setWidth(1.0);
        m_Field.getPVModule().setHeight(1.6);
        m_Field.setFieldLength(10.0);
        m_Field.setFieldWidth(5.0);
        m_Field.setHorizontalModulesSpacing(0.0);
        m_Field.setVerticalModulesSpacing(0.0);
        m_Field.setIsLandscapeOriented(false);
        m_Field.setSerialWiringIsTowardWidth(true);
        m_Field.setSerialModulesCount(1);
        m_Field.setParallelModulesCount(1);
    }
    ~Designer() override { m_Window.hide(); }
    void change(Fl_Valuator& slider, double value)
    {
        slider.value(value);
        slider.do_callback();
    }

    Fl_Window m_Window;
    C_PVFieldDesignerWidget* m_Designer;
    C_PVField m_Field;
    int m_Notified = 0;
};

TEST_F(Designer, Layout)
{
    EXPECT_EQ(780, m_Designer->w());
    EXPECT_EQ(505, m_Designer->h());
    EXPECT_EQ(49u, m_Designer->color());
    EXPECT_EQ(260, m_Designer->mockup().x());
    EXPECT_EQ(60, m_Designer->mockup().y());
    EXPECT_EQ(20.0, m_Designer->lengthSlider().value());
    EXPECT_EQ(10.0, m_Designer->widthSlider().value());
    TestSupport::expectTableBounds(m_Designer->verticalSpacingSlider(), ValueFields::FIELD_ROWS_SPACING);
    TestSupport::expectTableBounds(m_Designer->horizontalSpacingSlider(), ValueFields::FIELD_MODULES_SPACING);
    EXPECT_EQ(FL_GREEN, m_Designer->lengthSlider().selection_color());
    EXPECT_FALSE(m_Designer->invertersCountOutput().visible());
    EXPECT_STREQ("Portrait", m_Designer->orientationChoice().text(0));
    EXPECT_STREQ("Landscape", m_Designer->orientationChoice().text(1));
}

TEST_F(Designer, BindingWritesTheGridCountsAndNotifiesWhenShown)
{
    FltkTest::showAndWait(m_Window);
    Fl::e_state = 0;
    m_Designer->setPVField(&m_Field);
    // wiring flag true: serial = columns along the length (6), parallel = rows (5)
    EXPECT_EQ(6, m_Field.getSerialModulesCount());
    EXPECT_EQ(5, m_Field.getParallelModulesCount());
    EXPECT_EQ(1, m_Notified);
    EXPECT_EQ(" 30", m_Designer->modulesCountOutput().getText());
    EXPECT_EQ(" 200", m_Designer->horizontalMarginOutput().getText());
    EXPECT_NEAR(0.2, m_Field.getHorizontalHalfMargin(), 1e-12);
    // The wiring choice swaps the counts and notifies once more.
    m_Designer->wiringChoice().value(1);
    m_Designer->wiringChoice().do_callback();
    EXPECT_FALSE(m_Field.getSerialWiringIsTowardWidth());
    EXPECT_EQ(5, m_Field.getSerialModulesCount());
    EXPECT_EQ(6, m_Field.getParallelModulesCount());
    EXPECT_EQ(2, m_Notified);
    // A change that keeps the counts does not notify.
    change(m_Designer->lengthSlider(), 10.1);
    EXPECT_EQ(2, m_Notified);
}

TEST_F(Designer, DraggingChangesTheLayoutButNotTheCountsUntilRelease)
{
    FltkTest::showAndWait(m_Window);
    Fl::e_state = 0;
    m_Designer->setPVField(&m_Field);
    m_Notified = 0;
    Fl::e_state = FL_BUTTON1;
    change(m_Designer->lengthSlider(), 16.0);
    EXPECT_DOUBLE_EQ(16.0, m_Field.getFieldLength());
    EXPECT_EQ(6, m_Field.getSerialModulesCount());
    EXPECT_EQ(0, m_Notified);
    Fl::e_state = 0;
    m_Designer->lengthSlider().do_callback();
    EXPECT_EQ(10, m_Field.getSerialModulesCount()); // floor(16 / 1.6)
    EXPECT_EQ(1, m_Notified);
}

TEST_F(Designer, SpacingSliderIsInMillimetres)
{
    m_Designer->setPVField(&m_Field);
    change(m_Designer->horizontalSpacingSlider(), -200.0);
    EXPECT_DOUBLE_EQ(-0.2, m_Field.getHorizontalModulesSpacing());
}

TEST_F(Designer, FieldDimensionsFromCounts)
{
    m_Designer->setPVField(&m_Field);
    m_Field.setSerialModulesCount(10);
    m_Field.setParallelModulesCount(2);
    m_Field.setHorizontalModulesSpacing(0.02);
    m_Field.setVerticalModulesSpacing(0.02);
    m_Field.setHorizontalHalfMargin(0.1);
    m_Field.setVerticalHalfMargin(0.1);
    m_Notified = 0;
    m_Designer->computeFieldDimensions();
    EXPECT_NEAR(16.38, m_Field.getFieldLength(), 1e-9); // 2 x 0.1 + 1.62 x 10 - 0.02
    EXPECT_NEAR(2.22, m_Field.getFieldWidth(), 1e-9);   // 2 x 0.1 + 1.02 x 2 - 0.02
    EXPECT_EQ(10, m_Field.getSerialModulesCount());
    EXPECT_EQ(2, m_Field.getParallelModulesCount());
    EXPECT_EQ(0, m_Notified);
    EXPECT_EQ(10u, m_Designer->mockup().getColumnsCount());
    EXPECT_EQ(2u, m_Designer->mockup().getRowsCount());
}

// A layout that cannot place its module lays no grid: the field keeps the
// counts typed (one module here), never the 0 x 0 of a grid of nothing, and
// a module without sides is named by the notice over the mock-up.
TEST_F(Designer, DegenerateLayoutsWriteNoBogusCounts)
{
    FltkTest::showAndWait(m_Window);
    Fl::e_state = 0;
    m_Field.getPVModule().setWidth(0.0); // a new module with no size
    m_Field.getPVModule().setHeight(0.0);
    m_Designer->setPVField(&m_Field);
    EXPECT_EQ(1, m_Field.getSerialModulesCount());
    EXPECT_EQ(1, m_Field.getParallelModulesCount());
    EXPECT_EQ(" 1", m_Designer->modulesCountOutput().getText());
    EXPECT_TRUE(m_Designer->placementNotice().visible());
    m_Field.getPVModule().setWidth(0.15);
    m_Field.getPVModule().setHeight(0.15);
    change(m_Designer->horizontalSpacingSlider(), -150.0); // pitch 0
    change(m_Designer->verticalSpacingSlider(), -200.0);   // negative pitch
    EXPECT_FALSE(m_Designer->placementNotice().visible()) << "the module gives its sides";
    EXPECT_EQ(1, m_Field.getSerialModulesCount());
    EXPECT_EQ(1, m_Field.getParallelModulesCount());
    EXPECT_GE(m_Field.getHorizontalHalfMargin(), 0.0);
    EXPECT_GE(m_Field.getVerticalHalfMargin(), 0.0);
    m_Designer->redraw();
    FltkTest::settle(); // the drawing ends
}

TEST_F(Designer, InvertersCountWithAZeroPowerInverter)
{
    m_Designer->setPVField(&m_Field);
    m_Field.getInverter().setNominalPower(0.0);
    m_Designer->onComputeInvertersCount();
    EXPECT_EQ(0, m_Field.getInvertersCount());
}

// At the field editor's largest counts, 100,000 modules in series and
// 100,000 strings, every figure of the designer shows whole beside its label,
// in both languages: the counts, and the field's length and width, 100,000
// modules of 1 m side by side in a row (the series wired along the width),
// 100,000 rows of 1.6 m (and the margins the fit leaves).
TEST_F(Designer, TheLargestCountsShowWhole)
{
    const TestSupport::EnglishAfterwards back;
    FltkTest::showAndWait(m_Window);
    Fl::e_state = 0;
    m_Designer->setPVField(&m_Field);
    m_Field.setSerialModulesCount(100000);
    m_Field.setParallelModulesCount(100000);
    for (const char* language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        m_Designer->computeFieldDimensions();
        FltkTest::settle();
        EXPECT_EQ(" 100 000", m_Designer->serialCountOutput().getText());
        EXPECT_EQ(" 100 000", m_Designer->parallelCountOutput().getText());
        EXPECT_EQ(" 10 000 000 000", m_Designer->modulesCountOutput().getText());
        EXPECT_EQ(" 100 000.0", m_Designer->widthOutput().getText());
        EXPECT_EQ(m_Designer->lengthOutput().getText().rfind(" 160 000.", 0), 0u)
            << m_Designer->lengthOutput().getText();
        for (C_ValueOutputWidget* output :
             {&m_Designer->widthOutput(), &m_Designer->lengthOutput(), &m_Designer->modulesCountOutput(), &m_Designer->horizontalMarginOutput(),
              &m_Designer->verticalMarginOutput(), &m_Designer->parallelCountOutput(),
              &m_Designer->serialCountOutput()})
        {
            fl_font(output->textfont(), output->textsize());
            const int needed = static_cast<int>(fl_width(output->value()));
            const int room = output->w() - Fl::box_dw(output->box()) - 2;
            EXPECT_LE(needed, room) << output->label() << ": \"" << output->getText() << "\"";
        }
        EXPECT_EQ(TestSupport::describeMisfits("designer", TestSupport::findLabelMisfits(m_Window)), "");
        TestSupport::writeScreenshot(m_Window, std::string("PVFieldDesignerWidget-largest-counts-") + language);
    }
}

TEST_F(Designer, Screenshot)
{
    m_Field.setFieldLength(12.0);
    m_Field.setFieldWidth(6.5);
    m_Field.setHorizontalModulesSpacing(0.02);
    m_Field.setVerticalModulesSpacing(0.1);
    FltkTest::showAndWait(m_Window);
    Fl::e_state = 0;
    m_Designer->setPVField(&m_Field);
    FltkTest::settle();
    TestSupport::writeScreenshot(m_Window, "PVFieldDesignerWidget");
}
} // namespace
