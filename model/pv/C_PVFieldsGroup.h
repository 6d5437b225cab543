#pragma once
// The PV fields of one installation, held by value in the order the user
// created them, and the installation's totals formed over them: peak power,
// energies, hourly powers, counts, validity counters of the sizing and the
// peak-power-weighted system K coefficient and depth of discharge.
//
// The group binds every field to the site and the project it is bound to
// itself; the two links are not owned and not persisted. No total is cached:
// each one walks the fields and reads what their last production run left.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_PVField.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/throw_exception.hpp>

#include <string>
#include <vector>

class C_PVSite;
class C_PVProject;

class C_PVFieldsGroup : public C_GenericDatabaseObject<C_PVFieldsGroup>
{
public:
    C_PVFieldsGroup();
    // Copies and assignments take the source's links: the copy and its fields
    // point at the source's site and project until they are bound again.
    C_PVFieldsGroup(const C_PVFieldsGroup& other);
    C_PVFieldsGroup& operator=(const C_PVFieldsGroup& other);
    ~C_PVFieldsGroup() override;

    const std::string& getComment() const { return m_Comment; }
    void setComment(const std::string& comment) { m_Comment = comment; }

    // Binding: the group's link, then the same link on every field.
    void setPVSite(C_PVSite* site);
    void setPVProject(C_PVProject* project);
    C_PVSite* getPVSite() { return m_BoundSite; }
    C_PVSite* getPVSite() const { return m_BoundSite; }
    C_PVProject* getPVProject() const { return m_BoundProject; }

    // ------------------------------------------------------------ fields
    unsigned int getFieldsCount() const { return static_cast<unsigned int>(m_FieldsList.size()); }
    // Field i; a negative index gives the first field.
    C_PVField& getField(int i);
    const C_PVField& getField(int i) const;
    // Appends a new default field bound to the group's site and project.
    void addField();
    // Erases field i; the fields after it move down one place.
    void removeField(int i);

    // Runs every field's production, first to last (the group must be bound).
    void computeProduction();
    // The first field of modules that is not computed (C_PVField::isComputable:
    // its equipment does not give a value its production reads, the module's
    // power among them), which counts for nothing in the totals; null when
    // there is none.
    const C_PVField* getFieldNotComputed() const;
    // The first field that produces nothing (C_PVField::producesSomething):
    // no module in series, no string or a module that gives no power; null
    // when every field produces something.
    const C_PVField* getFieldProducingNothing() const;

    // ------------------------------------------------------------ totals
    double getPeakPower() const;                     // W
    // The counts are added in 64 bits: one field alone may hold more modules
    // (or batteries, over several fields) than an int holds.
    long long getModulesCount() const;
    double getModulesSurface() const;                // m2
    long long getBatteriesCount() const;
    double getYearACProduction() const;              // kWh
    double getYearDCProduction() const;              // kWh
    double getMonthACProduction(int month) const;    // kWh
    double getMonthDCProduction(int month) const;    // kWh
    std::vector<double> getMonthACProductions() const;
    double getHourACPower(int month, int hour) const; // kW
    double getHourDCPower(int month, int hour) const; // kW
    double getMonthPeakHourACPower(int month) const;  // kW
    double getPeakHourACPower() const;                // kW
    // kWh per kWp; 0 when the group has no peak power.
    double getYearDCSpecificProduction() const;
    double getMonthDCSpecificProduction(int month) const;
    double getYearPlaneIrradiation() const; // kWh/m2, summed over the fields
    double getMonthProductionAh(int month) const; // Ah
    // Peak-power-weighted mean of the fields' K coefficients; 0 without peak power.
    double getSystemKCoefficient() const;
    // Peak-power-weighted mean depth of discharge of the fields' batteries;
    // 0.9 for a project of type id 2; 0 without peak power; not computed (NaN)
    // while a battery does not give its depth of discharge.
    double getMeanUnloadDeepness() const;

    // ------------------------------------------------------------ validity
    // The fields sound by each of C_PVField's checks (C_PVField::isSound: they
    // produce something and pass the check), as the results page's lights
    // count them. The power ratio's check: a ratio in [0.7, 1.1] (every
    // field with DC output).
    unsigned int getValidPowerRatioFieldsCount() const;
    unsigned int getInputVoltageValidFieldsCount() const;
    unsigned int getInverterCurrentValidFieldsCount() const;
    unsigned int getInverterVoltageValidFieldsCount() const;

private:
    C_PVProject& boundProject() const;
    unsigned int countFields(bool (C_PVField::*check)() const) const;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version)
    {
        using boost::serialization::make_nvp;
        // A file of a later layout cannot be read item by item.
        if (version > 1)
            boost::serialization::throw_exception(boost::archive::archive_exception(
                boost::archive::archive_exception::unsupported_class_version, "C_PVFieldsGroup"));
        ar& make_nvp("C_GenericDatabaseObjectC_PVFieldsGroup",
                     boost::serialization::base_object<C_GenericDatabaseObject<C_PVFieldsGroup>>(*this));
        ar& make_nvp("m_Comment", m_Comment);
        ar& make_nvp("m_FieldsList", m_FieldsList);
    }

    std::string m_Comment;
    std::vector<C_PVField> m_FieldsList;
    C_PVSite* m_BoundSite;
    C_PVProject* m_BoundProject;

public:
    // Battery capacity to install (Ah), by the type id of the bound project: 0
    // without batteries (0, 1); the autonomy capacity (2); for a stand-alone
    // installation (3) the yearly deficit over the mean depth of discharge when
    // it exceeds the needs of the days of autonomy, else the autonomy capacity.
    double getRequiredBatteryCapacity() const;
};

BOOST_CLASS_VERSION(C_PVFieldsGroup, 1)
BOOST_CLASS_TRACKING(C_PVFieldsGroup, boost::serialization::track_never)

// A group read from a file keeps the site and project it was bound to; the
// fields it reads are new and bound to nothing.
template <>
struct C_ModelLinks<C_PVFieldsGroup>
{
    static void carry(const C_PVFieldsGroup& from, C_PVFieldsGroup& to)
    {
        to.setPVSite(from.getPVSite());
        to.setPVProject(from.getPVProject());
    }
};
