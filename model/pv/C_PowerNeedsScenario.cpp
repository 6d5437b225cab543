/*
 * Sums the consumption of a list of devices and sets it against the production of the linked
 * fields group. Each energy getter hands sumNeeds a lambda that picks one figure per device. The
 * Ah getters convert those totals with the output voltage of the project reached through
 * m_FieldsGroup, then derive balance, monthly deficit and yearly deficit in turn. The energy
 * getters need only the device list, while the Ah getters need setFieldsGroup called first.
 */
#include "model/pv/C_PowerNeedsScenario.h"

#include "catalogue/C_Bounds.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_ZarkelException.h"
#include "model/pv/BatterySizing.h"
#include "model/pv/C_PVProject.h"

#include <algorithm>

template <> std::string C_GenericDatabaseObject<C_PowerNeedsScenario>::ms_CollectionName = "PowerNeedsScenarii";
template <> std::string C_GenericDatabaseObject<C_PowerNeedsScenario>::ms_FileExtension = ".powerneedsscenario.xml";
template <> std::string C_GenericDatabaseObject<C_PowerNeedsScenario>::ms_BundleFileExtension = ".powerneedsscenarii.bundle";

C_PowerNeedsScenario::C_PowerNeedsScenario() : m_FieldsGroup(nullptr) {}

C_PowerNeedsScenario::C_PowerNeedsScenario(const C_PowerNeedsScenario& other) = default;

// Each member is copied by hand, so a new one must be added here too. The copy points at the same
// fields group as its source.
C_PowerNeedsScenario& C_PowerNeedsScenario::operator=(const C_PowerNeedsScenario& other)
{
    if (this == &other)
        return *this;
    C_GenericDatabaseObject<C_PowerNeedsScenario>::operator=(other);
    m_Comment = other.m_Comment;
    m_DevicesList = other.m_DevicesList;
    m_FieldsGroup = other.m_FieldsGroup;
    return *this;
}

C_PowerNeedsScenario::~C_PowerNeedsScenario() = default;

// Entries compare position by position, so the same devices listed in another order make two
// unequal scenarios.
bool C_PowerNeedsScenario::operator==(const C_PowerNeedsScenario& other) const
{
    // The fields-group link is not compared.
    return m_Name == other.m_Name && m_TypeId == other.m_TypeId && m_ManufacturerId == other.m_ManufacturerId &&
           m_Comment == other.m_Comment && m_DevicesList == other.m_DevicesList;
}

void C_PowerNeedsScenario::takeLoadedEntries(std::vector<C_FileEntry>& entries)
{
    std::vector<T_DeviceEntry> list;
    list.reserve(entries.size());
    for (C_FileEntry& entry : entries)
    {
        unsigned int count = 0;
        LoadedValues::C_Bounds("PowerNeedsScenariiIhm.xml", entry.first.getName())
            .count(ValueFields::SCENARIO_DEVICES_COUNT, entry.second, count);
        list.emplace_back(std::move(entry.first), count);
    }
    // Swapped in once the loop has converted every entry, so an exception on the way leaves the
    // old list whole.
    m_DevicesList.swap(list);
}

void C_PowerNeedsScenario::addDevice() { m_DevicesList.push_back(T_DeviceEntry(C_ElectricalDevice(), 1u)); }

// The caller keeps index within 0 to getDevicesCount() - 1. Later devices move down one place, so
// indexes held to them shift.
void C_PowerNeedsScenario::removeDevice(int index) { m_DevicesList.erase(m_DevicesList.begin() + index); }

template <class F>
double C_PowerNeedsScenario::sumNeeds(F deviceValue) const
{
    // 3 devices at 100 Wh and 1 at 500 Wh make 800 Wh, returned as 0.8 kWh; an empty list gives 0.
    double wattHours = 0.0;
    for (const T_DeviceEntry& entry : m_DevicesList)
        wattHours += static_cast<double>(entry.second) * deviceValue(entry.first);
    return 0.001 * wattHours;
}

double C_PowerNeedsScenario::getYearNeeds() const
{
    return sumNeeds([](const C_ElectricalDevice& device) { return device.getYearEnergy(); });
}

double C_PowerNeedsScenario::getMonthNeeds(int month) const
{
    return sumNeeds([month](const C_ElectricalDevice& device) { return device.getMonthEnergy(month); });
}

std::vector<double> C_PowerNeedsScenario::getMonthNeeds() const
{
    std::vector<double> needs(C_ElectricalDeviceUsageProfile::MONTHS_COUNT);
    for (int month = 0; month < C_ElectricalDeviceUsageProfile::MONTHS_COUNT; ++month)
        needs[month] = getMonthNeeds(month);
    return needs;
}

double C_PowerNeedsScenario::getMonthHourNeeds(int month, int hour) const
{
    return sumNeeds([month, hour](const C_ElectricalDevice& device) { return device.getHourEnergy(month, hour); });
}

double C_PowerNeedsScenario::getHourNeeds(int month, int hour) const
{
    // A power in W held for one hour is the same number of Wh, so the scaling to kWh in sumNeeds
    // holds here too.
    return sumNeeds([month, hour](const C_ElectricalDevice& device) { return device.getHourPower(month, hour); });
}

double C_PowerNeedsScenario::getMonthPeakHourNeeds(int month) const
{
    // Devices are added up hour by hour before the largest sum is taken, so peaks at different
    // hours do not add: 100 Wh at hour 8 only and 200 Wh at hour 20 only give 0.2 kWh, not 0.3.
    double peak = getHourNeeds(month, 0);
    for (int hour = 0; hour < C_ElectricalDeviceUsageProfile::HOURS_COUNT; ++hour)
        peak = std::max(peak, getHourNeeds(month, hour));
    return peak;
}

double C_PowerNeedsScenario::getPeakHourNeeds() const
{
    double peak = getHourNeeds(0, 0);
    for (int month = 0; month < C_ElectricalDeviceUsageProfile::MONTHS_COUNT; ++month)
        peak = std::max(peak, getMonthPeakHourNeeds(month));
    return peak;
}

// ---------------------------------------------------------------- charge needs

double C_PowerNeedsScenario::outputVoltage() const
{
    // A scenario that no project links has no output voltage to turn energy into charge.
    if (m_FieldsGroup == nullptr || m_FieldsGroup->getPVProject() == nullptr)
        throw C_ZarkelException("Power needs scenario : no project gives the output voltage");
    return m_FieldsGroup->getPVProject()->getOutputVoltage();
}

double C_PowerNeedsScenario::getDayMeanNeedsAh() const
{
    return BatterySizing::dayMeanNeedsAh(getYearNeeds(), outputVoltage());
}

double C_PowerNeedsScenario::getMonthNeedsAh(int month) const
{
    return BatterySizing::monthNeedsAh(getMonthNeeds(month), outputVoltage());
}

double C_PowerNeedsScenario::getMonthBalanceAh(int month) const
{
    return m_FieldsGroup->getMonthProductionAh(month) - getMonthNeedsAh(month);
}

double C_PowerNeedsScenario::getMonthDeficitAh(int month) const
{
    return BatterySizing::monthDeficitAh(getMonthBalanceAh(month));
}

double C_PowerNeedsScenario::getYearDeficitAh() const
{
    // A surplus month does not offset a shortfall in another: balances of -50 and +80 Ah add 50 to
    // the deficit, not 0.
    double deficit = 0.0;
    for (int month = 0; month < 12; ++month)
        deficit += getMonthDeficitAh(month);
    return deficit;
}
