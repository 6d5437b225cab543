#pragma once
// Month x hour tables and the monthly constants shared by the meteo station,
// the site and the sun power model.

#include <array>

// [month 0..11][clock hour 0..23]
using MonthHourTable = std::array<std::array<double, 24>, 12>;
using MonthTable = std::array<double, 12>;

// Characteristic day of each month, as a day of the year.
constexpr int MONTH_MEAN_DAYS[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

// Days of each month (February always 28).
constexpr int MONTH_LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Extraterrestrial irradiance at normal incidence on each characteristic day, W/m2.
constexpr double MONTHLY_EXTRATERRESTRIAL_IRRADIANCE[12] = {
    1411.662649359217, 1400.64155333445,  1382.513735762862, 1358.53009641993,
    1337.493586053833, 1323.878191306273, 1322.089813113365, 1332.508798787092,
    1352.506214950911, 1375.7591473246891, 1397.322226787956, 1410.217705447009};

inline MonthHourTable zeroMonthHourTable()
{
    MonthHourTable t;
    for (auto& row : t)
        row.fill(0.0);
    return t;
}

inline MonthTable zeroMonthTable()
{
    MonthTable t;
    t.fill(0.0);
    return t;
}
