/*
 * Turns a device's maximum power and its usage profile into power and energy figures. The profile
 * supplies a percentage for one hour, or a factor for an hour or a whole month, and the device
 * multiplies it by its maximum power. The year is the sum of the twelve months.
 */
#include "model/pv/C_ElectricalDevice.h"

#include "catalogue/C_Bounds.h"
#include "catalogue/ValueFields.h"

void C_ElectricalDevice::boundLoadedValues()
{
    LoadedValues::C_Bounds bounds("DevicesIhm.xml", m_Name);
    bounds.in(ValueFields::DEVICE_MAX_POWER, m_MaxPower);
}

template <> std::string C_GenericDatabaseObject<C_ElectricalDevice>::ms_CollectionName = "Devices";
template <> std::string C_GenericDatabaseObject<C_ElectricalDevice>::ms_FileExtension = ".device.xml";
template <> std::string C_GenericDatabaseObject<C_ElectricalDevice>::ms_BundleFileExtension = ".devices.bundle";

C_ElectricalDevice::C_ElectricalDevice() : m_MaxPower(0.0)
{
    // Set directly, not through the virtual name setter.
    m_Name = "New Device";
}

C_ElectricalDevice::C_ElectricalDevice(const C_ElectricalDevice& other) = default;

C_ElectricalDevice::C_ElectricalDevice(C_ElectricalDevice&& other) noexcept = default;

C_ElectricalDevice& C_ElectricalDevice::operator=(const C_ElectricalDevice& other)
{
    if (this == &other)
        return *this;
    // Assignment is written out by hand, so a new field needs a line here and in operator==; the
    // defaulted constructors pick it up by themselves.
    C_GenericDatabaseObject<C_ElectricalDevice>::operator=(other);
    m_Comment = other.m_Comment;
    m_MaxPower = other.m_MaxPower;
    m_UsageProfile = other.m_UsageProfile;
    return *this;
}

C_ElectricalDevice::~C_ElectricalDevice() = default;

bool C_ElectricalDevice::operator==(const C_ElectricalDevice& other) const
{
    return m_Name == other.m_Name && m_TypeId == other.m_TypeId && m_ManufacturerId == other.m_ManufacturerId &&
           m_MaxPower == other.m_MaxPower && m_Comment == other.m_Comment && m_UsageProfile == other.m_UsageProfile;
}

double C_ElectricalDevice::getHourPower(int month, int hour) const
{
    // The profile holds a percentage, hence the 0.01: 2000 W at 50 % gives 1000 W. The day type
    // plays no part here, unlike in the energies.
    return (m_MaxPower * 0.01) * m_UsageProfile.getHourlyMaxPowerUsage(month, hour);
}

double C_ElectricalDevice::getHourEnergy(int month, int hour) const
{
    return m_MaxPower * m_UsageProfile.getHourFactor(month, hour);
}

double C_ElectricalDevice::getMonthEnergy(int month) const { return m_MaxPower * m_UsageProfile.getMonthFactor(month); }

double C_ElectricalDevice::getYearEnergy() const
{
    double energy = 0.0;
    // Months count from 0 to 11, as in the profile's tables.
    for (int month = 0; month < C_ElectricalDeviceUsageProfile::MONTHS_COUNT; ++month)
        energy += getMonthEnergy(month);
    return energy;
}
