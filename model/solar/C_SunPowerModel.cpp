/*
 * Keeps one sky model's results as matching pairs of a monthly vector and an hourly table, reached
 * through two arrays of member pointers so that construction, comparison, clearing and summing are
 * each one loop over a rank. The working order is reset, then filling the hourly tables, then
 * accumulate once, because accumulate takes in what the monthly vectors already hold.
 */
#include "model/solar/C_SunPowerModel.h"

namespace
{
using Vector = std::vector<double> C_SunPowerModel::*;
using Table = MonthHourTable C_SunPowerModel::*;

// Rank k must name the same quantity here and in kTables, since accumulate sums table k into
// vector k. A list shorter than TABLE_COUNT would still compile and leave null member pointers at
// its end.
const Vector kVectors[C_SunPowerModel::TABLE_COUNT] = {
    &C_SunPowerModel::m_FixedBeamMonthData,          &C_SunPowerModel::m_FixedDiffuseMonthData,
    &C_SunPowerModel::m_FixedGlobalMonthData,        &C_SunPowerModel::m_MaskedFixedBeamMonthData,
    &C_SunPowerModel::m_MaskedFixedDiffuseMonthData, &C_SunPowerModel::m_MaskedFixedGlobalMonthData,
    &C_SunPowerModel::m_AzimuthTrackingMonthData,    &C_SunPowerModel::m_ElevationTrackingMonthData,
    &C_SunPowerModel::m_TwoAxisTrackingMonthData,    &C_SunPowerModel::m_NorthSouthTrackingMonthData,
    &C_SunPowerModel::m_MaskedAzimuthTrackingMonthData, &C_SunPowerModel::m_MaskedElevationTrackingMonthData,
    &C_SunPowerModel::m_MaskedTwoAxisTrackingMonthData, &C_SunPowerModel::m_MaskedNorthSouthTrackingMonthData};

const Table kTables[C_SunPowerModel::TABLE_COUNT] = {
    &C_SunPowerModel::m_FixedBeam,          &C_SunPowerModel::m_FixedDiffuse,
    &C_SunPowerModel::m_FixedGlobal,        &C_SunPowerModel::m_MaskedFixedBeam,
    &C_SunPowerModel::m_MaskedFixedDiffuse, &C_SunPowerModel::m_MaskedFixedGlobal,
    &C_SunPowerModel::m_AzimuthTracking,    &C_SunPowerModel::m_ElevationTracking,
    &C_SunPowerModel::m_TwoAxisTracking,    &C_SunPowerModel::m_NorthSouthTracking,
    &C_SunPowerModel::m_MaskedAzimuthTracking, &C_SunPowerModel::m_MaskedElevationTracking,
    &C_SunPowerModel::m_MaskedTwoAxisTracking, &C_SunPowerModel::m_MaskedNorthSouthTracking};
} // namespace

C_SunPowerModel::C_SunPowerModel()
{
    for (int k = 0; k < TABLE_COUNT; ++k)
    {
        // The twelve entries are set here; reset and accumulate index or fill them without ever
        // resizing.
        this->*kVectors[k] = std::vector<double>(12, 0.0);
        this->*kTables[k] = zeroMonthHourTable();
    }
}

C_SunPowerModel::~C_SunPowerModel() = default;

bool C_SunPowerModel::operator==(const C_SunPowerModel& other) const
{
    // The comparison is exact, without tolerance, so a single NaN in a monthly vector makes a
    // model unequal even to itself.
    for (int k = 0; k < TABLE_COUNT; ++k)
        if (this->*kVectors[k] != other.*kVectors[k] || this->*kTables[k] != other.*kTables[k])
            return false;
    return true;
}

// The rank is not checked and must lie in 0..13; the reference gives direct access to the member,
// so writes change the model.
std::vector<double>& C_SunPowerModel::monthData(int k) { return this->*kVectors[k]; }
const std::vector<double>& C_SunPowerModel::monthData(int k) const { return this->*kVectors[k]; }
MonthHourTable& C_SunPowerModel::table(int k) { return this->*kTables[k]; }
const MonthHourTable& C_SunPowerModel::table(int k) const { return this->*kTables[k]; }

void C_SunPowerModel::reset()
{
    for (int k = 0; k < TABLE_COUNT; ++k)
    {
        std::fill((this->*kVectors[k]).begin(), (this->*kVectors[k]).end(), 0.0);
        for (auto& row : this->*kTables[k])
            row.fill(0.0);
    }
}

void C_SunPowerModel::accumulate()
{
    for (int k = 0; k < TABLE_COUNT; ++k)
    {
        std::vector<double>& v = this->*kVectors[k];
        const MonthHourTable& t = this->*kTables[k];
        for (int m = 0; m < 12; ++m)
        {
            double sum = 0.0;
            for (int h = 0; h < 24; ++h)
                sum += t[m][h];
            // One value per hour makes the sum of W/m2 a daily Wh/m2: 5000 over a 31-day month
            // gives 155 kWh/m2. A second call without reset would scale the earlier kWh/m2 again.
            v[m] = (v[m] + sum) * MONTH_LENGTHS[m] * 0.001;
        }
    }
}
