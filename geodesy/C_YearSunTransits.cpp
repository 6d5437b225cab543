/*
 * Computes and keeps one Sun transit per day of a year, keyed by day number from 1. The year,
 * origin and time step are set first, then computeTransits fills two maps in step: the transits
 * themselves and a copy of each day's culmination. The date and solstice lookups search the first
 * map, and the yearly maximum is taken from the second. Changing a setting does not recompute
 * anything, so the maps describe the settings of the last computation.
 */
#include "geodesy/C_YearSunTransits.h"

#include "foundation/C_ZarkelException.h"
#include "geodesy/GeoStandards.h"
#include "platform/astro/CAADate.h"
#include "platform/astro/CAAEquinoxesAndSolstices.h"

#include <cmath>
#include <memory>
#include <string>

C_YearSunTransits::C_YearSunTransits()
    : m_Year(2008)
    , m_Origin(0.0, 0.0, 0.0, 0, Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth)
    , m_ComputationTimeStep(10)
    , m_pProgressCallBack(nullptr)
{
}

C_YearSunTransits::~C_YearSunTransits()
{
    reset();
}

void C_YearSunTransits::setYear(int year)
{
    m_Year = year;
}

int C_YearSunTransits::getYear() const
{
    return m_Year;
}

void C_YearSunTransits::setOrigin(const Geo::C_GeoPoint& origin)
{
    m_Origin = origin;
}

const Geo::C_GeoPoint& C_YearSunTransits::getOrigin() const
{
    return m_Origin;
}

void C_YearSunTransits::setComputationTimeStep(int minutes)
{
    m_ComputationTimeStep = minutes;
}

int C_YearSunTransits::getComputationTimeStep() const
{
    return m_ComputationTimeStep;
}

void C_YearSunTransits::setProgressCallBack(const boost::function1<void, double>& callBack)
{
    // A lambda passed directly would be wrapped in a temporary that dies with the calling
    // statement, so callers need a named function object.
    m_pProgressCallBack = &callBack;
}

const boost::function1<void, double>* C_YearSunTransits::getProgressCallBack() const
{
    return m_pProgressCallBack;
}

void C_YearSunTransits::reset()
{
    // The map holds owning raw pointers, so they are deleted before it is cleared. Pointers handed
    // out by the getTransit methods dangle from here on.
    for (auto& entry : m_Transits)
        delete entry.second;
    m_Transits.clear();
    m_ZenithElements.clear();
}

void C_YearSunTransits::computeTransits()
{
    // Refused before anything is discarded.
    if (m_ComputationTimeStep <= 0)
        throw C_ZarkelException("C_YearSunTransits::computeTransits : the computation time step must be a "
                                "positive number of minutes, not "
                                + std::to_string(m_ComputationTimeStep));
    reset();
    // Julian day of 1 January at 00:00. Day d is dated firstDay + d - 1, so d = 32 is 1 February.
    const double firstDay = CAADate(m_Year, 1, 1.0, true).Julian();
    const int days = CAADate::IsLeap(m_Year, true) ? 366 : 365;
    for (int d = 1; d <= days; ++d)
    {
        // Held by a unique_ptr so that an exception while the day is set up or computed frees it;
        // days already stored stay in the maps.
        std::unique_ptr<C_SunTransit> transit(new C_SunTransit());
        transit->setComputationTimeStep(m_ComputationTimeStep);
        transit->setOrigin(m_Origin);
        transit->setDate(firstDay + (d - 1));
        transit->computeTransit();
        // Read before release(), which leaves the unique_ptr null.
        m_ZenithElements[d] = transit->getZenithElements();
        m_Transits[d] = transit.release();
        if (m_pProgressCallBack != nullptr)
            (*m_pProgressCallBack)(static_cast<double>(d) / days);
    }
}

const C_SunTransit* C_YearSunTransits::getTransitAtDate(const double& date) const
{
    // The day of the year carries the time as a fraction: noon on 1 January is 1.5, and floor
    // gives key 1. Day 366 finds nothing when a common year was computed.
    const int day = static_cast<int>(std::floor(CAADate(date, true).DayOfYear()));
    const auto found = m_Transits.find(day);
    return found == m_Transits.end() ? nullptr : found->second;
}

const C_SunTransit* C_YearSunTransits::getTransitAtWinterSoltice() const
{
    // The year is read again here, so after setYear the transits must be recomputed for the
    // solstice to match them.
    return getTransitAtDate(CAAEquinoxesAndSolstices::WinterSolstice(m_Year));
}

const C_SunTransit* C_YearSunTransits::getTransitAtSummerSoltice() const
{
    return getTransitAtDate(CAAEquinoxesAndSolstices::SummerSolstice(m_Year));
}

C_SunPositionElement C_YearSunTransits::getYearZenithElements() const
{
    if (m_ZenithElements.empty())
        throw C_ZarkelException("C_YearSunTransits::getYearZenithElements : no transit is held; "
                                "computeTransits must run first");
    auto best = m_ZenithElements.begin();
    // The map is walked in ascending day order, which is what makes >= keep the later of two equal
    // days.
    for (auto it = m_ZenithElements.begin(); it != m_ZenithElements.end(); ++it)
        if (it->second.m_Elevation >= best->second.m_Elevation)
            best = it;
    return best->second;
}
