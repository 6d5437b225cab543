#pragma once
// One PV array of an installation: the module and how many are wired in
// series and in parallel, the inverter or charge regulator and the batteries
// behind it, the plane it faces (azimuth, tilt, tracking), the layout of the
// modules on their area and the losses particular to the array; its sizing
// checks and its month x hour production over a typical year.
//
// The field owns its four pieces of equipment. It is bound from outside (by
// its group) to the site whose irradiation it reads and to the project whose
// settings it reads; neither link is owned nor persisted.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/pv/FieldLayout.h"
#include "model/pv/NeededValues.h"
#include "model/pv/PVFieldProjectValues.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/throw_exception.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class C_PVSite;
class C_PVProject;
class SitePlaneKeeper;

class C_PVField : public C_GenericDatabaseObject<C_PVField>
{
public:
    // [month 0..11][hour 0..23] of the characteristic day of the month.
    typedef std::array<std::array<double, 24>, 12> MonthHourTable;
    typedef std::array<double, 12> MonthTable;

    C_PVField();
    // A copy, and a field assigned from another, take the parameters, both
    // links, the equipment, the module area and every result of the source's
    // last production run (tables, sums, system K coefficient): a project
    // computed once and then copied or assigned shows its own figures.
    C_PVField(const C_PVField& other);
    C_PVField& operator=(const C_PVField& other);
    ~C_PVField() override;

    // ------------------------------------------------------------ parameters
    const std::string& getComment() const { return m_Comment; }
    void setComment(const std::string& comment) { m_Comment = comment; }
    // Radians. Stored only: the production run puts them on the site.
    double getOrientation() const { return m_Orientation; }
    // The orientation is a direction, held within one turn from -pi up to pi
    // (Directions::wrapped), as a load holds it: pi is -pi.
    void setOrientation(const double& orientation);
    double getInclinaison() const { return m_Inclinaison; }
    // The fixed plane's tilt, 0 to pi / 2 (a tracker sets its own): throws
    // C_ZarkelException for another value, leaving the tilt as it was.
    void setInclinaison(const double& inclinaison);
    // 0 fixed, 1 azimuthal, 2 elevation, 3 two-axis, 4 north-south axis;
    // any other value is simulated as a fixed plane.
    static constexpr unsigned int TRACKING_TYPES_COUNT = 5;
    // What the field editor stores while none of the types is chosen.
    static constexpr unsigned int NO_TRACKING_CHOSEN = 0xFFFFFFFFu;
    unsigned int getTrackingType() const { return m_TrackingType; }
    void setTrackingType(unsigned int trackingType) { m_TrackingType = trackingType; }
    bool getIsLandscapeOriented() const { return m_isLandscapeOriented; }
    void setIsLandscapeOriented(bool landscape) { m_isLandscapeOriented = landscape; }
    bool getSerialWiringIsTowardWidth() const { return m_SerialWiringIsTowardWidth; }
    void setSerialWiringIsTowardWidth(bool towardWidth) { m_SerialWiringIsTowardWidth = towardWidth; }
    const double& getFieldWidth() const { return m_FieldWidth; }
    void setFieldWidth(const double& width) { m_FieldWidth = width; }
    const double& getFieldLength() const { return m_FieldLength; }
    void setFieldLength(const double& length) { m_FieldLength = length; }
    const double& getVerticalModulesSpacing() const { return m_VerticalModulesSpacing; }
    void setVerticalModulesSpacing(const double& spacing) { m_VerticalModulesSpacing = spacing; }
    const double& getHorizontalModulesSpacing() const { return m_HorizontalModulesSpacing; }
    void setHorizontalModulesSpacing(const double& spacing) { m_HorizontalModulesSpacing = spacing; }
    const double& getHorizontalHalfMargin() const { return m_HorizontalHalfMargin; }
    void setHorizontalHalfMargin(const double& margin) { m_HorizontalHalfMargin = margin; }
    const double& getVerticalHalfMargin() const { return m_VerticalHalfMargin; }
    void setVerticalHalfMargin(const double& margin) { m_VerticalHalfMargin = margin; }
    const double& getModulesBackfaceVentilationCoefficient() const { return m_ModulesBackfaceVentilationCoefficient; }
    void setModulesBackfaceVentilationCoefficient(const double& coefficient)
    {
        m_ModulesBackfaceVentilationCoefficient = coefficient;
    }
    const double& getFieldToInverterCableLength() const { return m_FieldToInverterCableLength; }
    void setFieldToInverterCableLength(const double& length) { m_FieldToInverterCableLength = length; }
    const double& getPerYearModulePerformanceDecreaseCoefficient() const
    {
        return m_PerYearModulePerformanceDecreaseCoefficient;
    }
    void setPerYearModulePerformanceDecreaseCoefficient(const double& coefficient)
    {
        m_PerYearModulePerformanceDecreaseCoefficient = coefficient;
    }

    // Both module counts recompute the module area.
    int getSerialModulesCount() const { return m_SerialModulesCount; }
    void setSerialModulesCount(int count);
    int getParallelModulesCount() const { return m_ParallelModulesCount; }
    void setParallelModulesCount(int count);
    bool getSerialModulesCountAuto() const { return m_SerialModulesCountAuto; }
    void setSerialModulesCountAuto(bool automatic) { m_SerialModulesCountAuto = automatic; }
    int getInvertersCount() const { return m_InvertersCount; }
    void setInvertersCount(int count) { m_InvertersCount = count; }
    int getBatteriesCount() const { return m_BatteriesCount; }
    void setBatteriesCount(int count) { m_BatteriesCount = count; }
    // The two battery string counts do not update the battery count.
    int getSerialBatteriesCount() const { return m_SerialBatteriesCount; }
    void setSerialBatteriesCount(int count) { m_SerialBatteriesCount = count; }
    int getParallelBatteriesCount() const { return m_ParallelBatteriesCount; }
    void setParallelBatteriesCount(int count) { m_ParallelBatteriesCount = count; }
    bool getSerialBatteriesCountAuto() const { return m_SerialBatteriesCountAuto; }
    void setSerialBatteriesCountAuto(bool automatic) { m_SerialBatteriesCountAuto = automatic; }

    // Equipment. Setting the module recomputes the module area; a change made
    // through the non-const getter leaves the area as it was.
    C_PVModule& getPVModule() { return m_PVModule; }
    const C_PVModule& getPVModule() const { return m_PVModule; }
    void setPVModule(const C_PVModule& module);
    C_Inverter& getInverter() { return m_Inverter; }
    const C_Inverter& getInverter() const { return m_Inverter; }
    void setInverter(const C_Inverter& inverter) { m_Inverter = inverter; }
    C_Regulator& getRegulator() { return m_Regulator; }
    const C_Regulator& getRegulator() const { return m_Regulator; }
    void setRegulator(const C_Regulator& regulator) { m_Regulator = regulator; }
    C_Battery& getBattery() { return m_Battery; }
    const C_Battery& getBattery() const { return m_Battery; }
    void setBattery(const C_Battery& battery) { m_Battery = battery; }

    // Links (not owned, not persisted).
    C_PVSite* getPVSite() { return m_BoundSite; }
    C_PVSite* getPVSite() const { return m_BoundSite; }
    void setPVSite(C_PVSite* site) { m_BoundSite = site; }
    C_PVProject* getPVProject() const { return m_BoundProject; }
    void setPVProject(C_PVProject* project) { m_BoundProject = project; }
    bool hasPVProject() const { return m_BoundProject != nullptr; }

    // Total module area, m2: module area x strings x modules per string.
    const double& getModulesSurface() const { return m_ModulesSurface; }
    // Strings x modules per string, formed in 64 bits: the counts a field
    // holds (up to 100,000 each) multiply beyond what an int holds.
    long long getModulesCount() const
    {
        return static_cast<long long>(m_SerialModulesCount) * static_cast<long long>(m_ParallelModulesCount);
    }

    // ------------------------------------------------------------ sizing
    // Whether the module gives its STC power, a positive figure. A field whose
    // module gives none (not given, 0, not a number) has no peak power and is
    // not computed: its production stays at nothing.
    bool hasModulePower() const;
    // Peak power, W: module STC power x (strings x modules per string); 0
    // while the module gives no power.
    double getPeakPower() const;
    // Voltage of one string and current of all strings at maximum power: the
    // module's at maximum power times the modules in series, and times the
    // strings. Strings of no module in series carry no current: 0.
    double getMaxPowerVoltage() const;
    double getMaxPowerCurrent() const;
    // Open-circuit voltage of one string, V: module open-circuit voltage x
    // modules per string, the highest voltage the string presents (whenever
    // the inverter draws nothing). Where the module does not give it (-1),
    // the voltage at maximum power stands for it here; the inverter's voltage
    // check is then not made, since it needs the module's own.
    double getOpenCircuitVoltage() const;
    // Inverter nominal power x inverter count / peak power; 0 without peak power.
    double getPowerRatio() const;
    // The inverter count whose power ratio is nearest 0.9 (the lower count on
    // a tie); 0 when the inverter power is not given or the peak power is not
    // positive. Stores nothing.
    unsigned int computeOptimalInvertersCount() const;
    // The same count whole in a double, however large (a field of thousands
    // of millions of modules needs more inverters than an unsigned holds).
    double getOptimalInvertersCount() const;
    // Relative loss of the field-to-inverter cable; 0 without peak power.
    double getCableLosses() const;
    // Checks against the project (the field must be bound to one). With DC
    // output the three inverter checks pass. The project's input voltage is
    // compared with the string's voltage at maximum power, the inverter's
    // maximum input voltage with its open-circuit voltage, its maximum input
    // current with the field's current shared by its inverters (no inverter
    // takes any); the power ratio passes within [0.7, 1.1]. A check one of
    // whose values the equipment does not give (getMissingCheckValue) is not
    // passed.
    bool checkInputVoltage() const;
    bool checkInverterVoltage() const;
    bool checkInverterCurrent() const;
    bool checkPowerRatio() const;
    // The first value `check` (one of the four above) reads that the field's
    // equipment does not give (NeededValues::ofCheck); nullptr when it gives
    // them all, or when the check reads none (an inverter check with DC output).
    const C_NeededValue* getMissingCheckValue(bool (C_PVField::*check)() const) const;
    // The same over the four checks, in the order of NeededValues::CHECKS.
    const C_NeededValue* getMissingCheckValue() const;
    // Whether the field produces something: a module that gives its power,
    // modules in series and strings of them.
    bool producesSomething() const;
    // Whether the field is sound by `check` (one of the four above): it
    // produces something and passes the check. A field that produces nothing
    // is sound by none, whatever the checks say: a string of no module, or of
    // modules without power, carries nothing and so breaks no limit. The
    // field page's colours, the group's counts (the results page's lights)
    // and the report read this one rule.
    bool isSound(bool (C_PVField::*check)() const) const;
    // The field's count of charge regulators, decided once. The field counts
    // regulators when it is bound to a project with batteries (type id 2 or
    // more) and a regulator is chosen (it has a name or a nominal current:
    // the regulator of a new field has neither). The count is not made when
    // it reads a value that the field's equipment does not give
    // (NeededValues::ofRegulatorsCount): m_Missing names the first. Else it
    // is ceil(module current / regulator current x strings), at most the
    // largest count an int holds (a regulator of next to no current), never
    // below 0; m_Count is 0 for a field that counts none or whose count is
    // not made.
    struct C_RegulatorsCount
    {
        const C_NeededValue* m_Missing = nullptr;
        int m_Count = 0;
    };
    C_RegulatorsCount getRegulatorsCountFromEquipment() const;
    // Its value missing, nullptr when the count can be made or is not counted.
    const C_NeededValue* getMissingRegulatorsCountValue() const;
    // The same count, stored and returned.
    int computeRegulatorsCount();

    // ------------------------------------------------------------ production
    // Whether the field's inverters deliver its power: a project with AC
    // output (or none bound) and at least one inverter. Their values are then
    // among those the production needs.
    bool hasInvertersDelivering() const;
    // The first value the production reads that the field's equipment does
    // not give (NeededValues::ofProduction); nullptr when it gives them all.
    const C_NeededValue* getMissingProductionValue() const;
    // Whether the production run computes the field: its equipment gives
    // every value the production reads.
    bool isComputable() const;
    // Runs the production of a typical year on the bound site with the
    // bound project's values, replacing every result; a field that is not
    // computable (its module gives no power, or another value the production
    // reads is not given) is not computed, every result left at nothing. The
    // field's plane is put on the site for the run and the site's plane put
    // back after it.
    void computeProduction();
    // The field's loss factor with its project's values.
    double getPerformanceFactor() const;
    // Monthly delivered charge, Ah: AC energy x 1000 x battery faradic
    // efficiency / project output voltage; 0 for an output voltage of 0; not
    // computed (NaN) while the battery does not give its efficiency.
    double getMonthProductionAh(int month) const;

    // Results of the last run (kW, kWh, kWh/m2); computeProduction replaces them.
    const double& getHourDCPower(int month, int hour) const { return m_HourDCPower[month][hour]; }
    const double& getHourACPower(int month, int hour) const { return m_HourACPower[month][hour]; }
    std::vector<double> getMonthHourlyDCPower(int month) const;
    // The largest hourly DC power; the first of equal maxima in month-then-hour order.
    const double& getPeakHourDCPower() const;
    const double& getMonthDCProduction(int month) const { return m_MonthDCProduction[month]; }
    std::vector<double> getMonthDCProductions() const;
    const double& getYearDCProduction() const { return m_YearDCProduction; }
    const double& getMonthACProduction(int month) const { return m_MonthACProduction[month]; }
    const double& getYearACProduction() const { return m_YearACProduction; }
    const double& getYearPlaneIrradiation() const { return m_YearPlaneIrradiation; }
    double computeYearPlaneIrradiation() const;
    const double& getWinterStorageProduction() const { return m_WinterStorageProduction; }
    const double& getSystemKCoefficient() const { return m_SystemKCoefficient; }
    // kWh per kWp; 0 without peak power.
    double getMonthDCSpecificProduction(int month) const;
    double getMonthACSpecificProduction(int month) const;

    // Month x hour tables of the last run.
    const MonthHourTable& getPlaneIrradianceTable() const { return m_PlaneIrradiance; }
    const MonthHourTable& getCellTemperatureTable() const { return m_CellTemperature; }
    const MonthHourTable& getModuleDCPowerTable() const { return m_ModuleDCPower; }
    const MonthHourTable& getHourStoragePowerTable() const { return m_HourStoragePower; }
    const MonthTable& getMonthPlaneIrradiations() const { return m_MonthPlaneIrradiation; }
    const MonthTable& getMonthStorageProductions() const { return m_MonthStorageProduction; }

    // The production run over any source of plane tables offering the site's
    // getCosIncidenceAngle (m, h), getPlaneDirectIrradiation (m, h),
    // getPlaneDiffuseIrradiation (m, h), getAirTemperature (h, m) and
    // getTrackerPlaneIrradiation (kind, m, h) and getTrackerCosTilt (kind, m, h),
    // already set to the field's plane. Defined in model/pv/PVFieldProductionRun.h.
    template <class PlaneTables>
    void runProduction(const PlaneTables& tables, const PVFieldProjectValues& project);

    // Bounds what a load read to its range (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds): the yearly ageing, the plane (its orientation a
    // direction), the cable, the ventilation and the layout, each to the range
    // of the field editor's own control. Then sizes a field whose length and
    // width do not hold its counts from them. Throws C_ImplausibleValue for a
    // tracking type that is none of the types.
    void boundLoadedValues();

private:
    friend class C_PVFieldsGroup;
    // The run on the keeper's site, the field's plane left on the site.
    void computeProductionOn(SitePlaneKeeper& keeper);
    C_PVProject& boundProject() const;
    void computeModulesSurface();
    void clearSums();
    // Every result of a run at nothing: the tables, the sums and K.
    void clearResults();

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    // The field's counts as a file holds them, each read whole (64 bits, with
    // its sign), so that a count beyond an int is told as the file writes it.
    struct C_FileCounts
    {
        std::int64_t m_SerialModules;
        std::int64_t m_ParallelModules;
        std::int64_t m_Inverters;
        std::int64_t m_Batteries;
        std::int64_t m_Regulators;
        std::int64_t m_SerialBatteries;
        std::int64_t m_ParallelBatteries;
    };
    // Each count read held to the range of the field editor's control
    // (LoadedValues::C_Bounds::count), the strings in parallel of batteries
    // at most what keeps the battery strings (serial x parallel) within a
    // count.
    void boundLoadedCounts(const C_FileCounts& counts);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    C_PVSite* m_BoundSite;
    C_PVProject* m_BoundProject;
    std::string m_Comment;
    double m_Orientation;
    double m_Inclinaison;
    unsigned int m_TrackingType;
    bool m_isLandscapeOriented;
    bool m_SerialWiringIsTowardWidth;
    double m_FieldWidth;
    double m_FieldLength;
    double m_VerticalModulesSpacing;
    double m_HorizontalModulesSpacing;
    double m_HorizontalHalfMargin;
    double m_VerticalHalfMargin;
    double m_ModulesBackfaceVentilationCoefficient;
    double m_FieldToInverterCableLength;
    int m_SerialModulesCount;
    int m_ParallelModulesCount;
    bool m_SerialModulesCountAuto;
    int m_InvertersCount;
    int m_BatteriesCount;
    int m_RegulatorsCount;
    int m_SerialBatteriesCount;
    bool m_SerialBatteriesCountAuto;
    int m_ParallelBatteriesCount;
    C_PVModule m_PVModule;
    C_Battery m_Battery;
    C_Regulator m_Regulator;
    C_Inverter m_Inverter;
    double m_PerYearModulePerformanceDecreaseCoefficient;
    double m_SystemKCoefficient;
    double m_ModulesSurface;

    // Results of the last production run (never persisted).
    MonthHourTable m_PlaneIrradiance;  // W/m2
    MonthHourTable m_CellTemperature;  // degrees Celsius
    MonthHourTable m_ModuleDCPower;    // W, one module
    MonthHourTable m_HourDCPower;      // kW, whole field after the performance factor
    MonthHourTable m_HourACPower;      // kW, delivered
    MonthHourTable m_HourStoragePower; // kW, weighted for storage
    MonthTable m_MonthPlaneIrradiation; // kWh/m2
    double m_YearPlaneIrradiation;
    MonthTable m_MonthDCProduction; // kWh
    double m_YearDCProduction;
    MonthTable m_MonthACProduction; // kWh
    double m_YearACProduction;
    MonthTable m_MonthStorageProduction;
    double m_WinterStorageProduction;
};

BOOST_CLASS_VERSION(C_PVField, 5)
BOOST_CLASS_TRACKING(C_PVField, boost::serialization::track_never)

// The persisted form, version 5: the base part, the comment, the plane, the
// module and equipment counts, the four pieces of equipment, the layout, the
// tracking type (from version 2), the battery strings (from 3), the two Auto
// flags (from 4) and the regulator count (from 5). Saving writes the object as
// it is and changes nothing in it.
template <class Archive>
void C_PVField::save(Archive& ar, const unsigned int /*version*/) const
{
    using boost::serialization::make_nvp;
    ar << make_nvp("C_GenericDatabaseObjectC_PVField",
                   boost::serialization::base_object<C_GenericDatabaseObject<C_PVField>>(*this));
    ar << make_nvp("m_Comment", m_Comment);
    ar << make_nvp("m_Orientation", m_Orientation);
    ar << make_nvp("m_Inclinaison", m_Inclinaison);
    ar << make_nvp("m_SerialModulesCount", m_SerialModulesCount);
    ar << make_nvp("m_ParallelModulesCount", m_ParallelModulesCount);
    ar << make_nvp("m_InvertersCount", m_InvertersCount);
    ar << make_nvp("m_BatteriesCount", m_BatteriesCount);
    ar << make_nvp("m_PVModule", m_PVModule);
    ar << make_nvp("m_Battery", m_Battery);
    ar << make_nvp("m_Regulator", m_Regulator);
    ar << make_nvp("m_Inverter", m_Inverter);
    ar << make_nvp("m_isLandscapeOriented", m_isLandscapeOriented);
    ar << make_nvp("m_SerialWiringIsTowardWidth", m_SerialWiringIsTowardWidth);
    ar << make_nvp("m_FieldWidth", m_FieldWidth);
    ar << make_nvp("m_FieldLength", m_FieldLength);
    ar << make_nvp("m_HorizontalModulesSpacing", m_HorizontalModulesSpacing);
    ar << make_nvp("m_VerticalModulesSpacing", m_VerticalModulesSpacing);
    ar << make_nvp("m_HorizontalHalfMargin", m_HorizontalHalfMargin);
    ar << make_nvp("m_VerticalHalfMargin", m_VerticalHalfMargin);
    ar << make_nvp("m_FieldToInverterCableLength", m_FieldToInverterCableLength);
    ar << make_nvp("m_PerYearModulePerformanceDecreaseCoefficient", m_PerYearModulePerformanceDecreaseCoefficient);
    ar << make_nvp("m_ModulesBackfaceVentilationCoefficient", m_ModulesBackfaceVentilationCoefficient);
    ar << make_nvp("m_TrackingType", m_TrackingType);
    ar << make_nvp("m_SerialBatteriesCount", m_SerialBatteriesCount);
    ar << make_nvp("m_ParallelBatteriesCount", m_ParallelBatteriesCount);
    ar << make_nvp("m_SerialBatteriesCountAuto", m_SerialBatteriesCountAuto);
    ar << make_nvp("m_SerialModulesCountAuto", m_SerialModulesCountAuto);
    ar << make_nvp("m_RegulatorsCount", m_RegulatorsCount);
}

// Items missing from an older version keep the values the field held before
// the read (a newly built field's defaults when the whole field is read into
// a new object). The battery count is read back as written, whatever the two
// string counts (the editor may hold a count that is not their product, and
// the costs count the batteries); a file older than version 3 holds the count
// alone, which is taken as that many strings of one battery. A field whose
// length and width do not hold its module counts (written before the two were
// kept in agreement) is sized from its counts as the layout designer sizes it,
// so that its layout shows the modules it counts.
template <class Archive>
void C_PVField::load(Archive& ar, const unsigned int version)
{
    using boost::serialization::make_nvp;
    // A file of a later layout cannot be read item by item.
    if (version > 5)
        boost::serialization::throw_exception(
            boost::archive::archive_exception(boost::archive::archive_exception::unsupported_class_version, "C_PVField"));
    ar >> make_nvp("C_GenericDatabaseObjectC_PVField",
                   boost::serialization::base_object<C_GenericDatabaseObject<C_PVField>>(*this));
    ar >> make_nvp("m_Comment", m_Comment);
    ar >> make_nvp("m_Orientation", m_Orientation);
    ar >> make_nvp("m_Inclinaison", m_Inclinaison);
    // A count a later version adds keeps its value when the file is older.
    C_FileCounts counts{m_SerialModulesCount, m_ParallelModulesCount, m_InvertersCount,       m_BatteriesCount,
                        m_RegulatorsCount,    m_SerialBatteriesCount, m_ParallelBatteriesCount};
    ar >> make_nvp("m_SerialModulesCount", counts.m_SerialModules);
    ar >> make_nvp("m_ParallelModulesCount", counts.m_ParallelModules);
    ar >> make_nvp("m_InvertersCount", counts.m_Inverters);
    ar >> make_nvp("m_BatteriesCount", counts.m_Batteries);
    // The values of its equipment are told as the field's.
    const std::size_t equipmentFindings = LoadedValues::C_Findings::mark();
    ar >> make_nvp("m_PVModule", m_PVModule);
    ar >> make_nvp("m_Battery", m_Battery);
    ar >> make_nvp("m_Regulator", m_Regulator);
    ar >> make_nvp("m_Inverter", m_Inverter);
    LoadedValues::C_Findings::nameSince(equipmentFindings, m_Name);
    ar >> make_nvp("m_isLandscapeOriented", m_isLandscapeOriented);
    ar >> make_nvp("m_SerialWiringIsTowardWidth", m_SerialWiringIsTowardWidth);
    ar >> make_nvp("m_FieldWidth", m_FieldWidth);
    ar >> make_nvp("m_FieldLength", m_FieldLength);
    ar >> make_nvp("m_HorizontalModulesSpacing", m_HorizontalModulesSpacing);
    ar >> make_nvp("m_VerticalModulesSpacing", m_VerticalModulesSpacing);
    ar >> make_nvp("m_HorizontalHalfMargin", m_HorizontalHalfMargin);
    ar >> make_nvp("m_VerticalHalfMargin", m_VerticalHalfMargin);
    ar >> make_nvp("m_FieldToInverterCableLength", m_FieldToInverterCableLength);
    ar >> make_nvp("m_PerYearModulePerformanceDecreaseCoefficient", m_PerYearModulePerformanceDecreaseCoefficient);
    ar >> make_nvp("m_ModulesBackfaceVentilationCoefficient", m_ModulesBackfaceVentilationCoefficient);
    if (version >= 2)
        ar >> make_nvp("m_TrackingType", m_TrackingType);
    if (version >= 3)
    {
        ar >> make_nvp("m_SerialBatteriesCount", counts.m_SerialBatteries);
        ar >> make_nvp("m_ParallelBatteriesCount", counts.m_ParallelBatteries);
    }
    else if (counts.m_Batteries > 0)
    {
        counts.m_SerialBatteries = 1;
        counts.m_ParallelBatteries = counts.m_Batteries;
    }
    if (version >= 4)
    {
        ar >> make_nvp("m_SerialBatteriesCountAuto", m_SerialBatteriesCountAuto);
        ar >> make_nvp("m_SerialModulesCountAuto", m_SerialModulesCountAuto);
    }
    if (version >= 5)
        ar >> make_nvp("m_RegulatorsCount", counts.m_Regulators);
    boundLoadedCounts(counts);
    computeModulesSurface();
    boundLoadedValues();
}
