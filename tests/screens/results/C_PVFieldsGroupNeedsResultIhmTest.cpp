// The hourly production and needs window: layout, the two months on one
// scale from the whole year's largest hour, month switches, reopening after
// a recompute, a window without group and a group without fields.
#include <gtest/gtest.h>

#include "screens/results/C_PVFieldsGroupNeedsResultIhm.h"

#include "ResultsTestSupport.h"
#include "charts/ChartTestSupport.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "screens/results/charts/C_MonthProductionNeedsGraphWidget.h"
#include "support/ProjectSamples.h"
#include "support/Screenshot.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <memory>

namespace
{
// Gives each test a newly built window and reads the expected figures straight from the model,
// hour by hour. A test makes a sample project, hands its fields group to the window with
// setFieldsGroup, which fills both charts, then changes a month and compares the charts with the
// model again. The window keeps a pointer to the group, and the project ends with the test body,
// before the fixture: nothing run in the fixture's destructor may read the group.
class HourlyNeedsWindow : public ::testing::Test
{
protected:
    // Runs once, before the first window of the suite is built.
    static void SetUpTestSuite() { ResultsTest::keepDefaultEarth(); }
    ~HourlyNeedsWindow() override { m_Window.hide(); }

    // The tests compare this list with a chart's by exact equality of doubles, so a chart that
    // rounded or converted the model's values would fail.
    std::vector<double> productionOf(const C_PVFieldsGroup& group, int month)
    {
        std::vector<double> values;
        for (int h = 0; h < 24; ++h)
            values.push_back(group.getHourACPower(month, h));
        return values;
    }
    std::vector<double> needsOf(const C_PowerNeedsScenario& needs, int month)
    {
        std::vector<double> values;
        for (int h = 0; h < 24; ++h)
            values.push_back(needs.getHourNeeds(month, h));
        return values;
    }
    // The year's largest hour of production or needs, found here hour by hour.
    double yearMaximum(const C_PVProject& project)
    {
        // Starting from 0 makes a year without production or needs give 0 rather than an undefined
        // maximum.
        double maximum = 0.0;
        for (int m = 0; m < 12; ++m)
            for (int h = 0; h < 24; ++h)
                maximum = std::max({maximum, project.getPVFields().getHourACPower(m, h),
                                    project.getPowerNeedsScenario().getHourNeeds(m, h)});
        return maximum;
    }

    C_PVFieldsGroupNeedsResultIhm m_Window;
};
} // namespace

TEST_F(HourlyNeedsWindow, BuildsItsLayoutWithJuneAndDecember)
{
    EXPECT_EQ(1000, m_Window.w());
    EXPECT_EQ(710, m_Window.h());
    EXPECT_EQ(nullptr, m_Window.parent());
    EXPECT_EQ((Fl::w() - 1000) / 2, m_Window.x());
    EXPECT_EQ((Fl::h() - 710) / 2, m_Window.y());
    EXPECT_STREQ(m_Window.label(), "Hourly production and needs");
    EXPECT_EQ(nullptr, m_Window.getFieldsGroup());

    // The second chart starts where the first ends (20 + 360 = 380), and each month choice sits 25
    // pixels below the top of its chart: 45 for 20, 405 for 380.
    ResultsTest::expectPlaces({ResultsTest::Place{m_Window.firstChart(), 150, 20, 866, 360},
                           ResultsTest::Place{m_Window.secondChart(), 150, 380, 866, 360},
                           ResultsTest::Place{m_Window.okButton(), 50, 670, 80, 25},
                           ResultsTest::Place{m_Window.firstMonthChoice(), 10, 45, 150, 25},
                           ResultsTest::Place{m_Window.secondMonthChoice(), 10, 405, 150, 25}});
    EXPECT_EQ("Ok", m_Window.okButton().getLabel());
    EXPECT_EQ(FL_PLASTIC_UP_BOX, m_Window.okButton().box());

    // Months count from 0, so 5 is June and 11 is December; the window, the charts and the menus'
    // item indexes must agree on this.
    EXPECT_EQ(5, m_Window.getFirstMonth());
    EXPECT_EQ(11, m_Window.getSecondMonth());
    EXPECT_EQ(5, m_Window.firstChart().getMonth());
    EXPECT_EQ(11, m_Window.secondChart().getMonth());
    for (Widget<Fl_Choice>* choice : {&m_Window.firstMonthChoice(), &m_Window.secondMonthChoice()})
    {
        // An assertion that stops the test, because item 11 is read just below and must exist.
        ASSERT_EQ(12, choice->size() - 1); // FLTK ends the menu with an empty item
        EXPECT_EQ(m_Window.getString("LABEL_JANUARY"), choice->getItemText(0));
        EXPECT_EQ(m_Window.getString("LABEL_DECEMBER"), choice->getItemText(11));
    }
    EXPECT_EQ(5, m_Window.firstMonthChoice().value());
    EXPECT_EQ(11, m_Window.secondMonthChoice().value());
}

TEST_F(HourlyNeedsWindow, ComparesTwoMonthsOnTheScaleOfTheWholeYear)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(2);
    const C_PVFieldsGroup& group = project->getPVFields();
    const C_PowerNeedsScenario& needs = project->getPowerNeedsScenario();
    // No call to updateCharts follows: setting the group has to fill the charts by itself.
    m_Window.setFieldsGroup(&project->getPVFields());

    EXPECT_EQ(productionOf(group, 5), m_Window.firstChart().getProduction());
    EXPECT_EQ(productionOf(group, 11), m_Window.secondChart().getProduction());
    EXPECT_EQ(needsOf(needs, 5), m_Window.firstChart().getNeeds());
    EXPECT_EQ(needsOf(needs, 11), m_Window.secondChart().getNeeds());

    // Both charts on the axis of the range 0 to the year's largest hour.
    C_MonthProductionNeedsGraphWidget reference(0, 0);
    // The reference widget is given none of the project's hours. With automatic scaling off, its
    // axis rests on the maximum set here, which makes it a yardstick for both charts whatever
    // months they show.
    reference.setAutoScale(false);
    reference.setMaxValue(yearMaximum(*project));
    const std::vector<double> scale = reference.computeAxisScale();
    EXPECT_EQ(scale, m_Window.firstChart().computeAxisScale());
    EXPECT_EQ(scale, m_Window.secondChart().computeAxisScale());
    const std::vector<double> june = productionOf(group, 5);
    // The axis value at index 2 must lie strictly above June's largest hour.
    EXPECT_GT(scale[2], *std::max_element(june.begin(), june.end()));

    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "PVFieldsGroupNeedsResultIhm");

    // January in place of June: only the first chart changes, the scale stays.
    const std::string secondTitle = m_Window.secondChart().getTitle();
    // In FLTK, setting a choice's value from code does not run its callback, so the user's pick
    // takes two steps: the value first, then the callback that reads it.
    m_Window.firstMonthChoice().value(0);
    m_Window.firstMonthChoice().do_callback();
    EXPECT_EQ(0, m_Window.getFirstMonth());
    EXPECT_EQ(0, m_Window.firstChart().getMonth());
    EXPECT_EQ(productionOf(group, 0), m_Window.firstChart().getProduction());
    EXPECT_EQ(needsOf(needs, 0), m_Window.firstChart().getNeeds());
    EXPECT_EQ(productionOf(group, 11), m_Window.secondChart().getProduction());
    EXPECT_EQ(secondTitle, m_Window.secondChart().getTitle());
    // January's own largest hour must not count: the scale belongs to the year, so it is the same
    // list as before the switch.
    EXPECT_EQ(scale, m_Window.firstChart().computeAxisScale());
    EXPECT_EQ(scale, m_Window.secondChart().computeAxisScale());

    m_Window.secondMonthChoice().value(2);
    m_Window.secondMonthChoice().do_callback();
    EXPECT_EQ(2, m_Window.getSecondMonth());
    EXPECT_EQ(productionOf(group, 2), m_Window.secondChart().getProduction());

    // Ok hides it; the months stay for the next opening.
    m_Window.okButton().do_callback();
    EXPECT_FALSE(m_Window.visible());
    // Setting the group again must not put June and December back: the months picked above, 0 and
    // 2, are expected below.
    m_Window.setFieldsGroup(&project->getPVFields());
    EXPECT_EQ(0, m_Window.firstChart().getMonth());
    EXPECT_EQ(2, m_Window.secondChart().getMonth());
}

namespace
{
// The pixels of the strip above the first chart, where its title is drawn.
std::vector<unsigned char> titleStrip(Fl_Window& window, const C_MonthProductionNeedsGraphWidget& chart)
{
    // fl_read_image reads from the current drawing target, so the window has to be made current
    // first.
    window.make_current();
    const int x = chart.x(), y = chart.y() - 18, w = 400, h = 18;
    // Called with a null buffer, FLTK allocates the pixels with new[] and the caller owns them,
    // hence the array form of unique_ptr. Without an alpha value there are 3 bytes a pixel: 3 *
    // 400 * 18 = 21600. A failed read gives null, turned into an empty list.
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, x, y, w, h));
    return pixels ? std::vector<unsigned char>(pixels.get(), pixels.get() + 3 * w * h) : std::vector<unsigned char>();
}
} // namespace

// A month whose name is shorter than the one before it leaves nothing of the
// old title behind ("March" after "February" never shows "March ry"): the
// title after the switch is the one a window drawn anew shows.
TEST_F(HourlyNeedsWindow, TheTitleIsRedrawnWholeWhenTheMonthChanges)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    m_Window.setFieldsGroup(&project->getPVFields());
    FltkTest::showAndWait(m_Window);
    const struct
    {
        // Each pair goes from a longer English month name to a shorter one: February to March,
        // September to October, November to May, December to October.
        int from, to;
    } switches[] = {{1, 2}, {8, 9}, {10, 4}, {11, 9}};
    for (const auto& change : switches)
    {
        m_Window.firstMonthChoice().value(change.from);
        m_Window.firstMonthChoice().do_callback();
        // The first title has to be really drawn before the switch; otherwise both changes could
        // merge into one drawing and no old pixels would be there to remain.
        FltkTest::settle();
        m_Window.firstMonthChoice().value(change.to);
        m_Window.firstMonthChoice().do_callback();
        FltkTest::settle();
        const std::vector<unsigned char> switched = titleStrip(m_Window, m_Window.firstChart());
        // Two failed reads would give two empty lists that compare equal, so an empty one must
        // stop the test here.
        ASSERT_FALSE(switched.empty());
        // Asks for the whole window to be drawn again, which gives the picture the partial redraw
        // after the month switch is measured against.
        m_Window.redraw();
        FltkTest::settle();
        EXPECT_TRUE(switched == titleStrip(m_Window, m_Window.firstChart()))
            << "month " << change.from << " then " << change.to << ": pieces of the old title stay";
    }
    TestSupport::writeScreenshot(m_Window, "PVFieldsGroupNeedsResultIhm_MonthSwitched");
}

TEST_F(HourlyNeedsWindow, ReopeningAfterARecomputeShowsTheNewFigures)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    m_Window.setFieldsGroup(&project->getPVFields());
    // A copy, so refilling the chart below does not change it.
    const std::vector<double> before = m_Window.firstChart().getProduction();
    project->getPVFields().getField(0).setParallelModulesCount(4);
    TestSupport::recomputeProject(*project);
    // The same group pointer as before: the window must read the model again even though the
    // pointer has not changed.
    m_Window.setFieldsGroup(&project->getPVFields());
    EXPECT_EQ(productionOf(project->getPVFields(), 5), m_Window.firstChart().getProduction());
    // The hour at index 12 of June, a daytime hour, must have grown with the larger module count.
    EXPECT_GT(m_Window.firstChart().getProduction()[12], before[12]);
}

TEST_F(HourlyNeedsWindow, AnEmptyGroupWithoutNeedsTakesTheAllZeroScale)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(0);
    // A default scenario replaces the sample's needs, so with no fields either the year's largest
    // hour is expected to be 0.
    project->setPowerNeedsScenario(C_PowerNeedsScenario());
    TestSupport::recomputeProject(*project);
    m_Window.setFieldsGroup(&project->getPVFields());
    for (int month : {5, 0, 7})
    {
        // Only the first chart changes month; the second stays on December and must keep the same
        // axis.
        m_Window.setFirstMonth(month);
        EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Window.firstChart().computeAxisScale());
        EXPECT_EQ((std::vector<double>{10, 0, 20}), m_Window.secondChart().computeAxisScale());
        EXPECT_EQ(std::vector<double>(24, 0.0), m_Window.firstChart().getProduction());
    }
}

TEST_F(HourlyNeedsWindow, WithoutAGroupTheChartsStayAsBuilt)
{
    // No group has been set, so updateCharts and the month change must both cope with a null group
    // and leave the values of construction in place.
    const std::vector<double> built = m_Window.firstChart().getProduction();
    m_Window.updateCharts();
    m_Window.setFirstMonth(3);
    EXPECT_EQ(built, m_Window.firstChart().getProduction());
    EXPECT_EQ(built, m_Window.secondChart().getNeeds());
}

TEST_F(HourlyNeedsWindow, AMonthOutsideTheYearDrawsNoBars)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
    m_Window.setFieldsGroup(&project->getPVFields());
    // The values just outside the valid range 0 to 11, one on each side.
    for (int month : {-1, 12})
    {
        m_Window.setFirstMonth(month);
        for (double value : m_Window.firstChart().getProduction())
            EXPECT_TRUE(std::isnan(value)) << month;
        EXPECT_EQ(productionOf(project->getPVFields(), 11), m_Window.secondChart().getProduction());
    }
}

TEST_F(HourlyNeedsWindow, ALanguageChangeRefillsTheMonthsAndKeepsTheChoice)
{
    m_Window.setFirstMonth(1);
    {
        // The language holds for this block only; when the object ends, the English names must be
        // back, as checked after the block.
        ChartTest::Language french("Francais");
        // The expected text holds the single Latin-1 byte E9 for the accented letter, not its
        // two-byte UTF-8 form.
        EXPECT_EQ("F\xE9vrier", m_Window.firstMonthChoice().getItemText(1));
        EXPECT_EQ(1, m_Window.firstMonthChoice().value());
        EXPECT_EQ(11, m_Window.secondMonthChoice().value());
        // Twelve months and FLTK's closing empty item: the refill has to replace the old names,
        // since appending them would give 25.
        EXPECT_EQ(13, m_Window.firstMonthChoice().size());
    }
    EXPECT_EQ("February", m_Window.firstMonthChoice().getItemText(1));
}
