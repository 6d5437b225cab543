// The stacked monthly histogram: direct below, diffuse above, totals under the
// bars, tooltips, on the shared axis over the totals.
#include <gtest/gtest.h>

#include "screens/results/charts/C_StackedYearHistogramWidget.h"

#include "ChartTestSupport.h"
#include "RecordingChartPainter.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <limits>

namespace
{
// The chart's corner inside the window. The plot starts 30 pixels in from it on both axes, which
// leaves a margin for the axis labels at the left and the title above. Expected coordinates are
// built from these constants, so a changed margin shows up in many tests at once.
const int X = 10;
const int Y = 10;
const int PLOT_X = X + 30;
const int PLOT_Y = Y + 30;

// Direct and diffuse monthly irradiation of a site near Lyon, kWh/m2.
std::vector<double> direct()
{
    // Together with diffuse() these give totals that peak in July, 139.7 + 64.5 = 204.2, the
    // figure that sets the axis in the drawing and not-finite tests.
    return {22.4, 38.1, 69.5, 92.3, 111.8, 126.4, 139.7, 120.6, 85.2, 50.3, 25.8, 17.9};
}
std::vector<double> diffuse()
{
    return {19.8, 27.6, 43.1, 55.0, 66.2, 68.9, 64.5, 57.8, 44.9, 33.2, 21.4, 16.7};
}

// Reaches the parts of the chart by child index: the plot is 0, the title 1, then each month adds
// its total box, lower bar and upper bar in that order. The casts are unchecked, so inserting or
// reordering children in the widget makes these accessors return the wrong box rather than fail to
// compile.
class StackedHistogram : public ChartTest::ChartFixture<C_StackedYearHistogramWidget>
{
protected:
    StackedHistogram() : ChartFixture(390, 357, "Stacked histogram") {}
    Widget<Fl_Box>& total(int i) { return static_cast<Widget<Fl_Box>&>(*m_Chart->child(2 + 3 * i)); }
    Widget<Fl_Box>& lower(int i) { return static_cast<Widget<Fl_Box>&>(*m_Chart->child(3 + 3 * i)); }
    Widget<Fl_Box>& upper(int i) { return static_cast<Widget<Fl_Box>&>(*m_Chart->child(4 + 3 * i)); }
};

TEST_F(StackedHistogram, BuildsItsLayout)
{
    EXPECT_EQ(370, m_Chart->w());
    EXPECT_EQ(337, m_Chart->h());
    EXPECT_EQ(FL_THIN_DOWN_BOX, m_Chart->box());
    EXPECT_EQ(FL_NO_LABEL, m_Chart->labeltype());
    // Plot and title, then three boxes for each of twelve months: 2 + 36 = 38. It is an ASSERT
    // because the indexed accessors below would reach past the last child if the count were
    // smaller.
    ASSERT_EQ(38, m_Chart->children());
    EXPECT_EQ(PLOT_X, plot().x());
    EXPECT_EQ(PLOT_Y, plot().y());
    EXPECT_EQ(336, plot().w());
    EXPECT_EQ(282, plot().h());
    Fl_Widget& title = *m_Chart->child(1);
    EXPECT_EQ(PLOT_X + 2, title.x());
    EXPECT_EQ(PLOT_Y - 27, title.y());
    // Twelve columns of 28 pixels fill the 336 of the plot exactly, and a bar of 24 keeps 2 pixels
    // free on either side. Before any values arrive the two bars are placeholders of 25 pixels,
    // one under the other at the top of the column.
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(PLOT_X + 28 * i, total(i).x());
        EXPECT_EQ(Y + 313, total(i).y());
        EXPECT_EQ(FL_THIN_DOWN_BOX, total(i).box());
        EXPECT_EQ(9, total(i).labelsize());
        EXPECT_EQ("0.000", total(i).getLabel());
        EXPECT_EQ(PLOT_X + 28 * i + 2, lower(i).x());
        EXPECT_EQ(PLOT_Y, lower(i).y());
        EXPECT_EQ(24, lower(i).w());
        EXPECT_EQ(25, lower(i).h());
        EXPECT_EQ(95u, lower(i).color());
        EXPECT_EQ(PLOT_Y + 25, upper(i).y());
        EXPECT_EQ(216u, upper(i).color());
    }
}

TEST_F(StackedHistogram, StacksTheUpperPartOnTheLowerOne)
{
    // The data holds one zero in each series and a value that needs rounding. The smallest total
    // is 12.6 + 20 = 32.6 in November, the largest 120 + 60 = 180 in June.
    std::vector<double> L{40, 30, 60, 90, 110, 120, 0, 100, 80, 50, 12.6, 20};
    std::vector<double> U{25, 10, 40, 50, 60, 60, 60, 0, 40, 30, 20, 15};
    m_Chart->setValues(L, U);
    const std::vector<double> scale = m_Chart->computeAxisScale();
    EXPECT_EQ((std::vector<double>{50, 0, 250}), scale); // totals 32.6 to 180
    const int zero = ChartTest::row(0, scale, plot());
    // Both ends of a bar are inclusive, hence the + 1 in each height. The upper bar runs from the
    // row of the total down to the row of the lower value, so the two bars share that one row.
    for (int i = 0; i < 12; ++i)
    {
        const int yL = ChartTest::row(L[i], scale, plot());
        const int yT = ChartTest::row(L[i] + U[i], scale, plot());
        EXPECT_EQ(yL, lower(i).y()) << i;
        EXPECT_EQ(zero + 1 - yL, lower(i).h()) << i;
        EXPECT_EQ(yT, upper(i).y()) << i;
        EXPECT_EQ(yL - yT + 1, upper(i).h()) << i;
        EXPECT_EQ(PLOT_X + 2 + 28 * i, upper(i).x());
    }
    EXPECT_EQ(1, lower(6).h()); // L = 0: one pixel on the zero row
    EXPECT_EQ(zero, lower(6).y());
    EXPECT_EQ(1, upper(7).h()); // U = 0: one pixel on the row of the lower value
    EXPECT_EQ(lower(7).y(), upper(7).y());

    // Totals are padded with blanks on the left to four characters, so 65 gets two. The tooltips
    // carry the unpadded figure.
    EXPECT_EQ("  65", total(0).getLabel());
    const std::string january = m_Chart->getString("LABEL_JANUARY");
    EXPECT_EQ(m_Chart->getString("LABEL_DIRECT") + january + ": 40 kWh", lower(0).getTooltip());
    EXPECT_EQ(m_Chart->getString("LABEL_DIFFU") + january + ": 25 kWh", upper(0).getTooltip());
    EXPECT_EQ(m_Chart->getString("LABEL_GLOBAL") + january + ": 65 kWh", total(0).getTooltip());
    // The last eight characters are compared, which leaves out the name and month. 12.6 becomes
    // 13, so this chart rounds its figures to the nearest whole number.
    const std::string& lowerTip = lower(10).getTooltip();
    EXPECT_EQ(": 13 kWh", lowerTip.substr(lowerTip.size() - 8));
    EXPECT_EQ(L, m_Chart->getLowerValues());
    EXPECT_EQ(U, m_Chart->getUpperValues());
    EXPECT_EQ(L[3] + U[3], m_Chart->getTotalValues()[3]);
}

TEST_F(StackedHistogram, NegativeValuesGiveBarsBetweenTheirRowsNeverNegativeHeights)
{
    std::vector<double> L(12, 50.0);
    std::vector<double> U(12, 20.0);
    // January becomes -30 + 20 = -10 and February 50 - 40 = 10, while the other months stay at 70.
    // The axis is taken from the totals, so -10 and not -30 decides how far it reaches below zero.
    L[0] = -30.0;
    U[1] = -40.0;
    m_Chart->setValues(L, U);
    const std::vector<double> scale = m_Chart->computeAxisScale();
    // Totals from -10 to 70: a step of 5 gives 18 steps, 10 gives 10.
    EXPECT_EQ((std::vector<double>{10, -20, 80}), scale);
    const int zero = ChartTest::row(0, scale, plot());
    // A negative lower value starts its bar on the zero row and extends it downwards, so y is the
    // zero row and the height is counted from there.
    EXPECT_EQ(zero, lower(0).y());
    EXPECT_EQ(ChartTest::row(-30.0, scale, plot()) - zero + 1, lower(0).h());
    EXPECT_EQ(ChartTest::row(-10.0, scale, plot()), upper(0).y()); // from the total up to the lower value
    EXPECT_EQ(ChartTest::row(50.0, scale, plot()), upper(1).y()); // a negative upper part hangs from the lower value
    EXPECT_EQ(ChartTest::row(10.0, scale, plot()) - ChartTest::row(50.0, scale, plot()) + 1, upper(1).h());
    // Subtracting rows in a fixed order would give a negative height as soon as a value changes
    // sign. The bar has to take the higher of its two rows as its top, whatever the signs.
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_GE(lower(i).h(), 1);
        EXPECT_GE(upper(i).h(), 1);
    }
}

TEST_F(StackedHistogram, LargeTotalsAreWrittenInFull)
{
    std::vector<double> L(12, 100.0);
    L[4] = 12000.0;
    m_Chart->setValues(L, std::vector<double>(12, 345.0));
    // Four characters is a minimum width and not a limit: 12000 + 345 gives five figures without a
    // cut, and 100 + 345 gets one blank in front.
    EXPECT_EQ("12345", total(4).getLabel());
    EXPECT_EQ(" 445", total(0).getLabel());
}

TEST_F(StackedHistogram, ALanguageChangeRebuildsTheTooltips)
{
    m_Chart->setValues(direct(), diffuse());
    const std::string english = lower(1).getTooltip();
    {
        // The language holds for this block and goes back when the object leaves scope. The
        // tooltips must follow both switches without another setValues(), so the chart has to
        // build them from the values it stores.
        ChartTest::Language french("Francais");
        EXPECT_NE(english, lower(1).getTooltip());
        EXPECT_EQ(m_Chart->getString("LABEL_DIRECT") + m_Chart->getString("LABEL_FEBRUARY") + ": 38 kWh",
                  lower(1).getTooltip());
        EXPECT_STREQ("Rayonnement direct, F\xC3\xA9vrier: 38 kWh", lower(1).tooltip()); // UTF-8 for FLTK
    }
    EXPECT_EQ(english, lower(1).getTooltip());
}

TEST_F(StackedHistogram, ValuesThatAreNotFiniteShowNeitherBarNorFigure)
{
    std::vector<double> L = direct();
    std::vector<double> U = diffuse();
    // March loses its lower value and June its upper one. The two cases differ, because the upper
    // bar stands on the lower one.
    L[2] = std::numeric_limits<double>::quiet_NaN();
    U[5] = std::numeric_limits<double>::infinity();
    m_Chart->setValues(L, U);
    // Without a lower value there is no row for the upper bar to start from, so both bars of March
    // disappear although its diffuse value is finite. In June the direct bar stays. Neither month
    // has a total to write.
    EXPECT_FALSE(lower(2).visible());
    EXPECT_FALSE(upper(2).visible());
    EXPECT_EQ("", total(2).getLabel());
    EXPECT_TRUE(lower(5).visible());
    EXPECT_FALSE(upper(5).visible());
    EXPECT_EQ("", total(5).getLabel());
    // The colon, figure and unit are dropped along with the value; only the name and the month
    // remain.
    EXPECT_EQ(m_Chart->getString("LABEL_DIRECT") + m_Chart->getString("LABEL_MARCH"), lower(2).getTooltip());
    EXPECT_EQ((std::vector<double>{50, 0, 300}), m_Chart->computeAxisScale()); // 204.2 in July
}

TEST_F(StackedHistogram, DrawsTheGridOverTheBars)
{
    draw();
    // With no values set the axis is {10, 0, 20}. Its top end gets no label, so only 10 and 0 are
    // written.
    EXPECT_EQ((std::vector<std::string>{"10", "0"}), m_Painter.texts());
    // The numbers are x, y, width, height and alignment. A cell of 13 pixels that starts 6 above
    // the grid row is centred on it, and 27 of the 30 margin pixels leave a gap of 3 before the
    // plot.
    EXPECT_EQ((std::vector<int>{X, PLOT_Y + 141 - 6, 27, 13, FL_ALIGN_RIGHT}), m_Painter.of("cell").at(0).numbers);

    m_Chart->setValues(direct(), diffuse());
    draw();
    // The axis is {50, 0, 300} here, and again the top end, 300, has no label. The exact list also
    // shows that a new draw() does not add to the texts of the previous one.
    EXPECT_EQ((std::vector<std::string>{"250", "200", "150", "100", "50", "0"}), m_Painter.texts());
    EXPECT_TRUE(m_Painter.of("polyline").empty()); // no month lines, no curves
}

TEST_F(StackedHistogram, Screenshot)
{
    m_Chart->setTitle("Direct and diffuse irradiation (kWh/m\xB2)");
    m_Chart->setValues(direct(), diffuse());
    draw();
    TestSupport::writeScreenshot(m_Window, "stacked_year_histogram");
}
} // namespace
