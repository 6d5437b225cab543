/*
 * Exercises a year of daily sun transits. Year, origin and time step are set first, then
 * computeTransits fills one transit per day and reports progress after each. Lookups by date go by
 * the day number within the year, and the solstice and zenith queries draw on the same computed
 * days. Before a computation and after reset, a lookup by date gives null and the zenith query
 * throws.
 */
#include "geodesy/C_YearSunTransits.h"

#include "SunTransitTestSupport.h"
#include "foundation/C_ZarkelException.h"
#include "platform/astro/CAADate.h"
#include "platform/astro/CAAEquinoxesAndSolstices.h"

#include <boost/function.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace
{
class YearSunTransits : public SunTransitTest::WithEarth
{
protected:
    // One computation per year and place serves several tests: a year is 365 transits.
    void compute(C_YearSunTransits& year, int y, double latitudeDeg, double longitudeDeg, int step = 60)
    {
        year.setYear(y);
        year.setOrigin(place(latitudeDeg, longitudeDeg));
        year.setComputationTimeStep(step);
        year.computeTransits();
    }
};

TEST_F(YearSunTransits, LeapYearDaysProgressAndReset)
{
    C_YearSunTransits year;
    EXPECT_EQ(year.getComputationTimeStep(), 10);
    EXPECT_EQ(year.getProgressCallBack(), nullptr);
    EXPECT_EQ(year.getTransitAtDate(CAADate(2008, 3, 1.0, true).Julian()), nullptr);
    EXPECT_THROW(year.getYearZenithElements(), C_ZarkelException);

    std::vector<double> progress;
    // A named boost::function1 is needed because year keeps its address: the lambda passed
    // directly would become a temporary that dies with the statement. It has to outlive each
    // computation that reports to it.
    const boost::function1<void, double> callBack = [&progress](double f) { progress.push_back(f); };
    year.setProgressCallBack(callBack);
    EXPECT_EQ(year.getProgressCallBack(), &callBack);
    compute(year, 2008, 48.8566, 2.3522);
    // One call per day, with the fraction of days done: 1/366 first, 366/366 last. The assertion
    // also protects front() and back(), which are undefined on an empty vector.
    ASSERT_EQ(progress.size(), 366u);
    EXPECT_EQ(progress.front(), 1.0 / 366.0);
    EXPECT_EQ(progress.back(), 1.0);

    // Day 60 of 2008 is 29 February, dated at 00:00, sampled with the year's step.
    const C_SunTransit* leapDay = year.getTransitAtDate(CAADate(2008, 2, 29.5, true).Julian());
    ASSERT_NE(leapDay, nullptr);
    EXPECT_EQ(leapDay->getDate(), CAADate(2008, 2, 29.0, true).Julian());
    EXPECT_EQ(leapDay->getComputationTimeStep(), 60);
    // A step of 60 minutes cuts the day into 24 intervals; counting both ends gives 25 samples.
    EXPECT_EQ(leapDay->getDataSetByDate().size(), 25u);
    EXPECT_EQ(leapDay->getOrigin(), year.getOrigin());
    // A date of another year gives the transit of the same day number.
    EXPECT_EQ(year.getTransitAtDate(CAADate(2012, 2, 29.9, true).Julian()), leapDay);

    // Only the results go: the year, step and callback set earlier stay in place.
    year.reset();
    EXPECT_EQ(year.getTransitAtDate(CAADate(2008, 2, 29.5, true).Julian()), nullptr);
    EXPECT_THROW(year.getYearZenithElements(), C_ZarkelException);
    EXPECT_EQ(year.getYear(), 2008);
    EXPECT_EQ(year.getComputationTimeStep(), 60);
    EXPECT_EQ(year.getProgressCallBack(), &callBack);
}

TEST_F(YearSunTransits, CommonYearSolsticesAndHighestCulmination)
{
    C_YearSunTransits paris;
    compute(paris, 2009, 48.8566, 2.3522);
    const C_SunTransit* last = paris.getTransitAtDate(CAADate(2009, 12, 31.5, true).Julian());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getDate(), CAADate(2009, 12, 31.0, true).Julian());
    EXPECT_EQ(paris.getTransitAtDate(CAADate(2010, 1, 1.0, true).Julian())->getDate(),
              CAADate(2009, 1, 1.0, true).Julian());

    // 21 June 2009 (day 172) and 21 December 2009 (day 355).
    const C_SunTransit* june = paris.getTransitAtSummerSoltice();
    const C_SunTransit* december = paris.getTransitAtWinterSoltice();
    ASSERT_NE(june, nullptr);
    ASSERT_NE(december, nullptr);
    EXPECT_EQ(june->getDate(), CAADate(2009, 6, 21.0, true).Julian());
    EXPECT_EQ(december->getDate(), CAADate(2009, 12, 21.0, true).Julian());
    EXPECT_EQ(june, paris.getTransitAtDate(CAAEquinoxesAndSolstices::SummerSolstice(2009)));

    // At a northern mid-latitude the highest culmination comes around the June solstice.
    const C_SunPositionElement north = paris.getYearZenithElements();
    // Declination is nearly flat here: four days from the solstice it has dropped by only about
    // 0.06 degree, so the highest sample may fall on a neighbouring day.
    EXPECT_NEAR(north.m_Date, CAAEquinoxesAndSolstices::SummerSolstice(2009), 4.0);
    // Culmination is 90 - latitude + declination, here 64.78 degrees; m_Elevation is in radians.
    EXPECT_NEAR(north.m_Elevation * Units::RAD_TO_DEG, 90.0 - 48.66 + 23.44, 0.1);

    // In the southern hemisphere, around the December solstice.
    C_YearSunTransits sydney;
    compute(sydney, 2009, -33.8688, 151.2093);
    const C_SunPositionElement south = sydney.getYearZenithElements();
    EXPECT_NEAR(south.m_Date, CAAEquinoxesAndSolstices::WinterSolstice(2009), 4.0);
}

TEST_F(YearSunTransits, RefusedStepKeepsTheTransitsAndEmptyCallBackFailsAfterTheFirstDay)
{
    C_YearSunTransits year;
    compute(year, 2009, 10.0, 20.0, 240);
    const C_SunTransit* first = year.getTransitAtDate(CAADate(2009, 1, 1.0, true).Julian());
    // The setter accepts zero and computeTransits refuses it, before dropping the old transits:
    // the same pointer is still returned below.
    year.setComputationTimeStep(0);
    EXPECT_THROW(year.computeTransits(), C_ZarkelException);
    EXPECT_EQ(year.getTransitAtDate(CAADate(2009, 1, 1.0, true).Julian()), first);

    const boost::function1<void, double> empty;
    year.setComputationTimeStep(240);
    year.setProgressCallBack(empty);
    // The callback pointer is set but its function is empty, so the first report throws. Day 1 is
    // already stored by then, while day 2, filled by the earlier computation, is gone.
    EXPECT_THROW(year.computeTransits(), boost::bad_function_call);
    EXPECT_NE(year.getTransitAtDate(CAADate(2009, 1, 1.0, true).Julian()), nullptr);
    EXPECT_EQ(year.getTransitAtDate(CAADate(2009, 1, 2.0, true).Julian()), nullptr);
}
} // namespace
