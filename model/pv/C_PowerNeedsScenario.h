#pragma once
// The electrical needs of a project: a list of devices, each with the number
// of such devices the installation feeds, summed into yearly, monthly and
// hourly needs (kWh).

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_ElectricalDevice.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class C_PVFieldsGroup;

class C_PowerNeedsScenario : public C_GenericDatabaseObject<C_PowerNeedsScenario>
{
public:
    typedef std::pair<C_ElectricalDevice, unsigned int> T_DeviceEntry;

    C_PowerNeedsScenario();
    C_PowerNeedsScenario(const C_PowerNeedsScenario& other);
    C_PowerNeedsScenario& operator=(const C_PowerNeedsScenario& other);
    ~C_PowerNeedsScenario() override;

    bool operator==(const C_PowerNeedsScenario& other) const;

    unsigned int getDevicesCount() const { return static_cast<unsigned int>(m_DevicesList.size()); }
    T_DeviceEntry& getDevice(int index) { return m_DevicesList[index]; }
    const T_DeviceEntry& getDevice(int index) const { return m_DevicesList[index]; }
    // Appends a new default device, counted once.
    void addDevice();
    void removeDevice(int index);

    // Not owned; the way to the project's fields group.
    void setFieldsGroup(C_PVFieldsGroup* fieldsGroup) { m_FieldsGroup = fieldsGroup; }

    // Needs in kWh.
    double getYearNeeds() const;
    double getMonthNeeds(int month) const;
    std::vector<double> getMonthNeeds() const;
    // Hour h summed over every running day of the month.
    double getMonthHourNeeds(int month, int hour) const;
    // Hour h of one day of the month on which the devices run.
    double getHourNeeds(int month, int hour) const;
    double getMonthPeakHourNeeds(int month) const;
    double getPeakHourNeeds() const;

    // Loading replaces the whole list; the fields-group link stays as it is.
    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_GenericDatabaseObjectC_PowerNeedsScenario",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_PowerNeedsScenario>>(*this));
        archive & make_nvp("m_Comment", m_Comment);
        if constexpr (Archive::is_loading::value)
        {
            // Each count read whole, so that one beyond an unsigned (or below
            // 0) is told as the file holds it.
            std::vector<C_FileEntry> entries;
            archive & make_nvp("m_DevicesList", entries);
            takeLoadedEntries(entries);
        }
        else
            archive & make_nvp("m_DevicesList", m_DevicesList);
    }

private:
    friend struct C_ModelLinks<C_PowerNeedsScenario>;

    // An entry of the list as a file holds it.
    typedef std::pair<C_ElectricalDevice, std::int64_t> C_FileEntry;
    // The list of the entries a load read, the count of each device held to
    // the scenario editor's counter (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds::count).
    void takeLoadedEntries(std::vector<C_FileEntry>& entries);

    // 0.001 x the sum over the entries of count x the device's value (Wh).
    template <class F>
    double sumNeeds(F deviceValue) const;

    C_PVFieldsGroup* m_FieldsGroup;
    std::string m_Comment;
    std::vector<T_DeviceEntry> m_DevicesList;

public:
    // ------------------------------------------------------------ charge needs (Ah)
    // Energies become charge through the output voltage of the project whose
    // fields group the scenario is linked to; these need that link.
    double getDayMeanNeedsAh() const;
    double getMonthNeedsAh(int month) const;
    // The group's production of the month less the needs, both in Ah.
    double getMonthBalanceAh(int month) const;
    // Shortfall of the month (minus a negative balance), else 0.
    double getMonthDeficitAh(int month) const;
    double getYearDeficitAh() const;

private:
    // Output voltage of the linked project, V.
    double outputVoltage() const;
};

// A load keeps the fields-group link of the object it replaces.
template <>
struct C_ModelLinks<C_PowerNeedsScenario>
{
    static void carry(const C_PowerNeedsScenario& from, C_PowerNeedsScenario& to) { to.setFieldsGroup(from.m_FieldsGroup); }
};

BOOST_CLASS_VERSION(C_PowerNeedsScenario, 1)
BOOST_CLASS_TRACKING(C_PowerNeedsScenario, boost::serialization::track_never)
