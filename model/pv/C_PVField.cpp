/*
 * Sizes a PV field, checks it against its inverter and project, and starts the production run
 * whose month and hour results it holds. Sizing figures are worked out on each call from the
 * module, the inverter and the counts, while the modules' surface is stored and refreshed by the
 * setters it depends on. Before they compare, the checks ask NeededValues for a value that is not
 * given. Production needs a bound site and a bound project, and sets the site to the field's plane
 * before its tables are read.
 */
#include "model/pv/C_PVField.h"

#include "catalogue/C_Bounds.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ValueFields.h"
#include "catalogue/ValueRanges.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Directions.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/FieldLayout.h"
#include "model/pv/PVFieldProductionRun.h"
#include "model/pv/ProjectTypeRules.h"
#include "model/pv/SitePlaneKeeper.h"
#include "model/pv/SitePlaneTables.h"
#include "model/solar/C_PVSite.h"

#include "foundation/MathsConstants.h"
#include "foundation/Units.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

template <>
std::string C_GenericDatabaseObject<C_PVField>::ms_CollectionName = "Fields";
template <>
std::string C_GenericDatabaseObject<C_PVField>::ms_FileExtension = ".field";
template <>
std::string C_GenericDatabaseObject<C_PVField>::ms_BundleFileExtension = ".fields.bundle";

namespace
{
void zero(C_PVField::MonthHourTable& table)
{
    for (auto& row : table)
        row.fill(0.0);
}

// Whether a tilt (radians) is one a fixed plane can have: 0 to pi / 2. A
// degree-to-radian conversion may round 90 degrees a hair past pi / 2.
bool isFixedPlaneTilt(double inclinaison)
{
    // A NaN fails both comparisons and is therefore refused.
    return inclinaison >= 0.0 && inclinaison <= Maths::DEMI_PI + 1e-9;
}
} // namespace

namespace
{
// The field editor's labels, among them its tracking list.
const char* const TRACKING_LABELS = "PVField2Ihm.xml";
} // namespace

// The counts come from the file as separate values and reach the int members only through the
// bounds. The serial batteries go before the parallel limit, which divides by them.
void C_PVField::boundLoadedCounts(const C_FileCounts& counts)
{
    using namespace ValueFields;
    LoadedValues::C_Bounds bounds("FieldsIhm.xml", m_Name);
    bounds.count(FIELD_SERIAL_MODULES, counts.m_SerialModules, m_SerialModulesCount);
    bounds.count(FIELD_PARALLEL_MODULES, counts.m_ParallelModules, m_ParallelModulesCount);
    bounds.count(FIELD_INVERTERS, counts.m_Inverters, m_InvertersCount);
    bounds.count(FIELD_BATTERIES, counts.m_Batteries, m_BatteriesCount);
    bounds.count(FIELD_REGULATORS, counts.m_Regulators, m_RegulatorsCount);
    bounds.count(FIELD_SERIAL_BATTERIES, counts.m_SerialBatteries, m_SerialBatteriesCount);
    bounds.count(FIELD_PARALLEL_BATTERIES, counts.m_ParallelBatteries, m_ParallelBatteriesCount);
    // The batteries of the strings, serial x parallel, within a count: the
    // strings in parallel at most what the batteries in series leave.
    if (m_SerialBatteriesCount > 0)
    {
        // The limit is applied on a double. With 10 batteries in series it is floor(2147483647 /
        // 10) = 214748364 strings, so the product still fits an int.
        double parallel = m_ParallelBatteriesCount;
        bounds.atMost(FIELD_PARALLEL_BATTERIES, parallel,
                      std::floor(static_cast<double>(std::numeric_limits<int>::max()) / m_SerialBatteriesCount));
        m_ParallelBatteriesCount = static_cast<int>(parallel);
    }
}

void C_PVField::boundLoadedValues()
{
    using namespace ValueFields;
    LoadedValues::C_Bounds bounds("FieldsIhm.xml", m_Name);
    bounds.in(FIELD_YEARLY_AGEING, m_PerYearModulePerformanceDecreaseCoefficient);
    bounds.angle(FIELD_TILT, m_Inclinaison);
    bounds.direction(FIELD_ORIENTATION, m_Orientation);
    // The cable length has its own "not given" value, passed here explicitly.
    bounds.orNotGiven(FIELD_CABLE_LENGTH, m_FieldToInverterCableLength, FIELD_CABLE_NOT_GIVEN);
    bounds.in(FIELD_VENTILATION, m_ModulesBackfaceVentilationCoefficient);
    // The code for no choice is exempt from the range test; other codes at or past the end of the
    // list are reported and replaced.
    if (m_TrackingType != NO_TRACKING_CHOSEN && m_TrackingType >= TRACKING_TYPES_COUNT)
    {
        // The choices of the field editor's tracking list, in its order.
        static const char* const TRACKING_KEYS[TRACKING_TYPES_COUNT] = {
            "LABEL_NOTRACKING", "LABEL_AZIMUTALTRACKING", "LABEL_EQUATORIALTRACKING", "LABEL_BOTHAXISTRACKING",
            "LABEL_NORTHSOUTHAXISTRACKING"};
        std::vector<std::string> choices;
        for (const char* key : TRACKING_KEYS)
            choices.push_back(LabelTexts::of(TRACKING_LABELS, key));
        // Reported before the reset below, while m_TrackingType still holds the code that was
        // read.
        bounds.unknownCode(TRACKING_LABELS, "LABEL_TYPESUIVI", m_TrackingType, choices);
        m_TrackingType = NO_TRACKING_CHOSEN;
    }
    // The layout, then what the layout makes of it: a field whose length and
    // width do not hold its counts is sized from them.
    bounds.in(FIELD_LENGTH, m_FieldLength);
    // All six measures are bounded before the layout is brought into agreement, so that step works
    // on values already within their ranges.
    bounds.in(FIELD_WIDTH, m_FieldWidth);
    bounds.in(FIELD_MODULES_SPACING, m_HorizontalModulesSpacing);
    bounds.in(FIELD_ROWS_SPACING, m_VerticalModulesSpacing);
    bounds.in(FIELD_SIDE_MARGIN, m_HorizontalHalfMargin);
    bounds.in(FIELD_TOP_MARGIN, m_VerticalHalfMargin);
    if (FieldLayout::bringIntoAgreement(*this))
    {
        // Only these four measures are reported as settled; the two spacings are not.
        bounds.settled(FIELD_LENGTH, m_FieldLength);
        bounds.settled(FIELD_WIDTH, m_FieldWidth);
        bounds.settled(FIELD_SIDE_MARGIN, m_HorizontalHalfMargin);
        bounds.settled(FIELD_TOP_MARGIN, m_VerticalHalfMargin);
    }
}

// Both bindings start null: the voltage, current and ratio checks throw until a project is set,
// and computeProduction until a site is set too.
C_PVField::C_PVField()
    : m_BoundSite(nullptr), m_BoundProject(nullptr), m_Orientation(0.0), m_Inclinaison(0.0), m_TrackingType(0),
      m_isLandscapeOriented(false), m_SerialWiringIsTowardWidth(true), m_FieldWidth(10.0), m_FieldLength(20.0),
      m_VerticalModulesSpacing(0.0), m_HorizontalModulesSpacing(0.0), m_HorizontalHalfMargin(0.0),
      m_VerticalHalfMargin(0.0), m_ModulesBackfaceVentilationCoefficient(0.0), m_FieldToInverterCableLength(0.0),
      m_SerialModulesCount(0), m_ParallelModulesCount(0), m_SerialModulesCountAuto(true), m_InvertersCount(0),
      m_BatteriesCount(0), m_RegulatorsCount(0), m_SerialBatteriesCount(0), m_SerialBatteriesCountAuto(true),
      m_ParallelBatteriesCount(0), m_PerYearModulePerformanceDecreaseCoefficient(0.03), m_SystemKCoefficient(0.0),
      m_ModulesSurface(0.0)
{
    m_Name = "New Field";
    // The result tables and sums are not in the initialiser list, so this call gives them their
    // first values.
    clearResults();
}

// The memberwise copy takes the bindings and the results too: the copy refers to the same site and
// project as its source.
C_PVField::C_PVField(const C_PVField& other) = default;

C_PVField& C_PVField::operator=(const C_PVField& other) = default;

C_PVField::~C_PVField() = default;

// Resets the month and year totals only; the hour tables and m_SystemKCoefficient are left to
// clearResults.
void C_PVField::clearSums()
{
    m_MonthPlaneIrradiation.fill(0.0);
    m_MonthDCProduction.fill(0.0);
    m_MonthACProduction.fill(0.0);
    m_MonthStorageProduction.fill(0.0);
    m_YearPlaneIrradiation = 0.0;
    m_YearDCProduction = 0.0;
    m_YearACProduction = 0.0;
    m_WinterStorageProduction = 0.0;
}

void C_PVField::clearResults()
{
    zero(m_PlaneIrradiance);
    zero(m_CellTemperature);
    zero(m_ModuleDCPower);
    zero(m_HourDCPower);
    zero(m_HourACPower);
    zero(m_HourStoragePower);
    clearSums();
    m_SystemKCoefficient = 0.0;
}

// The surface is stored, so a change of module or of either module count has to be followed by
// this call, as in the three setters below. A module of 1.6 in a field of 200 gives 320.
void C_PVField::computeModulesSurface()
{
    m_ModulesSurface = m_PVModule.getSurface() * static_cast<double>(getModulesCount());
}

void C_PVField::setOrientation(const double& orientation)
{
    const C_ValueRange& range = ValueFields::FIELD_ORIENTATION.m_Range;
    // The full turn is taken from the width of the field's own range, so the setter and the
    // bounding of loaded values rest on the same definition.
    const double turn = range.m_High - range.m_Low;
    // An angle that names no direction (not finite, or beyond the turns a
    // tool writes) has none within the turn to stand for it: kept as given.
    m_Orientation = Directions::isDirection(orientation, turn) ? Directions::wrapped(orientation, turn) : orientation;
}

// Takes radians, and the message gives degrees. The test precedes the assignment, so a refused
// tilt leaves the old one in place: 1.745, about 100 degrees, throws.
void C_PVField::setInclinaison(const double& inclinaison)
{
    if (!isFixedPlaneTilt(inclinaison))
        throw C_ZarkelException((boost::format("The tilt of a field must lie between 0 and 90 degrees : %1% degrees") %
                                 (inclinaison * Units::RAD_TO_DEG))
                                    .str());
    m_Inclinaison = inclinaison;
}

// The count is taken without a range check.
void C_PVField::setSerialModulesCount(int count)
{
    m_SerialModulesCount = count;
    computeModulesSurface();
}

void C_PVField::setParallelModulesCount(int count)
{
    m_ParallelModulesCount = count;
    computeModulesSurface();
}

void C_PVField::setPVModule(const C_PVModule& module)
{
    m_PVModule = module;
    computeModulesSurface();
}

// ---------------------------------------------------------------- sizing

bool C_PVField::hasModulePower() const
{
    return NeededValues::MODULE_P_STC.isGivenBy(*this);
}

// The result is in watts: 200 modules of 300 give 60000. It is 0 when the module's power is not
// given or there are no modules, which is why the methods dividing by it test for 0 first.
double C_PVField::getPeakPower() const
{
    if (!hasModulePower())
        return 0.0;
    // The count product is exact in a double (it stays below 2^53).
    return m_PVModule.getP_STC() * static_cast<double>(getModulesCount());
}

// Voltages add along a string: 12 modules of 30 V give 360 V.
double C_PVField::getMaxPowerVoltage() const
{
    return m_PVModule.getV_pmax() * m_SerialModulesCount;
}

double C_PVField::getOpenCircuitVoltage() const
{
    const double voc = m_PVModule.getV_oc();
    // Without an open-circuit voltage the string's voltage at maximum power stands in, which is a
    // lower figure.
    if (!ValueRanges::isGivenPositive(voc))
        return getMaxPowerVoltage();
    return voc * m_SerialModulesCount;
}

// Currents add across parallel strings, while modules in series share one current. With no module
// in series there is no string, hence 0.
double C_PVField::getMaxPowerCurrent() const
{
    if (m_SerialModulesCount <= 0)
        return 0.0;
    return m_PVModule.getI_pmax() * m_ParallelModulesCount;
}

double C_PVField::getPowerRatio() const
{
    const double peak = getPeakPower();
    if (peak == 0.0)
        return 0.0;
    // Inverter power over module power: two inverters of 5000 W on 12000 W of modules give 0.83.
    return m_Inverter.getNominalPower() * m_InvertersCount / peak;
}

// Looks for the whole number of inverters whose power ratio is nearest 0.9. For a peak of 12000
// and a nominal power of 5000, x = 2.16; 2 inverters give 0.83 and 3 give 1.25, so the answer is
// 2.
double C_PVField::getOptimalInvertersCount() const
{
    const double nominal = m_Inverter.getNominalPower();
    if (!ValueRanges::isGivenPositive(nominal))
        return 0.0;
    const double peak = getPeakPower();
    // The negated test also stops a NaN.
    if (!(peak >= 0.0))
        return 0.0;
    const double x = 0.9 * peak / nominal;
    // A tiny nominal power can overflow the quotient; the largest double then stands for a count
    // without limit.
    if (!std::isfinite(x))
        return std::numeric_limits<double>::max();
    const double lo = std::floor(x);
    const double hi = std::ceil(x);
    // A field of low power still gets one inverter. A peak of 0 gives hi = 0 and leaves here,
    // before the division by peak below.
    if (lo == 0.0)
        return hi;
    const double r = nominal / peak;
    // On a tie the smaller count wins, because the comparison is strict.
    return std::fabs(hi * r - 0.9) < std::fabs(lo * r - 0.9) ? hi : lo;
}

unsigned int C_PVField::computeOptimalInvertersCount() const
{
    // A count beyond what the result can hold (an inverter of next to no power).
    const double count = getOptimalInvertersCount();
    // Converting a double beyond the range of unsigned int is undefined in C++, so such a count is
    // capped first; the negation catches a NaN too.
    if (!(count < std::numeric_limits<unsigned int>::max()))
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(count);
}

// Grows with the square of the field current and with the cable length, relative to the peak
// power. Doubling the strings quadruples the squared current but doubles the peak, so the result
// doubles.
double C_PVField::getCableLosses() const
{
    const double peak = getPeakPower();
    if (peak == 0.0)
        return 0.0;
    const double current = m_ParallelModulesCount * m_PVModule.getI_pmax();
    return 4.4 * current * current * m_FieldToInverterCableLength / peak;
}

// Gives the checks and the production one place that reports a missing binding, so they need no
// null test of their own. The project comes back modifiable even from a const field.
C_PVProject& C_PVField::boundProject() const
{
    if (!m_BoundProject)
        throw C_ZarkelException("The PV field \"" + m_Name + "\" is not bound to a project");
    return *m_BoundProject;
}

bool C_PVField::checkInputVoltage() const
{
    // Read before the missing-value test, so an unbound field throws instead of merely failing the
    // check.
    const double input = boundProject().getInputVoltage();
    if (getMissingCheckValue(&C_PVField::checkInputVoltage) != nullptr)
        return false;
    // The project's input voltage has to reach that of the string: 12 modules of 30 V need at
    // least 360 V.
    return input >= m_SerialModulesCount * m_PVModule.getV_pmax();
}

bool C_PVField::checkInverterVoltage() const
{
    // A project without inverters has nothing to compare, so the check passes. The current and
    // ratio checks begin in the same way.
    if (!ProjectTypeRules::usesInverters(boundProject()))
        return true;
    if (getMissingCheckValue(&C_PVField::checkInverterVoltage) != nullptr)
        return false;
    // The open-circuit voltage is used because a string exceeds its working voltage when no
    // current is drawn.
    return m_Inverter.getMaximumInputVoltage() >= getOpenCircuitVoltage();
}

bool C_PVField::checkInverterCurrent() const
{
    if (!ProjectTypeRules::usesInverters(boundProject()))
        return true;
    if (getMissingCheckValue(&C_PVField::checkInverterCurrent) != nullptr)
        return false;
    // No inverter takes the field's current, whatever the current.
    if (m_InvertersCount <= 0)
        return false;
    // The field current is shared evenly: 20 strings of 8 A on 4 inverters make 40 A each. The
    // test above keeps the divisor positive.
    const double perInverter = m_ParallelModulesCount * m_PVModule.getI_pmax() / static_cast<double>(m_InvertersCount);
    return m_Inverter.getMaximumInputCurrent() >= perInverter;
}

bool C_PVField::checkPowerRatio() const
{
    if (!ProjectTypeRules::usesInverters(boundProject()))
        return true;
    if (getMissingCheckValue(&C_PVField::checkPowerRatio) != nullptr)
        return false;
    const double ratio = getPowerRatio();
    // Both limits pass. A NaN ratio fails both comparisons and so fails the check.
    return ratio >= 0.7 && ratio <= 1.1;
}

// The check's member pointer serves as the key to the values it needs. An unbound field is treated
// as having inverter output, so this can be asked without a project, where the check itself would
// throw.
const C_NeededValue* C_PVField::getMissingCheckValue(bool (C_PVField::*check)() const) const
{
    const bool inverterOutput = m_BoundProject == nullptr || ProjectTypeRules::usesInverters(*m_BoundProject);
    return NeededValues::firstMissing(*this, NeededValues::ofCheck(check, inverterOutput));
}

const C_NeededValue* C_PVField::getMissingCheckValue() const
{
    // The order of CHECKS decides which value is reported when several are missing.
    for (const NeededValues::Check check : NeededValues::CHECKS)
        if (const C_NeededValue* missing = getMissingCheckValue(check))
            return missing;
    return nullptr;
}

bool C_PVField::producesSomething() const
{
    return hasModulePower() && m_SerialModulesCount > 0 && m_ParallelModulesCount > 0;
}

bool C_PVField::isSound(bool (C_PVField::*check)() const) const
{
    // The check first: a field bound to no project says so whatever it produces.
    const bool passes = (this->*check)();
    return passes && producesSomething();
}

C_PVField::C_RegulatorsCount C_PVField::getRegulatorsCountFromEquipment() const
{
    C_RegulatorsCount count;
    // Regulators are counted only for a bound project with storage and once a regulator is
    // described, by a name or by a nominal current.
    const bool counted = m_BoundProject != nullptr && ProjectTypeRules::hasStorage(*m_BoundProject) &&
                         (!m_Regulator.getName().empty() || ValueRanges::isGiven(m_Regulator.getNominalCurrent()));
    if (!counted)
        return count;
    count.m_Missing = NeededValues::firstMissing(*this, NeededValues::ofRegulatorsCount());
    // Returns the missing value before the division below uses the currents.
    if (count.m_Missing != nullptr)
        return count;
    // The total is rounded up, not each string: 10 strings of 8 A with regulators of 30 A give
    // 2.67, so 3.
    const double regulators = std::ceil(m_PVModule.getI_pmax() / m_Regulator.getNominalCurrent() * m_ParallelModulesCount);
    // The count is capped at this before the cast, since a double too large for an int cannot be
    // converted to one.
    const double largest = static_cast<double>(std::numeric_limits<int>::max());
    // A field of no string (or strings read below 0) has nothing to regulate.
    count.m_Count = std::isnan(regulators) || !(regulators > 0.0) ? 0 : static_cast<int>(std::min(regulators, largest));
    return count;
}

const C_NeededValue* C_PVField::getMissingRegulatorsCountValue() const
{
    return getRegulatorsCountFromEquipment().m_Missing;
}

// Overwrites the stored count, even when the equipment gives none to compute; the getter above
// leaves it alone.
int C_PVField::computeRegulatorsCount()
{
    m_RegulatorsCount = getRegulatorsCountFromEquipment().m_Count;
    return m_RegulatorsCount;
}

// ---------------------------------------------------------------- production

bool C_PVField::hasInvertersDelivering() const
{
    // As in the missing-value lookup, an unbound field is taken as having inverter output.
    const bool inverterOutput = m_BoundProject == nullptr || ProjectTypeRules::usesInverters(*m_BoundProject);
    return inverterOutput && m_InvertersCount != 0;
}

const C_NeededValue* C_PVField::getMissingProductionValue() const
{
    // The values needed depend on whether inverters deliver, so changing the inverter count can
    // change whether the field is computable.
    return NeededValues::firstMissing(*this, NeededValues::ofProduction(hasInvertersDelivering()));
}

bool C_PVField::isComputable() const
{
    return getMissingProductionValue() == nullptr;
}

// Runs one field with a keeper of its own and restores it after the run, because
// computeProductionOn leaves the site set to the field's plane.
void C_PVField::computeProduction()
{
    if (!m_BoundSite)
        throw C_ZarkelException("The PV field \"" + m_Name + "\" is not bound to a site");
    SitePlaneKeeper keeper(*m_BoundSite);
    computeProductionOn(keeper);
    keeper.restore();
}

// The keeper belongs to the caller, so several fields can be run on one site with a single restore
// at the end.
void C_PVField::computeProductionOn(SitePlaneKeeper& keeper)
{
    // Read first, so a missing project throws before the site's plane is changed. The latitude is
    // then filled in from the keeper's site.
    PVFieldProjectValues values = readPVFieldProjectValues(boundProject());
    values.siteLatitude = keeper.site().getGeoPoint().get_Lat();
    // The site keeps one plane's tables: the field's plane is put on it.
    keeper.setPlane(m_Orientation, m_Inclinaison);
    // The tables are taken from the site only after setPlane; built earlier, they would describe
    // the previous plane.
    runProduction(SitePlaneTables(keeper.site()), values);
}

// Reads the project's values anew on each call, so it follows later changes to the project, and
// throws when none is bound.
double C_PVField::getPerformanceFactor() const
{
    return computePerformanceFactor(m_PerYearModulePerformanceDecreaseCoefficient,
                                    readPVFieldProjectValues(boundProject()));
}

double C_PVField::getMonthProductionAh(int month) const
{
    const double voltage = boundProject().getOutputVoltage();
    if (voltage == 0.0)
        return 0.0;
    // Kilowatt-hours become watt-hours, are reduced by the battery's charge efficiency and divided
    // by the voltage: 120 kWh at 0.9 and 48 V give 2250 Ah. The month is a zero-based index and is
    // not checked.
    return m_MonthACProduction[month] * 1000.0 * PVFieldProductionDetail::chargeEfficiency(m_Battery) / voltage;
}

// ---------------------------------------------------------------- results

std::vector<double> C_PVField::getMonthHourlyDCPower(int month) const
{
    return std::vector<double>(m_HourDCPower[month].begin(), m_HourDCPower[month].end());
}

// Returns a reference into the hour table, so the value seen through it changes with the next run
// or clearing. Among equal peaks the earliest month and hour is kept.
const double& C_PVField::getPeakHourDCPower() const
{
    const double* best = &m_HourDCPower[0][0];
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
            if (m_HourDCPower[m][h] > *best)
                best = &m_HourDCPower[m][h];
    return *best;
}

std::vector<double> C_PVField::getMonthDCProductions() const
{
    return std::vector<double>(m_MonthDCProduction.begin(), m_MonthDCProduction.end());
}

// Adds up the twelve months on each call instead of reading the stored m_YearPlaneIrradiation.
double C_PVField::computeYearPlaneIrradiation() const
{
    double sum = 0.0;
    for (int m = 0; m < 12; ++m)
        sum += m_MonthPlaneIrradiation[m];
    return sum;
}

double C_PVField::getMonthDCSpecificProduction(int month) const
{
    const double peak = getPeakPower();
    // The factor 0.001 turns the peak into kilowatts, so the result is per kilowatt of peak power:
    // 600 from a field of 60000 W gives 10.
    return peak == 0.0 ? 0.0 : m_MonthDCProduction[month] / (peak * 0.001);
}

double C_PVField::getMonthACSpecificProduction(int month) const
{
    const double peak = getPeakPower();
    // The same peak divides the AC production, so the ratio of this figure to the DC one is that
    // of the two productions.
    return peak == 0.0 ? 0.0 : m_MonthACProduction[month] / (peak * 0.001);
}
