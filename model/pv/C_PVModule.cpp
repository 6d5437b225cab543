/*
 * Holds a module's datasheet values, fills them from an archive or a CSV record, and derives
 * efficiencies, ratios and costs from them. A value of -1 stands for "not given" in most fields,
 * and the limits are written so that such a value narrows nothing. The physical limits all rest on
 * one rule, that a module gives at most a fixed share of the light its area receives.
 * rangeBeside() applies that rule for the archive load and for physicalRange(), while
 * physicalFault() tests the same limits on the values as they stand. The flag for an unknown cell
 * temperature has to follow the temperature each time it is set.
 */
#include "model/pv/C_PVModule.h"

#include "catalogue/C_CSVRecord.h"

#include "catalogue/C_Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

template <> std::string C_GenericDatabaseObject<C_PVModule>::ms_CollectionName = "Modules";
template <> std::string C_GenericDatabaseObject<C_PVModule>::ms_FileExtension = ".module.xml";
template <> std::string C_GenericDatabaseObject<C_PVModule>::ms_BundleFileExtension = ".modules.bundle";

namespace
{
// Cell temperature assumed when the datasheet gives none, degrees Celsius.
constexpr double DEFAULT_T_UC = 50.0;
// Value that stands for a cell temperature not given.
constexpr double T_UC_NOT_GIVEN = -1.0;
// Value that stands for a power not given.
constexpr double NOT_GIVEN_POWER = -1.0;
// Irradiance of the standard test conditions, W/m2.
constexpr double STC_IRRADIANCE = 1000.0;
// Irradiance of the nominal operating cell temperature conditions, W/m2.
constexpr double NOCT_IRRADIANCE = 800.0;
// Fill factor of a typical crystalline silicon cell, reference of the ratio shown.
constexpr double REFERENCE_FILL_FACTOR = 0.84;
} // namespace

namespace
{
// Names the label file for the archive load's bounds; loadFromCSVDatabase() spells out the same
// file name itself.
const char* const LABEL_FILE = "ModulesIhm.xml";

// The volume the three dimensions give, as the load bounds it.
double largestVolume() { return ValueFields::MODULE_PHYSICAL.m_Volume.m_Range.m_High; }
} // namespace

// Runs at the end of an archive load, once all members are read. The order matters: the physical
// values come first because the power limits use the area, and the STC power precedes the NOCT
// power, which is limited by it. The STC range is asked for without the NOCT power, so when the
// two disagree it is the NOCT power that is found out of range.
void C_PVModule::boundLoadedValues(std::int64_t cellsCount)
{
    using namespace ValueFields;
    LoadedValues::C_Bounds bounds(LABEL_FILE, m_Name, "PVField2Ihm.xml", "LABEL_MODULE_PAGE");
    boundLoadedPhysicalValues(bounds, MODULE_PHYSICAL);
    // The STC power by the area; the NOCT power by the STC power the load takes as read.
    const bool stcTold =
        bounds.orNotGivenWithin(MODULE_P_STC, m_P_STC, rangeBeside(MODULE_P_STC, m_P_STC, NOT_GIVEN_POWER));
    bounds.orNotGiven(MODULE_V_OC, m_V_oc);
    bounds.orNotGiven(MODULE_I_SC, m_I_sc);
    bounds.orNotGiven(MODULE_V_PMAX, m_V_pmax);
    bounds.orNotGiven(MODULE_I_PMAX, m_I_pmax);
    bounds.orNotGiven(MODULE_T_UC, m_T_uc);
    bounds.orNotGivenWithin(MODULE_P_NOCT, m_P_noct,
                            rangeBeside(MODULE_P_NOCT, stcTold ? NOT_GIVEN_POWER : m_P_STC, m_P_noct));
    bounds.orNotGiven(MODULE_I_P_NOCT, m_I_P_noct);
    // The count is still 64 bits wide here and reaches the int member only through this call, so
    // an oversized count is not cut short before it is judged.
    bounds.countOrNotGiven(MODULE_CELLS_COUNT, cellsCount, m_CellsCount);
    bounds.orNotGiven(MODULE_CELL_SURFACE, m_CellSurface);
    bounds.orNotGiven(MODULE_TEMPERATURE_COEFFICIENT, m_TemperatureCoefficient);
    bounds.orNotGiven(MODULE_CURRENT_COEFFICIENT, m_CurrentCoefficient);
    // The guarantee and its duration go through in() rather than orNotGiven(): they have real
    // defaults, 0.8 and 25 years, instead of -1.
    bounds.in(MODULE_GUARANTEE, m_ConstructorPerformanceGuarantee);
    bounds.in(MODULE_GUARANTEE_TIME, m_ConstructorPerformanceGuaranteeTime);
    bounds.orNotGiven(MODULE_SURFACIC_INSTALLATION_COST, m_SurfacicInstallationCost);
    // The flag is not in the archive, so it is worked out again, after the bounding above has
    // settled the temperature.
    m_T_ucUnknown = (m_T_uc == T_UC_NOT_GIVEN);
}

namespace
{
// The most power a module of that area gives under that irradiance:
// MODULE_EFFICIENCY_MAX of the light it receives; +infinity while the area
// is not given.
double largestPower(double surface, double irradiance)
{
    // Written as a negated comparison so that NaN is caught along with zero and negative areas.
    // Infinity then drops out of every std::min it enters.
    if (!(surface > 0.0))
        return std::numeric_limits<double>::infinity();
    // For 2 m2 the light received is 2000 W at 1000 W/m2 and 1600 W at 800 W/m2; the limit is the
    // MODULE_EFFICIENCY_MAX share of it.
    return ValueRanges::MODULE_EFFICIENCY_MAX * irradiance * surface;
}

// The NOCT power's limit: what the area gives at NOCT, and the STC power when given.
double largestNOCTPower(double surface, double stcPower)
{
    const double byArea = largestPower(surface, NOCT_IRRADIANCE);
    // An STC power of 0 counts as given and brings the limit down to 0, whereas -1 leaves the area
    // alone to decide.
    return stcPower >= 0.0 ? std::min(stcPower, byArea) : byArea;
}
} // namespace

double C_PVModule::getMaximalP_STC() const { return largestPower(m_Surface, STC_IRRADIANCE); }

double C_PVModule::getMaximalP_noct() const { return largestNOCTPower(m_Surface, m_P_STC); }

const C_ValueField* C_PVModule::physicalFault() const
{
    // The comparison is strict, so a power exactly at its limit passes. The STC power is judged
    // first, and a fault there is reported without looking at the NOCT power.
    if (m_P_STC != NOT_GIVEN_POWER && m_P_STC > getMaximalP_STC())
        return &ValueFields::MODULE_P_STC;
    if (m_P_noct != NOT_GIVEN_POWER && m_P_noct > getMaximalP_noct())
        return &ValueFields::MODULE_P_NOCT;
    return nullptr;
}

C_ValueRange C_PVModule::physicalRange(const C_ValueField& field) const
{
    return rangeBeside(field, m_P_STC, m_P_noct);
}

C_ValueRange C_PVModule::rangeBeside(const C_ValueField& field, double stcPower, double noctPower) const
{
    // Fields are recognised by address below, so the caller has to pass the ValueFields object
    // itself; a copy of it would come back with its plain range. The range is copied before it is
    // narrowed, which leaves the shared definition untouched.
    C_ValueRange range = field.m_Range;
    const bool stcGiven = stcPower != NOT_GIVEN_POWER;
    if (&field == &ValueFields::MODULE_P_STC)
    {
        range.m_High = std::min(range.m_High, getMaximalP_STC());
        // The NOCT power may not exceed the STC power, so a given one becomes the floor of the STC
        // range.
        if (noctPower != NOT_GIVEN_POWER)
            range.m_Low = std::max(range.m_Low, noctPower);
    }
    else if (&field == &ValueFields::MODULE_P_NOCT)
    {
        // The noctPower argument plays no part here, as a value does not limit itself.
        range.m_High = std::min(range.m_High, largestNOCTPower(m_Surface, stcPower));
    }
    else if (&field == &ValueFields::MODULE_WIDTH || &field == &ValueFields::MODULE_HEIGHT)
    {
        // The STC power needs an area of at least P / (MODULE_EFFICIENCY_MAX x
        // 1000 W/m2), the NOCT power one of at least P / (MODULE_EFFICIENCY_MAX x 800 W/m2).
        const double other = &field == &ValueFields::MODULE_WIDTH ? m_Height : m_Width;
        // The area limit is solved for one side while the other is held. An STC power of 400 W
        // with the other side at 2 m needs at least 0.2 / MODULE_EFFICIENCY_MAX metres. Without
        // the test on the other side, a missing or zero dimension would enter the divisor.
        if (stcGiven && other > 0.0)
            range.m_Low = std::max(range.m_Low,
                                   stcPower / (ValueRanges::MODULE_EFFICIENCY_MAX * STC_IRRADIANCE * other));
        // The larger of the two floors wins: 300 W at NOCT with the same 2 m side asks for 0.1875
        // / MODULE_EFFICIENCY_MAX metres, so the 0.2 of a 400 W STC power stays.
        if (noctPower != NOT_GIVEN_POWER && other > 0.0)
            range.m_Low = std::max(range.m_Low,
                                   noctPower / (ValueRanges::MODULE_EFFICIENCY_MAX * NOCT_IRRADIANCE * other));
        // Here the volume sets the ceiling: sides of 2 m and 0.04 m leave the largest volume
        // divided by 0.08 m2.
        if (other > 0.0 && m_Thickness > 0.0)
            range.m_High = std::min(range.m_High, largestVolume() / (other * m_Thickness));
    }
    else if (&field == &ValueFields::MODULE_THICKNESS)
    {
        if (m_Width > 0.0 && m_Height > 0.0)
            range.m_High = std::min(range.m_High, largestVolume() / (m_Width * m_Height));
    }
    return range;
}

// A new module starts with its electrical values not given; only the guarantee, its duration and
// the installation cost per square metre have usable defaults.
C_PVModule::C_PVModule()
    : m_P_STC(-1.0), m_V_oc(-1.0), m_I_sc(-1.0), m_V_pmax(-1.0), m_I_pmax(-1.0), m_T_uc(T_UC_NOT_GIVEN),
      m_P_noct(-1.0), m_I_P_noct(-1.0), m_CellsCount(-1), m_CellSurface(-1.0),
      m_ConstructorPerformanceGuarantee(0.8), m_ConstructorPerformanceGuaranteeTime(25.0),
      m_SurfacicInstallationCost(20.0), m_CurrentCoefficient(-1.0), m_TemperatureCoefficient(-1.0),
      m_T_ucUnknown(true)
{
}

C_PVModule::C_PVModule(const C_PVModule& other) = default;

C_PVModule::C_PVModule(C_PVModule&& other) noexcept = default;

C_PVModule& C_PVModule::operator=(const C_PVModule& other)
{
    if (this == &other)
        return *this;
    // Both bases are assigned explicitly, since a hand-written operator= does not do it by itself.
    // A new member has to be added here, in operator== and in serialize(); the defaulted copy and
    // move constructors follow on their own.
    C_PhysicalElement::operator=(other);
    C_GenericDatabaseObject<C_PVModule>::operator=(other);
    m_P_STC = other.m_P_STC;
    m_V_oc = other.m_V_oc;
    m_I_sc = other.m_I_sc;
    m_V_pmax = other.m_V_pmax;
    m_I_pmax = other.m_I_pmax;
    m_T_uc = other.m_T_uc;
    m_P_noct = other.m_P_noct;
    m_I_P_noct = other.m_I_P_noct;
    m_CellsCount = other.m_CellsCount;
    m_CellSurface = other.m_CellSurface;
    m_ConstructorPerformanceGuarantee = other.m_ConstructorPerformanceGuarantee;
    m_ConstructorPerformanceGuaranteeTime = other.m_ConstructorPerformanceGuaranteeTime;
    m_SurfacicInstallationCost = other.m_SurfacicInstallationCost;
    m_CurrentCoefficient = other.m_CurrentCoefficient;
    m_TemperatureCoefficient = other.m_TemperatureCoefficient;
    m_T_ucUnknown = other.m_T_ucUnknown;
    return *this;
}

C_PVModule::~C_PVModule() = default;

bool C_PVModule::operator==(const C_PVModule& other) const
{
    // Doubles are compared exactly, so two values not given (-1) are equal, while a NaN makes a
    // module differ even from its own copy.
    return C_PhysicalElement::operator==(other) && m_Name == other.m_Name && m_TypeId == other.m_TypeId &&
           m_ManufacturerId == other.m_ManufacturerId && m_P_STC == other.m_P_STC &&
           m_V_oc == other.m_V_oc && m_I_sc == other.m_I_sc && m_V_pmax == other.m_V_pmax &&
           m_I_pmax == other.m_I_pmax && m_T_uc == other.m_T_uc && m_P_noct == other.m_P_noct &&
           m_I_P_noct == other.m_I_P_noct && m_CellsCount == other.m_CellsCount &&
           m_CellSurface == other.m_CellSurface && m_CurrentCoefficient == other.m_CurrentCoefficient &&
           m_TemperatureCoefficient == other.m_TemperatureCoefficient && m_T_ucUnknown == other.m_T_ucUnknown &&
           m_ConstructorPerformanceGuarantee == other.m_ConstructorPerformanceGuarantee &&
           m_ConstructorPerformanceGuaranteeTime == other.m_ConstructorPerformanceGuaranteeTime &&
           m_SurfacicInstallationCost == other.m_SurfacicInstallationCost;
}

// Only the reader gets the 50 degrees; m_T_uc keeps its -1, which is what the archive stores and
// operator== compares.
double C_PVModule::getT_uc() const { return m_T_ucUnknown ? DEFAULT_T_UC : m_T_uc; }

void C_PVModule::setT_uc(const double& value)
{
    m_T_uc = value;
    m_T_ucUnknown = (value == T_UC_NOT_GIVEN);
}

double C_PVModule::getSTCEfficiency() const
{
    // STC irradiance 1000 W/m2.
    const double divisor = 1000.0 * m_Surface;
    // 400 W on 2 m2 gives 400 / 2000 = 0.2.
    return divisor == 0.0 ? 0.0 : m_P_STC / divisor;
}

// Same quotient as getSTCEfficiency() without the test for zero: an area of 0 gives infinity or
// NaN, so the caller must have an area.
double C_PVModule::computeSTCEfficiency() const { return m_P_STC / m_Surface * 0.001; }

double C_PVModule::getNOCTEfficiency() const
{
    // NOCT irradiance 800 W/m2.
    return m_Surface == 0.0 ? 0.0 : m_P_noct / 800.0 / m_Surface;
}

double C_PVModule::computeNOCTEfficiency() const { return m_P_noct / m_Surface / 800.0; }

double C_PVModule::getCellsSTCEfficiency() const
{
    // STC irradiance 1000 W/m2.
    const double cellsArea = m_CellsCount * m_CellSurface;
    // 72 cells of 0.025 m2 cover 1.8 m2, and 400 W over them gives about 0.222, above the 0.2
    // found for a whole module of 2 m2.
    return cellsArea == 0.0 ? 0.0 : m_P_STC * 0.001 / cellsArea;
}

double C_PVModule::getCellsNOCTEfficiency() const
{
    // Under the NOCT irradiance, 800 W/m2, as the module's own NOCT efficiency:
    // the cells, a part of the module's area, are never less efficient than it.
    const double cellsArea = m_CellsCount * m_CellSurface;
    return cellsArea == 0.0 ? 0.0 : m_P_noct / 800.0 / cellsArea;
}

double C_PVModule::getCellsSurfaceRatio() const
{
    // Without an area the result is -1, not the 0 that the efficiencies return.
    return m_Surface == 0.0 ? -1.0 : m_CellsCount * m_CellSurface / m_Surface;
}

double C_PVModule::getFillFactor() const
{
    const double divisor = m_V_oc * m_I_sc;
    // With 50 V and 10 A as outer values and 40 V and 9.5 A at maximum power, the factor is 380 /
    // 500 = 0.76.
    return divisor == 0.0 ? 0.0 : (m_V_pmax * m_I_pmax) / divisor;
}

double C_PVModule::getReferenceFillFactorRatio() const
{
    const double fillFactor = getFillFactor();
    // The reference is the numerator, so a poorer module shows a higher ratio: 0.84 / 0.76 is
    // about 1.105.
    return fillFactor == 0.0 ? 0.0 : REFERENCE_FILL_FACTOR / fillFactor;
}

double C_PVModule::getNOCTMaxPowerVoltage() const
{
    // The voltage is not stored but found as power over current: 300 W at 7.5 A gives 40 V.
    return m_I_P_noct == 0.0 ? 0.0 : m_P_noct / m_I_P_noct;
}

double C_PVModule::getCostPerWatt() const { return m_P_STC == 0.0 ? 0.0 : m_UnitCost / m_P_STC; }

double C_PVModule::getInstalledCostPerWatt() const
{
    // A 2 m2 module at 20 per m2 and a unit cost of 160 comes to 200, or 0.5 per watt for 400 W.
    // There is no test for zero, so the caller must have an STC power.
    return (m_Surface * m_SurfacicInstallationCost + m_UnitCost) / m_P_STC;
}

double C_PVModule::getGuaranteedPerformanceDecrease(const double& years) const
{
    if (m_ConstructorPerformanceGuaranteeTime == 0.0)
        return 0.0;
    // Gives half of the loss reached after that many years, with the guarantee compounding over
    // time. With 0.8 over 25 years, the result is 0 at the start, 0.1 after 25 years and 0.18
    // after 50.
    return 0.5 * (1.0 - std::pow(m_ConstructorPerformanceGuarantee, years / m_ConstructorPerformanceGuaranteeTime));
}

void C_PVModule::loadFromCSVDatabase(const C_CSVFileParser& parser, int record)
{
    using namespace ValueFields;
    // Columns are addressed by position, so the numbers below must follow the file's layout.
    // Columns 11, 20 to 22 and 26 are not read, and the guarantee, its duration and the cost per
    // square metre keep the values the object already has.
    const C_CSVRecord cells(parser, record, false, "ModulesIhm.xml", 0);
    m_Name = cells.text(0);
    m_TypeId = cells.listed(1, "LABEL_TYPE", &getTypeIdFromName);
    m_Comment = cells.text(2);
    m_P_STC = cells.numberOrNotGiven(3, MODULE_P_STC);
    m_V_oc = cells.numberOrNotGiven(4, MODULE_V_OC);
    m_I_sc = cells.numberOrNotGiven(5, MODULE_I_SC);
    m_V_pmax = cells.numberOrNotGiven(6, MODULE_V_PMAX);
    m_I_pmax = cells.numberOrNotGiven(7, MODULE_I_PMAX);
    m_T_uc = cells.numberOrNotGiven(8, MODULE_T_UC);
    m_P_noct = cells.numberOrNotGiven(9, MODULE_P_NOCT);
    m_I_P_noct = cells.numberOrNotGiven(10, MODULE_I_P_NOCT);
    m_CellsCount = cells.countOrNotGiven(12, MODULE_CELLS_COUNT);
    // The file gives square centimetres.
    m_CellSurface = cells.numberOrNotGiven(13, MODULE_CELL_SURFACE, 1.0 / SQUARE_CENTIMETRES_PER_SQUARE_METRE);
    m_TemperatureCoefficient = cells.numberOrNotGiven(14, MODULE_TEMPERATURE_COEFFICIENT);
    m_UnitCost = cells.numberOrNotGiven(15, MODULE_PHYSICAL.m_UnitCost);
    m_LifeTime = cells.numberOrNotGiven(16, MODULE_PHYSICAL.m_LifeTime);
    m_InstallationCost = cells.numberOrNotGiven(17, MODULE_PHYSICAL.m_InstallationCost);
    // "W x H x T", millimetres.
    cells.dimensions(18, MODULE_WIDTH, MODULE_HEIGHT, MODULE_THICKNESS, 1.0 / MILLIMETRES_PER_METRE, m_Width,
                     m_Height, m_Thickness);
    // The area is not read from a column but formed from the sides, already in metres: 2000 x 1000
    // mm gives 2 m2. It has to come after the dimensions and before the volume, which uses it.
    m_Surface = m_Width * m_Height;
    m_Volume = volumeOf(m_Surface, m_Thickness);
    m_Mass = cells.numberOrNotGiven(19, MODULE_PHYSICAL.m_Mass);
    m_ManufacturerId = cells.listed(23, "LABEL_MANUFACTURER", &getManufacturerIdFromName);
    m_Reference = cells.text(24);
    m_WebSite = cells.text(25);
    m_CurrentCoefficient = cells.numberOrNotGiven(27, MODULE_CURRENT_COEFFICIENT);
    // The temperature was assigned directly instead of through setT_uc(), so the flag is brought
    // in line here; otherwise getT_uc() would go by the flag's former state.
    m_T_ucUnknown = (m_T_uc == T_UC_NOT_GIVEN);
    cells.finish();
}
