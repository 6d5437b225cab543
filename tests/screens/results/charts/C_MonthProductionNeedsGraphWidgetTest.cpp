// The hourly production and needs chart of one month: layout, bars on the
// shared axis, fixed scale, title and tooltips.
#include <gtest/gtest.h>

#include "screens/results/charts/C_MonthProductionNeedsGraphWidget.h"

#include "ChartTestSupport.h"
#include "RecordingChartPainter.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/EnglishAfterwards.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <limits>

namespace
{
// The origin is away from (0, 0) and differs in x and y, so an expected position such as X + 45
// fails if the chart ignores or swaps its arguments. FLTK counts a child's position from the
// window and not from its group, so each expected position below adds X or Y.
const int X = 60;
const int Y = 30;

// Fixture that puts one chart into a window that a test shows only when it needs real drawing.
// Most tests read the geometry, colour and tooltip of the child widgets directly, since the bars
// are widgets themselves.
class MonthProductionNeedsChart : public ::testing::Test
{
protected:
    MonthProductionNeedsChart() : m_Window(0, 0, 940, 400, "Hourly production and needs")
    {
        // The chart must be created between the window's constructor, which makes the window the
        // current FLTK group, and end(). It then becomes a child of the window, which deletes it,
        // so the fixture must not delete it as well.
        m_Chart = new C_MonthProductionNeedsGraphWidget(X, Y);
        m_Window.end();
    }
    Fl_Widget& plot() { return *m_Chart->child(0); }
    // Child 0 is the plot, then each hour adds three children in the order hour box, production
    // bar, needs bar. Hour 23 therefore has children 70, 71 and 72. The casts are unchecked, so a
    // change in the order of creation has to be followed here.
    Widget<Fl_Box>& hourBox(int h) { return static_cast<Widget<Fl_Box>&>(*m_Chart->child(1 + 3 * h)); }
    Widget<Fl_Box>& productionBar(int h) { return static_cast<Widget<Fl_Box>&>(*m_Chart->child(2 + 3 * h)); }
    Widget<Fl_Box>& needsBar(int h) { return static_cast<Widget<Fl_Box>&>(*m_Chart->child(3 + 3 * h)); }

    Fl_Window m_Window;
    C_MonthProductionNeedsGraphWidget* m_Chart;
};

// A sunny June day of a 3 kWp roof and a household's hourly needs, kW.
std::vector<double> juneProduction()
{
    // One value per hour, the index being the hour. The peak of 3.2 at hour 12 lies above the
    // largest need, 1.5 at hour 19, and so decides the automatic scale.
    return {0, 0, 0, 0, 0, 0.05, 0.31, 0.82, 1.43, 2.02, 2.51, 2.93, 3.2, 3.05, 2.71, 2.2, 1.62, 1.01, 0.45, 0.12, 0, 0, 0, 0};
}
std::vector<double> juneNeeds()
{
    return {0.42, 0.4, 0.4, 0.4, 0.41, 0.45, 0.9, 1.35, 1.1, 0.7, 0.62, 0.66, 1.05, 0.98, 0.6, 0.58, 0.65, 0.95,
            1.4,  1.5, 1.32, 1.1, 0.8, 0.55};
}

TEST_F(MonthProductionNeedsChart, BuildsItsLayout)
{
    EXPECT_EQ(866, m_Chart->w());
    EXPECT_EQ(360, m_Chart->h());
    EXPECT_EQ(5, static_cast<int>(m_Chart->align()));
    // The plot, three widgets for each of 24 hours and two legends make 75 children. This is an
    // ASSERT because the lines below index children up to 74, and a missing one would be read out
    // of bounds.
    ASSERT_EQ(1 + 3 * 24 + 2, m_Chart->children());
    EXPECT_EQ(X + 45, plot().x());
    EXPECT_EQ(Y + 25, plot().y());
    // 24 hours of 28 pixels each give 672, the same pitch that the hour boxes and bars are checked
    // with.
    EXPECT_EQ(672, plot().w());
    EXPECT_EQ(282, plot().h());
    EXPECT_EQ(255u, plot().color());
    for (int h = 0; h < 24; ++h)
    {
        EXPECT_EQ(X + 45 + 28 * h, hourBox(h).x());
        EXPECT_EQ(Y + 312, hourBox(h).y());
        EXPECT_EQ(9, hourBox(h).labelsize());
        EXPECT_EQ(16, static_cast<int>(hourBox(h).align()));
        EXPECT_EQ(88u, productionBar(h).color());
        EXPECT_EQ(152u, needsBar(h).color());
    }
    EXPECT_EQ("0h", hourBox(0).getLabel());
    EXPECT_EQ("23h", hourBox(23).getLabel());
    // The legends come after the last hour's bars, needs first, although production comes first
    // within an hour.
    Fl_Widget& needsLegend = *m_Chart->child(73);
    Fl_Widget& productionLegend = *m_Chart->child(74);
    EXPECT_EQ(X + 726, needsLegend.x());
    EXPECT_EQ(Y + 25, needsLegend.y());
    EXPECT_EQ(152u, needsLegend.color());
    EXPECT_EQ(X + 726, productionLegend.x());
    EXPECT_EQ(Y + 50, productionLegend.y());
    EXPECT_EQ(88u, productionLegend.color());
}

TEST_F(MonthProductionNeedsChart, AllZeroBarsAreOnePixelOnTheZeroRow)
{
    m_Chart->setProduction(std::vector<double>(24, 0.0));
    m_Chart->setNeeds(std::vector<double>(24, 0.0));
    // computeAxisScale() returns step, start and end in that order. Data that is all zero has no
    // span to divide, so a fixed axis from 0 to 20 in steps of 10 is expected.
    EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Chart->computeAxisScale()); // nothing negative: from 0
    const int zero = plot().y() + plot().h() - 1; // the bottom inner row
    for (int h = 0; h < 24; ++h)
    {
        EXPECT_EQ(zero, productionBar(h).y());
        EXPECT_EQ(1, productionBar(h).h());
        // Within its 28 pixel slot the production bar covers columns 2 to 13 and the needs bar
        // starts at column 13, so the two share one column.
        EXPECT_EQ(X + 45 + 28 * h + 2, productionBar(h).x());
        EXPECT_EQ(12, productionBar(h).w());
        EXPECT_EQ(zero, needsBar(h).y());
        EXPECT_EQ(1, needsBar(h).h());
        EXPECT_EQ(X + 45 + 28 * h + 13, needsBar(h).x());
    }
}

TEST_F(MonthProductionNeedsChart, ADayScalesOnBothSeriesWithTheDecimalsOfItsStep)
{
    m_Chart->setProduction(juneProduction());
    m_Chart->setNeeds(juneNeeds());
    const std::vector<double> scale = m_Chart->computeAxisScale();
    // The peak of 3.2 rounds up to 3.25 and one spare step is added, which gives 3.5. Exact
    // comparison works because multiples of 0.25 have an exact binary form.
    EXPECT_EQ((std::vector<double>{0.25, 0, 3.5}), scale); // 14 steps: room for 15 in 282 rows
    for (int h = 0; h < 24; ++h)
    {
        const int zero = ChartTest::row(0, scale, plot());
        const int p = ChartTest::row(juneProduction()[h], scale, plot());
        const int n = ChartTest::row(juneNeeds()[h], scale, plot());
        EXPECT_EQ(p, productionBar(h).y()) << h;
        // A bar includes both its value's row and the zero row, hence the + 1. It is also why a
        // value of zero still leaves a bar one pixel high.
        EXPECT_EQ(zero - p + 1, productionBar(h).h()) << h;
        EXPECT_EQ(n, needsBar(h).y()) << h;
        EXPECT_EQ(zero - n + 1, needsBar(h).h()) << h;
    }
    FltkTest::showAndWait(m_Window);
    RecordingChartPainter painter;
    // The window is already on screen when the painter is created, so another draw has to be
    // requested. The texts are read only after settle().
    m_Window.redraw();
    FltkTest::settle();
    const std::vector<std::string> labels = painter.texts();
    // From 0 to 3.5 in steps of 0.25 there are 15 axis positions, but the top one gets no label.
    // That leaves 3.25 down to 0.00, listed from the top.
    ASSERT_EQ(14u, labels.size());
    EXPECT_EQ("3.25", labels.front());
    EXPECT_EQ("0.25", labels[12]);
    EXPECT_EQ("0.00", labels.back()); // the axis' start, lowest of the fourteen
    m_Window.hide();
}

TEST_F(MonthProductionNeedsChart, AFixedRangeGoesThroughTheAxisRule)
{
    // With automatic scaling off, the range comes from the two limits and not from the data: the
    // production peak of 3.2 alone would end the axis at 3.5. The limits still pass through the
    // rounding, so 7.3 becomes 8 plus a spare step, 9.
    m_Chart->setAutoScale(false);
    m_Chart->setMinValue(0.0);
    m_Chart->setMaxValue(7.3);
    m_Chart->setProduction(juneProduction());
    // 0.25 gives 31 steps, 0.5 gives 16: more than the 15 rows of the plot.
    EXPECT_EQ((std::vector<double>{1, 0, 9}), m_Chart->computeAxisScale());
    const int p = ChartTest::row(3.2, {1, 0, 9}, plot());
    EXPECT_EQ(p, productionBar(12).y());

    // All zero on a fixed maximum of 0 takes the all-zero scale.
    m_Chart->setMaxValue(0.0);
    EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Chart->computeAxisScale());
}

TEST_F(MonthProductionNeedsChart, TitleNamesTheMonthAndTooltipsTheValue)
{
    // Months count from 0, so 5 is June and the last valid month is 11. The 12 used further down
    // is the first value past the end.
    m_Chart->setMonth(5);
    EXPECT_EQ(m_Chart->getString("LABEL_TITLE") + m_Chart->getString("LABEL_JUNE2"), m_Chart->getLabel());
    m_Chart->setProduction(juneProduction());
    m_Chart->setNeeds(juneNeeds());
    // The expected texts are built from the chart's own strings, so the test does not depend on
    // the wording. The figure is written without trailing zeros.
    EXPECT_EQ(m_Chart->getString("LABEL_PRODUCTION") + "3.2" + m_Chart->getString("LABEL_UNIT"),
              productionBar(12).getTooltip());
    EXPECT_EQ(m_Chart->getString("LABEL_NEEDS") + "1.4" + m_Chart->getString("LABEL_UNIT"), needsBar(18).getTooltip());
    // No month chosen in the owner's list (-1): the title names none.
    m_Chart->setMonth(-1);
    EXPECT_EQ(m_Chart->getString("LABEL_TITLE"), m_Chart->getLabel());
    m_Chart->setMonth(12);
    EXPECT_EQ(m_Chart->getString("LABEL_TITLE"), m_Chart->getLabel());
}

// The title reads as the language writes it: French elides "de" before a
// month that begins with a vowel ("d'avril", never "de avril").
TEST_F(MonthProductionNeedsChart, TheTitleReadsAsTheLanguageWritesIt)
{
    // The language is set on the class and not on this chart, so a change would outlast the test.
    // The object needs a name to live until the end of the test; an unnamed temporary would be
    // destroyed at once.
    const TestSupport::EnglishAfterwards back;
    const struct
    {
        const char* language;
        int month;
        // Accented letters are single bytes, as in Latin-1. The December literal is split after
        // \xE9 because a hex escape takes in every hex digit that follows, and the "ce" of
        // "cembre" would become part of it.
        const char* title;
    } cases[] = {
        {"English", 3, "Production and needs of an average day in April"},
        {"English", 11, "Production and needs of an average day in December"},
        {"Francais", 0, "Production et besoins d'un jour moyen de janvier"},
        {"Francais", 2, "Production et besoins d'un jour moyen de mars"},
        {"Francais", 3, "Production et besoins d'un jour moyen d'avril"},
        {"Francais", 7, "Production et besoins d'un jour moyen d'ao\xFBt"},
        {"Francais", 9, "Production et besoins d'un jour moyen d'octobre"},
        {"Francais", 11, "Production et besoins d'un jour moyen de d\xE9" "cembre"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.month));
        // The language has to change before setMonth(), since that call is what puts the new title
        // together here.
        I_StringsLocalizer::setLanguage(std::string(c.language));
        m_Chart->setMonth(c.month);
        EXPECT_EQ(m_Chart->getLabel(), c.title);
    }
}

TEST_F(MonthProductionNeedsChart, ValuesThatAreNotFiniteShowNoBarAndNoFigure)
{
    std::vector<double> production = juneProduction();
    // Hours 3 and 4 are zero in the June data, so replacing them leaves the peak of 3.2 alone. The
    // scale checked at the end must then equal that of the untouched day, which shows that neither
    // NaN nor infinity takes part in it.
    production[3] = std::numeric_limits<double>::quiet_NaN();
    production[4] = std::numeric_limits<double>::infinity();
    m_Chart->setProduction(production);
    EXPECT_FALSE(productionBar(3).visible());
    EXPECT_FALSE(productionBar(4).visible());
    EXPECT_TRUE(productionBar(5).visible());
    // The tooltip keeps its text and unit, with nothing in place of the figure.
    EXPECT_EQ(m_Chart->getString("LABEL_PRODUCTION") + m_Chart->getString("LABEL_UNIT"), productionBar(4).getTooltip());
    EXPECT_EQ((std::vector<double>{0.25, 0, 3.5}), m_Chart->computeAxisScale());
}

TEST_F(MonthProductionNeedsChart, Screenshot)
{
    m_Chart->setMonth(5);
    m_Chart->setProduction(juneProduction());
    m_Chart->setNeeds(juneNeeds());
    // This test has no expectations about the picture; it only produces one to look at. The window
    // must be on screen before it is captured.
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "month_production_needs_chart");
    m_Window.hide();
}
} // namespace
