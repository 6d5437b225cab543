#pragma once
// The Sun's course for every day of one calendar year at one place: one transit per
// day, dated at 00:00 of that day, with each day's culmination; the transits of a date
// and of the solstices, and the highest culmination of the year.

#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_SunPositionElement.h"
#include "geodesy/C_SunTransit.h"

#include <boost/function.hpp>

#include <map>

class C_YearSunTransits
{
public:
    // Year 2008, the equator at Greenwich in WGS84 on the default Earth model (which
    // must exist), a step of 10 minutes, no transits, no progress callback.
    C_YearSunTransits();
    ~C_YearSunTransits();
    // A year owns its transits; it is not copied.
    C_YearSunTransits(const C_YearSunTransits&) = delete;
    C_YearSunTransits& operator=(const C_YearSunTransits&) = delete;

    void setYear(int year);
    int getYear() const;
    void setOrigin(const Geo::C_GeoPoint& origin);
    const Geo::C_GeoPoint& getOrigin() const;
    void setComputationTimeStep(int minutes);
    int getComputationTimeStep() const;
    // Keeps the address of the caller's function, which must outlive computeTransits;
    // it receives the fraction of the year done after each day.
    void setProgressCallBack(const boost::function1<void, double>& callBack);
    const boost::function1<void, double>* getProgressCallBack() const;

    // Replaces the transits with one per day of the year. Throws C_ZarkelException,
    // keeping the transits held, when the step is not positive.
    void computeTransits();
    // Deletes every transit and culmination; the year, origin, step and callback stay.
    void reset();

    // The transit of the day of the year of an instant (its year is not compared with
    // the one computed); null when no transit is held for that day.
    const C_SunTransit* getTransitAtDate(const double& date) const;
    // The transits of the days of the December and June solstices of the year set.
    const C_SunTransit* getTransitAtWinterSoltice() const;
    const C_SunTransit* getTransitAtSummerSoltice() const;
    // The highest culmination of the year (the later day on equal elevations).
    // Throws C_ZarkelException when no transit is held.
    C_SunPositionElement getYearZenithElements() const;

private:
    int m_Year;
    Geo::C_GeoPoint m_Origin;
    int m_ComputationTimeStep;
    std::map<int, C_SunTransit*> m_Transits;
    std::map<int, C_SunPositionElement> m_ZenithElements;
    const boost::function1<void, double>* m_pProgressCallBack;
};
