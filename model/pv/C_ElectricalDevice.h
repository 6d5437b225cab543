#pragma once
// One consumer of electricity in the needs of an installation: the maximum
// power it draws and the usage profile that says when and how much of it.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_ElectricalDeviceUsageProfile.h"

#include <string>

class C_ElectricalDevice : public C_GenericDatabaseObject<C_ElectricalDevice>
{
public:
    C_ElectricalDevice();
    C_ElectricalDevice(const C_ElectricalDevice& other);
    // Moved when a vector of them grows (a bundle being read).
    C_ElectricalDevice(C_ElectricalDevice&& other) noexcept;
    C_ElectricalDevice& operator=(const C_ElectricalDevice& other);
    ~C_ElectricalDevice() override;

    bool operator==(const C_ElectricalDevice& other) const;

    const std::string& getComment() const { return m_Comment; }
    void setComment(const std::string& comment) { m_Comment = comment; }
    const double& getMaxPower() const { return m_MaxPower; }
    void setMaxPower(const double& maxPower) { m_MaxPower = maxPower; }
    C_ElectricalDeviceUsageProfile& getUsageProfile() { return m_UsageProfile; }
    const C_ElectricalDeviceUsageProfile& getUsageProfile() const { return m_UsageProfile; }

    // Power drawn (W) in an hour of a day of the month on which the device runs.
    double getHourPower(int month, int hour) const;
    // Energies in Wh: one hour over the whole month, the month, the year.
    double getHourEnergy(int month, int hour) const;
    double getMonthEnergy(int month) const;
    double getYearEnergy() const;

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_GenericDatabaseObjectC_ElectricalDevice",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_ElectricalDevice>>(*this));
        archive & make_nvp("m_Comment", m_Comment);
        archive & make_nvp("m_MaxPower", m_MaxPower);
        if constexpr (Archive::is_loading::value)
        {
            boundLoadedValues();
            // The values of its profile are told as the device's.
            const std::size_t profileFindings = LoadedValues::C_Findings::mark();
            archive & make_nvp("m_UsageProfile", m_UsageProfile);
            LoadedValues::C_Findings::nameSince(profileFindings, m_Name);
        }
        else
            archive & make_nvp("m_UsageProfile", m_UsageProfile);
    }

    // Bounds the power a load read to its range (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds): a negative power gave negative needs.
    void boundLoadedValues();

private:
    std::string m_Comment;
    double m_MaxPower;
    C_ElectricalDeviceUsageProfile m_UsageProfile;
};

BOOST_CLASS_VERSION(C_ElectricalDevice, 1)
BOOST_CLASS_TRACKING(C_ElectricalDevice, boost::serialization::track_never)
