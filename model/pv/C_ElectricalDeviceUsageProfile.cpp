/*
 * Keeps, for each month, a day type and 24 hourly percentages, and turns them into the factors a
 * device multiplies by its maximum power. Both factors go through monthScaled, which weighs a
 * percentage by the share of running days and the length of the month. The indexing relies on
 * tables of exactly 12 months by 24 hours: the default constructor builds them at that size, and a
 * load passes through checkTables before its tables replace the members.
 */
#include "model/pv/C_ElectricalDeviceUsageProfile.h"

#include "catalogue/C_Bounds.h"
#include "foundation/ToleratedValues.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_ZarkelException.h"
#include "model/solar/SolarTables.h"

template <> std::string C_GenericDatabaseObject<C_ElectricalDeviceUsageProfile>::ms_CollectionName = "DevicePowerProfiles";
template <> std::string C_GenericDatabaseObject<C_ElectricalDeviceUsageProfile>::ms_FileExtension = ".devicepowerprofile.xml";
template <> std::string C_GenericDatabaseObject<C_ElectricalDeviceUsageProfile>::ms_BundleFileExtension = ".devicepowerprofiles.bundle";

namespace
{
// Share of the days of a week on which a weekend or a business-days device runs.
constexpr double WEEKEND_SHARE = 2.0 / 7.0;
// With the weekend share this makes up the whole week. The shares are averages, not a calendar
// count: a 31-day month has about 22.14 business days, whatever day it starts on.
constexpr double BUSINESS_DAYS_SHARE = 5.0 / 7.0;
} // namespace

// Both tables get their full size at once, so that setters and getters can index a new profile. It
// runs all week at 0 %, which gives zero energy until percentages are set.
C_ElectricalDeviceUsageProfile::C_ElectricalDeviceUsageProfile()
    : m_WeekProfile(MONTHS_COUNT, ALL_WEEK),
      m_HourlyMaxPowerUsage(MONTHS_COUNT, std::vector<double>(HOURS_COUNT, 0.0))
{
}

C_ElectricalDeviceUsageProfile::C_ElectricalDeviceUsageProfile(const C_ElectricalDeviceUsageProfile& other) = default;

C_ElectricalDeviceUsageProfile& C_ElectricalDeviceUsageProfile::operator=(const C_ElectricalDeviceUsageProfile& other)
{
    if (this == &other)
        return *this;
    C_GenericDatabaseObject<C_ElectricalDeviceUsageProfile>::operator=(other);
    m_Comment = other.m_Comment;
    m_WeekProfile = other.m_WeekProfile;
    m_HourlyMaxPowerUsage = other.m_HourlyMaxPowerUsage;
    return *this;
}

C_ElectricalDeviceUsageProfile::~C_ElectricalDeviceUsageProfile() = default;

bool C_ElectricalDeviceUsageProfile::operator==(const C_ElectricalDeviceUsageProfile& other) const
{
    // The percentages are compared exactly, without tolerance, and the names count too: two
    // profiles with equal tables but different names are unequal.
    return m_Name == other.m_Name && m_TypeId == other.m_TypeId && m_ManufacturerId == other.m_ManufacturerId &&
           m_Comment == other.m_Comment && m_WeekProfile == other.m_WeekProfile &&
           m_HourlyMaxPowerUsage == other.m_HourlyMaxPowerUsage;
}

void C_ElectricalDeviceUsageProfile::setHourlyMaxPowerUsage(int month, int hour, const double& percentage)
{
    m_HourlyMaxPowerUsage[month][hour] = percentage;
}

void C_ElectricalDeviceUsageProfile::fillMonthHourlyMaxPowerUsage(int month, const double& percentage)
{
    // Replaces the whole row and leaves it with exactly 24 entries, whatever it held before.
    m_HourlyMaxPowerUsage[month].assign(HOURS_COUNT, percentage);
}

void C_ElectricalDeviceUsageProfile::fillHourlyMaxPowerUsage(const double& percentage)
{
    for (int month = 0; month < MONTHS_COUNT; ++month)
        fillMonthHourlyMaxPowerUsage(month, percentage);
}

double C_ElectricalDeviceUsageProfile::monthScaled(double percentage, int month) const
{
    // The factors are multiplied in this order; any other day type counts as all week.
    switch (m_WeekProfile[month])
    {
    case WEEKEND:
        // For example, 50 % in a 31-day month gives 50 x 2/7 x 0.01 x 31, about 4.43 hours at full
        // power.
        return percentage * WEEKEND_SHARE * 0.01 * MONTH_LENGTHS[month];
    case BUSINESS_DAYS:
        return percentage * BUSINESS_DAYS_SHARE * 0.01 * MONTH_LENGTHS[month];
    default:
        return percentage * 0.01 * MONTH_LENGTHS[month];
    }
}

double C_ElectricalDeviceUsageProfile::getHourFactor(int month, int hour) const
{
    return monthScaled(m_HourlyMaxPowerUsage[month][hour], month);
}

double C_ElectricalDeviceUsageProfile::getMonthFactor(int month) const
{
    double sum = 0.0;
    // The percentages are summed first and scaled once, as the day type and month length are the
    // same for all hours. 24 hours at 100 % sum to 2400, which over 31 days of all week gives 744
    // hours.
    for (int hour = 0; hour < HOURS_COUNT; ++hour)
        sum += m_HourlyMaxPowerUsage[month][hour];
    return monthScaled(sum, month);
}

void C_ElectricalDeviceUsageProfile::checkTables(std::vector<unsigned int>& weekProfile,
                                                 std::vector<std::vector<double>>& hourlyUsage) const
{
    // The sizes are settled first because the loops below index by month and look up month names.
    // An empty table fails here too, and the row loop stops at the first row of the wrong length.
    bool valid = weekProfile.size() == MONTHS_COUNT && hourlyUsage.size() == MONTHS_COUNT;
    for (std::size_t month = 0; valid && month < hourlyUsage.size(); ++month)
        valid = hourlyUsage[month].size() == HOURS_COUNT;
    if (!valid)
        throw C_ZarkelException("Invalid device usage profile : 12 day types and 12 months of 24 hourly "
                                "percentages expected");
    for (std::size_t month = 0; month < weekProfile.size(); ++month)
    {
        // Told as the month's days of use, with the choices of the profile editor.
        const char* const labels = "DevicePowerProfilesIhm.xml";
        // The texts follow the order of the E_DayType values, 0 to 2. Being in a lambda, they are
        // looked up only when it is called, not for each month that passes.
        const auto choices = [labels] {
            return std::vector<std::string>{LabelTexts::of(labels, "LABEL_ALLWEEK"),
                                            LabelTexts::of(labels, "LABEL_WEEKEND"),
                                            LabelTexts::of(labels, "LABEL_BUSINESSDAYS")};
        };
        // passedOnAt and writtenCode are given the element's address, so the check works on the
        // very vector that load has read, not on a copy. A code within 0 to 2 is still handled
        // below if passedOnAt holds for it.
        if (!ToleratedValues::passedOnAt(&weekProfile[month]) && weekProfile[month] <= BUSINESS_DAYS)
            continue;
        const std::string owner = LabelTexts::monthName(month);
        LoadedValues::C_Bounds bounds(labels, owner);
        if (!bounds.writtenCode(labels, "LABEL_WEEKINTERMITENCE", &weekProfile[month], choices))
            bounds.unknownCode(labels, "LABEL_WEEKINTERMITENCE", weekProfile[month], choices());
        // Reached when writtenCode has dealt with the value or unknownCode has returned; the month
        // then counts as all week, which keeps stored codes within the enum.
        weekProfile[month] = ALL_WEEK;
    }
    // Each hour's share of the maximum power, told as the profile's month and hour.
    for (std::size_t month = 0; month < hourlyUsage.size(); ++month)
        for (std::size_t hour = 0; hour < hourlyUsage[month].size(); ++hour)
        {
            double& share = hourlyUsage[month][hour];
            // Shares in range leave here, so the texts below are built only for a value that has
            // to be told.
            if (ValueFields::DEVICE_HOUR_SHARE.m_Range.contains(share))
                continue;
            // The name comes first, then the month and the hour; a profile without a name drops
            // the leading comma as well. load reads the base object before the tables, ahead of
            // this use of m_Name.
            std::string owner = m_Name.empty() ? std::string() : m_Name + ", ";
            owner += LabelTexts::monthName(month) + ", " + LabelTexts::rangesMessage("LABEL_HOUR", {std::to_string(hour)});
            LoadedValues::C_Bounds("DevicePowerProfilesIhm.xml", owner).in(ValueFields::DEVICE_HOUR_SHARE, share);
        }
}
