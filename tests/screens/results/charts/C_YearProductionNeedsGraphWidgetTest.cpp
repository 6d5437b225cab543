// The results page's monthly production and needs chart: layout, bars on the
// shared axis, tooltips, grid, texts in both languages.
#include <gtest/gtest.h>

#include "screens/results/charts/C_YearProductionNeedsGraphWidget.h"

#include "ChartTestSupport.h"
#include "RecordingChartPainter.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <limits>

namespace
{
// Unlike a chart at equal offsets, x and y differ here, so an exchange of the two in the layout
// would be noticed.
const int X = 20;
const int Y = 30;
// Keys indexed by month from 0. The tooltips use these names with the 2, the boxes under the bars
// the keys without it.
const char* const LONG_MONTHS[] = {"LABEL_JANUARY2", "LABEL_FEBRUARY2", "LABEL_MARCH2",     "LABEL_APRIL2",
                                   "LABEL_MAY2",     "LABEL_JUNE2",     "LABEL_JULY2",      "LABEL_AUGUST2",
                                   "LABEL_SEPTEMBER2", "LABEL_OCTOBER2", "LABEL_NOVEMBER2", "LABEL_DECEMBER2"};

// Has its own window and shows it only in tests that draw, so most of them check child widgets
// without a visible window. The setters place the bars and write the tooltips at once, and the
// tests read both back from the children.
class YearProductionNeedsChart : public ::testing::Test
{
protected:
    YearProductionNeedsChart() : m_Window(0, 0, 530, 410, "Monthly production and needs")
    {
        // Constructing the window makes it the current group, so the chart becomes its child, and
        // end() closes the group. The window deletes its children when it is destroyed, which is
        // why the chart is never deleted here.
        m_Chart = new C_YearProductionNeedsGraphWidget(X, Y);
        m_Window.end();
    }
    // Child order: the plot, then month box, production bar and needs bar for each month, then the
    // two legend boxes at 37 and 38. The numbers have to follow any change in the widget's
    // construction order.
    Fl_Widget& plot() { return *m_Chart->child(0); }
    Fl_Widget& monthBox(int k) { return *m_Chart->child(1 + 3 * k); }
    Fl_Widget& productionBar(int k) { return *m_Chart->child(2 + 3 * k); }
    Fl_Widget& needsBar(int k) { return *m_Chart->child(3 + 3 * k); }

    Fl_Window m_Window;
    C_YearProductionNeedsGraphWidget* m_Chart;
};

TEST_F(YearProductionNeedsChart, BuildsItsLayout)
{
    EXPECT_EQ(490, m_Chart->w());
    EXPECT_EQ(360, m_Chart->h());
    EXPECT_EQ(FL_ENGRAVED_FRAME, m_Chart->box());
    EXPECT_EQ(5, static_cast<int>(m_Chart->align())); // title above, at the left
    // One plot, 36 month parts and two legends. The ASSERT stops the test before the indexed
    // access below could run past the end.
    ASSERT_EQ(39, m_Chart->children());
    EXPECT_EQ(X + 45, plot().x());
    EXPECT_EQ(Y + 25, plot().y());
    EXPECT_EQ(336, plot().w());
    EXPECT_EQ(282, plot().h());
    EXPECT_EQ(FL_BORDER_BOX, plot().box());
    EXPECT_EQ(255u, plot().color());
    for (int k = 0; k < 12; ++k)
    {
        EXPECT_EQ(X + 45 + 28 * k, monthBox(k).x());
        EXPECT_EQ(Y + 312, monthBox(k).y());
        EXPECT_EQ(28, monthBox(k).w());
        EXPECT_EQ(20, monthBox(k).h());
        EXPECT_EQ(9, monthBox(k).labelsize());
        EXPECT_EQ(88u, productionBar(k).color());
        EXPECT_EQ(152u, needsBar(k).color());
        // Until the first series arrives, the bars stand at the top of their column.
        EXPECT_EQ(X + 47 + 28 * k, productionBar(k).x());
        EXPECT_EQ(Y + 25, productionBar(k).y());
        EXPECT_EQ(24, productionBar(k).w());
        EXPECT_EQ(25, productionBar(k).h());
    }
    Fl_Widget& needsLegend = *m_Chart->child(37);
    Fl_Widget& productionLegend = *m_Chart->child(38);
    EXPECT_EQ(X + 390, needsLegend.x());
    EXPECT_EQ(Y + 25, needsLegend.y());
    EXPECT_EQ(15, needsLegend.w());
    EXPECT_EQ(152u, needsLegend.color());
    EXPECT_EQ(FL_ALIGN_RIGHT, needsLegend.align());
    EXPECT_EQ(Y + 50, productionLegend.y());
    EXPECT_EQ(88u, productionLegend.color());
    EXPECT_EQ(m_Chart->getString("LABEL_TITLE"), m_Chart->getLabel());
    EXPECT_EQ(m_Chart->getString("LABEL_NEEDS"), static_cast<Widget<Fl_Box>&>(needsLegend).getLabel());
    EXPECT_EQ(m_Chart->getString("LABEL_MARCH"), static_cast<Widget<Fl_Box>&>(monthBox(2)).getLabel());
}

TEST_F(YearProductionNeedsChart, ProductionAloneScalesTheAxisAndPlacesEveryBar)
{
    // January is zero and July has the peak of 4500, so one series covers the one-pixel bar as
    // well as the tallest one.
    std::vector<double> production{0, 300, 900, 1500, 2400, 3300, 4500, 4100, 2800, 1200, 400, 100};
    m_Chart->setProduction(production);
    const std::vector<double> scale = m_Chart->computeAxisScale();
    // 250 would give 19 steps, more than the 15 rows of the plot; from 0, nothing being negative.
    EXPECT_EQ((std::vector<double>{500, 0, 5000}), scale);
    const int zero = ChartTest::row(0, scale, plot());
    // valueToY() takes the value and the two ends of the axis. It has to agree with the row used
    // by the tests, and the zero of an axis from 0 is the last row inside the plot, hence the - 1
    // below.
    EXPECT_EQ(zero, m_Chart->valueToY(0, 0, 5000));
    EXPECT_EQ(plot().y() + plot().h() - 1, zero);
    for (int k = 0; k < 12; ++k)
    {
        const int top = ChartTest::row(production[k], scale, plot());
        EXPECT_EQ(X + 47 + 28 * k, productionBar(k).x());
        EXPECT_EQ(top, productionBar(k).y()) << k;
        EXPECT_EQ(12, productionBar(k).w());
        EXPECT_EQ(zero + 1 - top, productionBar(k).h()) << k;
        // The needs, still zero, are one pixel on the zero row.
        EXPECT_EQ(X + 58 + 28 * k, needsBar(k).x());
        EXPECT_EQ(zero, needsBar(k).y());
        EXPECT_EQ(1, needsBar(k).h());
    }
}

TEST_F(YearProductionNeedsChart, LargerNeedsRaiseTheAxisForBothSeries)
{
    std::vector<double> production(12, 1000.0);
    m_Chart->setProduction(production);
    // The height on the axis of production alone. It must be read before setNeeds(), which moves
    // the production bars as well.
    const int before = productionBar(0).h();
    m_Chart->setNeeds(std::vector<double>(12, 4000.0));
    const std::vector<double> scale = m_Chart->computeAxisScale();
    EXPECT_EQ((std::vector<double>{500, 0, 4500}), scale); // 250 would give 17 steps
    // The axis covers the larger of both series: 4000 raises the top to 4500, so 1000 now fills
    // less than a quarter of the height. A setter that placed only its own bars would leave the
    // production at the old scale.
    EXPECT_LT(productionBar(0).h(), before);
    EXPECT_EQ(ChartTest::row(1000.0, scale, plot()), productionBar(5).y());
    EXPECT_EQ(ChartTest::row(4000.0, scale, plot()), needsBar(5).y());
    EXPECT_EQ(production, m_Chart->getProduction()); // each setter replaces one series
}

TEST_F(YearProductionNeedsChart, TooltipsGiveTheMonthAndTheTruncatedValue)
{
    std::vector<double> production(12, 0.0);
    // Both figures lose their decimals towards zero: 1234.9 gives 1234 where rounding would give
    // 1235, and -12.7 gives -12.
    production[0] = 1234.9;
    production[6] = -12.7;
    m_Chart->setProduction(production);
    std::vector<double> needs(12, 500.0);
    m_Chart->setNeeds(needs);
    const std::string unit = m_Chart->getString("LABEL_UNIT");
    const std::string productionText = m_Chart->getString("LABEL_PRODUCTION");
    // The parts are joined without anything between them, so blanks and colons belong to the
    // translated strings.
    EXPECT_EQ(productionText + m_Chart->getString("LABEL_JANUARY2") + "1234" + unit,
              static_cast<Widget<Fl_Box>&>(productionBar(0)).getTooltip());
    EXPECT_EQ(productionText + m_Chart->getString("LABEL_JULY2") + "-12" + unit,
              static_cast<Widget<Fl_Box>&>(productionBar(6)).getTooltip());
    EXPECT_EQ(m_Chart->getString("LABEL_NEEDS") + m_Chart->getString("LABEL_DECEMBER2") + "500" + unit,
              static_cast<Widget<Fl_Box>&>(needsBar(11)).getTooltip());
}

TEST_F(YearProductionNeedsChart, ALanguageChangeRebuildsTheTextsFromTheStoredValues)
{
    std::vector<double> production(12, 250.0);
    m_Chart->setProduction(production);
    const std::string english = static_cast<Widget<Fl_Box>&>(productionBar(1)).getTooltip();
    {
        // The French texts hold until the end of the block. Title, tooltips and month names must
        // change without a new call to setProduction(), and the tooltip must still show the stored
        // 250.
        ChartTest::Language french("Francais");
        const std::string tooltip = static_cast<Widget<Fl_Box>&>(productionBar(1)).getTooltip();
        EXPECT_NE(english, tooltip);
        EXPECT_EQ(m_Chart->getString("LABEL_PRODUCTION") + m_Chart->getString(LONG_MONTHS[1]) + "250" +
                      m_Chart->getString("LABEL_UNIT"),
                  tooltip);
        EXPECT_EQ(m_Chart->getString("LABEL_TITLE"), m_Chart->getLabel());
        // February in French holds an e acute: FLTK gets it in UTF-8.
        EXPECT_STREQ("F\xC3\xA9v", monthBox(1).label());
    }
    // Back in English the text must be identical, so nothing of the French one may remain.
    EXPECT_EQ(english, static_cast<Widget<Fl_Box>&>(productionBar(1)).getTooltip());
}

TEST_F(YearProductionNeedsChart, ValuesThatAreNotFiniteShowNoBarAndNoFigure)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One month for each kind of value that cannot be placed: NaN, plus and minus infinity. 3e9 is
    // finite but larger than a 32-bit integer, whose limit is 2147483647.
    std::vector<double> production{100, nan, 300, inf, 200, -inf, 150, 3e9, 100, 100, 100, 100};
    m_Chart->setProduction(production);
    EXPECT_TRUE(productionBar(0).visible());
    EXPECT_FALSE(productionBar(1).visible());
    EXPECT_FALSE(productionBar(3).visible());
    EXPECT_FALSE(productionBar(5).visible());
    const std::string tooltip = static_cast<Widget<Fl_Box>&>(productionBar(1)).getTooltip();
    // The figure is left out and the rest of the text stays, which gives the production, month and
    // unit strings in a row.
    EXPECT_EQ(std::string::npos, tooltip.find("nan"));
    EXPECT_EQ(m_Chart->getString("LABEL_PRODUCTION") + m_Chart->getString("LABEL_FEBRUARY2") +
                  m_Chart->getString("LABEL_UNIT"),
              tooltip);
    // 3e9 does not fit the integer of the tooltip: no figure, but its bar shows.
    EXPECT_TRUE(productionBar(7).visible());
    EXPECT_EQ(m_Chart->getString("LABEL_PRODUCTION") + m_Chart->getString("LABEL_AUGUST2") +
                  m_Chart->getString("LABEL_UNIT"),
              static_cast<Widget<Fl_Box>&>(productionBar(7)).getTooltip());
    // The axis takes the finite values only.
    EXPECT_EQ((std::vector<double>{0.25e9, 0, 3.25e9}), m_Chart->computeAxisScale());

    // A short series: the missing months show no bar.
    m_Chart->setNeeds(std::vector<double>{10, 20});
    EXPECT_TRUE(needsBar(1).visible());
    EXPECT_FALSE(needsBar(2).visible());
    EXPECT_FALSE(needsBar(11).visible());
}

TEST_F(YearProductionNeedsChart, ANegativeValueHangsItsBarBelowTheZeroRow)
{
    std::vector<double> needs(12, 300.0);
    // The production is still all zero, so the axis follows the needs: -100 goes one step down to
    // -150 and 300 one step up to 350.
    needs[3] = -100.0;
    m_Chart->setNeeds(needs);
    const std::vector<double> scale = m_Chart->computeAxisScale();
    EXPECT_EQ((std::vector<double>{50, -150, 350}), scale); // 25 would give 18 steps
    const int zero = ChartTest::row(0, scale, plot());
    const int bottom = ChartTest::row(-100.0, scale, plot());
    // A bar below zero starts on the zero row. With 281 intervals for 500 units, -100 ends about
    // 56 rows lower, which gives a height of some 57 pixels with both end rows counted.
    EXPECT_EQ(zero, needsBar(3).y());
    EXPECT_EQ(bottom - zero + 1, needsBar(3).h());
    EXPECT_GT(needsBar(3).h(), 1);
}

TEST_F(YearProductionNeedsChart, ValuesBeyondWhatTheAxisCanHoldDrawNoGrid)
{
    std::vector<double> production(12, 0.0);
    // The largest double leaves no room for a further step above it, since that sum would
    // overflow. The chart then has no axis to draw but must still place its bars.
    production[5] = std::numeric_limits<double>::max();
    m_Chart->setProduction(production);
    FltkTest::showAndWait(m_Window);
    // Created after the window is shown, so it records only what the redraw() below causes.
    // settle() must come before the checks, because redraw() merely marks the window and the
    // drawing follows in the event loop.
    RecordingChartPainter painter;
    m_Window.redraw();
    FltkTest::settle();
    EXPECT_TRUE(painter.of("line").empty());
    EXPECT_TRUE(painter.texts().empty());
    for (int k = 0; k < 12; ++k)
    {
        // Bar coordinates stay bounded even without an axis. Within 30000 pixels of the plot they
        // still fit a signed 16-bit coordinate, which ends at 32767.
        EXPECT_GE(productionBar(k).y(), plot().y() - 30000);
        EXPECT_LE(productionBar(k).y() + productionBar(k).h(), plot().y() + plot().h() + 30000);
    }
    m_Window.hide();
}

TEST_F(YearProductionNeedsChart, ANewChartDrawsTheAllZeroGrid)
{
    FltkTest::showAndWait(m_Window);
    RecordingChartPainter painter;
    m_Window.redraw();
    // The recording must hold one complete drawing before it is read, and the counts of lines and
    // cells below are exact.
    FltkTest::settle();
    // The axis {10, 0, 20}: one grid line, the 0 on the bottom row, 14 rows per unit.
    EXPECT_EQ((std::vector<std::string>{"10", "0"}), painter.texts());
    const auto lines = painter.of("line");
    ASSERT_EQ(1u, lines.size());
    const int bottom = plot().y() + 281;
    EXPECT_EQ((std::vector<int>{X + 45, bottom - 140, X + 45 + 336, bottom - 140}), lines[0].numbers);
    const auto cells = painter.of("cell");
    ASSERT_EQ(2u, cells.size());
    // The left margin is 45 here, so the label cells are 42 wide and end 3 pixels before the plot.
    // They start 6 above their row and are 13 high, which centres them on it.
    EXPECT_EQ((std::vector<int>{X, bottom - 140 - 6, 42, 13, FL_ALIGN_RIGHT}), cells[0].numbers);
    EXPECT_EQ((std::vector<int>{X, bottom - 6, 42, 13, FL_ALIGN_RIGHT}), cells[1].numbers);
    m_Window.hide();
}

TEST_F(YearProductionNeedsChart, Screenshot)
{
    m_Chart->setProduction(ChartTest::yearProduction());
    m_Chart->setNeeds(ChartTest::yearNeeds());
    // The series are set before the window appears, so its first drawing already shows the bars.
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "year_production_needs_chart");
    {
        ChartTest::Language french("Francais");
        // The texts change with the language, but the window still shows the English ones until it
        // is drawn again.
        m_Window.redraw();
        TestSupport::writeScreenshot(m_Window, "year_production_needs_chart_fr");
    }
    m_Window.hide();
}
} // namespace
