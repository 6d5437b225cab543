#pragma once
// When an electrical device draws power: for each month the days of the week
// on which it runs (its day type) and, for each hour of such a day, the
// percentage of the device's maximum power that it draws.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"

#include <string>
#include <vector>

#include <boost/serialization/split_member.hpp>

class C_ElectricalDeviceUsageProfile : public C_GenericDatabaseObject<C_ElectricalDeviceUsageProfile>
{
public:
    // Day types of a month.
    enum E_DayType : unsigned int
    {
        ALL_WEEK = 0,
        WEEKEND = 1,
        BUSINESS_DAYS = 2
    };

    static constexpr int MONTHS_COUNT = 12;
    static constexpr int HOURS_COUNT = 24;

    C_ElectricalDeviceUsageProfile();
    C_ElectricalDeviceUsageProfile(const C_ElectricalDeviceUsageProfile& other);
    C_ElectricalDeviceUsageProfile& operator=(const C_ElectricalDeviceUsageProfile& other);
    ~C_ElectricalDeviceUsageProfile() override;

    bool operator==(const C_ElectricalDeviceUsageProfile& other) const;

    const std::string& getComment() const { return m_Comment; }
    void setComment(const std::string& comment) { m_Comment = comment; }

    unsigned int getWeekProfile(int month) const { return m_WeekProfile[month]; }
    void setWeekProfile(int month, unsigned int dayType) { m_WeekProfile[month] = dayType; }

    double& getHourlyMaxPowerUsage(int month, int hour) { return m_HourlyMaxPowerUsage[month][hour]; }
    const double& getHourlyMaxPowerUsage(int month, int hour) const { return m_HourlyMaxPowerUsage[month][hour]; }
    void setHourlyMaxPowerUsage(int month, int hour, const double& percentage);
    void fillMonthHourlyMaxPowerUsage(int month, const double& percentage);
    void fillHourlyMaxPowerUsage(const double& percentage);

    // Multiplied by a maximum power in W, these give Wh: the energy drawn in
    // that hour over all the running days of the month, and over the month.
    double getHourFactor(int month, int hour) const;
    double getMonthFactor(int month) const;

    template <class Archive>
    void save(Archive& archive, const unsigned int /*version*/) const
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_GenericDatabaseObjectC_ElectricalDeviceUsageProfile",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_ElectricalDeviceUsageProfile>>(*this));
        archive & make_nvp("m_Comment", m_Comment);
        archive & make_nvp("m_WeekProfile", m_WeekProfile);
        archive & make_nvp("m_HourlyMaxPowerUsage", m_HourlyMaxPowerUsage);
    }

    // The tables are read aside and taken only once they have been found to
    // hold 12 months of 24 hours: every operation indexes them without checks.
    template <class Archive>
    void load(Archive& archive, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_GenericDatabaseObjectC_ElectricalDeviceUsageProfile",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_ElectricalDeviceUsageProfile>>(*this));
        archive & make_nvp("m_Comment", m_Comment);
        std::vector<unsigned int> weekProfile;
        std::vector<std::vector<double>> hourlyUsage;
        archive & make_nvp("m_WeekProfile", weekProfile);
        archive & make_nvp("m_HourlyMaxPowerUsage", hourlyUsage);
        checkTables(weekProfile, hourlyUsage);
        m_WeekProfile.swap(weekProfile);
        m_HourlyMaxPowerUsage.swap(hourlyUsage);
    }

    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    // Throws C_ZarkelException unless there are 12 day types and 12 rows of
    // 24, and C_ImplausibleValue for a day type that is none of the three;
    // bounds each hour's share of the maximum power to the profile editor's
    // 0 to 100 % (LoadedValues::C_Bounds).
    void checkTables(std::vector<unsigned int>& weekProfile, std::vector<std::vector<double>>& hourlyUsage) const;
    // A percentage (or a sum of percentages) of month m turned into a factor
    // over the running days of the month: x x day-type share x 0.01 x days.
    double monthScaled(double percentage, int month) const;

    std::string m_Comment;
    std::vector<unsigned int> m_WeekProfile;
    std::vector<std::vector<double>> m_HourlyMaxPowerUsage;
};

BOOST_CLASS_VERSION(C_ElectricalDeviceUsageProfile, 1)
BOOST_CLASS_TRACKING(C_ElectricalDeviceUsageProfile, boost::serialization::track_never)
