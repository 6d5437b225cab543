#pragma once
// Irradiation results of one sky model at a site: hourly irradiance on the
// fixed plane and on the four tracking planes, with and without the
// far-horizon mask, for the characteristic day of each month, and the
// monthly sums of each table.

#include "model/solar/SolarTables.h"

#include <vector>

class C_SunPowerModel
{
public:
    static constexpr int TABLE_COUNT = 14;

    C_SunPowerModel();
    C_SunPowerModel(const C_SunPowerModel& other) = default;
    C_SunPowerModel& operator=(const C_SunPowerModel& other) = default;
    virtual ~C_SunPowerModel();

    bool operator==(const C_SunPowerModel& other) const;

    // Every value of every vector and table to 0.
    void reset();
    // Adds each table's hourly values of a month to its monthly vector and turns
    // the result into kWh/m2 over the month (x days x 0.001).
    void accumulate();

    // Monthly sums, kWh/m2 (12 values each).
    std::vector<double> m_FixedBeamMonthData;
    std::vector<double> m_FixedDiffuseMonthData;
    std::vector<double> m_FixedGlobalMonthData;
    std::vector<double> m_MaskedFixedBeamMonthData;
    std::vector<double> m_MaskedFixedDiffuseMonthData;
    std::vector<double> m_MaskedFixedGlobalMonthData;
    std::vector<double> m_AzimuthTrackingMonthData;
    std::vector<double> m_ElevationTrackingMonthData;
    std::vector<double> m_TwoAxisTrackingMonthData;
    std::vector<double> m_NorthSouthTrackingMonthData;
    std::vector<double> m_MaskedAzimuthTrackingMonthData;
    std::vector<double> m_MaskedElevationTrackingMonthData;
    std::vector<double> m_MaskedTwoAxisTrackingMonthData;
    std::vector<double> m_MaskedNorthSouthTrackingMonthData;

    // Hourly irradiance, W/m2 at h:00 of the characteristic day.
    MonthHourTable m_FixedBeam;
    MonthHourTable m_FixedDiffuse;
    MonthHourTable m_FixedGlobal;
    MonthHourTable m_MaskedFixedBeam;
    MonthHourTable m_MaskedFixedDiffuse;
    MonthHourTable m_MaskedFixedGlobal;
    MonthHourTable m_AzimuthTracking;
    MonthHourTable m_ElevationTracking;
    MonthHourTable m_TwoAxisTracking;
    MonthHourTable m_NorthSouthTracking;
    MonthHourTable m_MaskedAzimuthTracking;
    MonthHourTable m_MaskedElevationTracking;
    MonthHourTable m_MaskedTwoAxisTracking;
    MonthHourTable m_MaskedNorthSouthTracking;

    // Vector and table of rank k (0..13), in the order above.
    std::vector<double>& monthData(int k);
    const std::vector<double>& monthData(int k) const;
    MonthHourTable& table(int k);
    const MonthHourTable& table(int k) const;
};
