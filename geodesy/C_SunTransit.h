#pragma once
// The Sun's course over one day seen from one place: apparent positions sampled every
// few minutes from a start instant to one day later, queried by instant, time of day
// and azimuth, and the culmination. Instants are Julian days used as they stand for
// both the Sun's place and sidereal time (no Delta T); angles are radians, azimuths
// from the north towards the east.

#include "foundation/C_Parabola.h"
#include "geodesy/C_GeoPoint.h"
#include "geodesy/C_SunPositionElement.h"

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index_container.hpp>

#include <memory>

class C_SunTransit
{
public:
    // The samples, each one in three orderings: unique by instant, unique by azimuth,
    // and by elevation.
    using DataSet = boost::multi_index_container<
        C_SunPositionElement,
        boost::multi_index::indexed_by<
            boost::multi_index::ordered_unique<
                boost::multi_index::member<C_SunPositionElement, double, &C_SunPositionElement::m_Date>>,
            boost::multi_index::ordered_unique<
                boost::multi_index::member<C_SunPositionElement, double, &C_SunPositionElement::m_Azimuth>>,
            boost::multi_index::ordered_non_unique<
                boost::multi_index::member<C_SunPositionElement, double, &C_SunPositionElement::m_Elevation>>>>;
    using DataSetByDate = DataSet::nth_index<0>::type;
    using DataSetByAzimuth = DataSet::nth_index<1>::type;

    // 1 January 2008 00:00, the equator at Greenwich in WGS84 on the default Earth
    // model (which must exist), a step of 10 minutes, no samples.
    C_SunTransit();
    // Copies share the samples. Declared so that a transit is never moved from: a move
    // copies, and the source keeps its samples.
    C_SunTransit(const C_SunTransit&) = default;
    C_SunTransit& operator=(const C_SunTransit&) = default;

    void setDate(const double& date);
    const double& getDate() const;
    // Takes the point's position and geodesic system; the samples are not recomputed.
    void setOrigin(const Geo::C_GeoPoint& origin);
    const Geo::C_GeoPoint& getOrigin() const;
    void setComputationTimeStep(int minutes);
    int getComputationTimeStep() const;

    // Replaces the samples: one every step minutes from the start to one day later.
    // Throws C_ZarkelException, keeping the samples held, when the step is not positive.
    void computeTransit();

    // The position computed directly at an instant, without the samples.
    C_SunPositionElement getExactSunPositionElementsAtDate(const double& date) const;
    // The position at an instant from the samples: a sample itself, or a linear
    // interpolation (extrapolation outside the day) between two of them, the azimuth
    // taken the short way round the circle.
    C_SunPositionElement getSunPosAtDate(const double& date) const;
    // getSunPosAtDate at the start plus hours.
    C_SunPositionElement getSunPosAtTime(const double& hours) const;
    // The position when the Sun stands at an azimuth, interpolated between the samples
    // on either side of it on the circle. Throws C_ZarkelException without samples.
    C_SunPositionElement getSunPosAtAzimuth(const double& azimuth) const;
    // The exact position at the culmination, at the vertex of the parabola through the
    // highest sample and its neighbours in time; the highest sample itself when it is
    // the first or the last. Throws C_ZarkelException without samples.
    C_SunPositionElement getZenithElements() const;

    // The samples. A reference follows the recomputations of this transit while no copy
    // of it shares the samples; after a copy, a recomputation gives this transit samples
    // of its own and an earlier reference keeps showing the shared ones.
    const DataSetByDate& getDataSetByDate() const;
    const DataSetByAzimuth& getDataSetByAzimuth() const;

private:
    // Position at an instant for a geocentric latitude in degrees and a longitude in hours.
    static C_SunPositionElement computeElement(double date, double latitudeDeg, double longitudeHours);
    void originInDegreesAndHours(double& latitudeDeg, double& longitudeHours) const;

    // Never null. Copies of a transit share its samples, so that copying the site's
    // twelve transits on every recompute costs no allocation; computeTransit refills
    // the set in place when this transit alone holds it, else gives it a new one.
    std::shared_ptr<DataSet> m_DataSet;
    double m_Date;
    Geo::C_GeoPoint m_Origin;
    int m_ComputationTimeStep;
    mutable Maths::C_Parabola m_Parabola;
};
