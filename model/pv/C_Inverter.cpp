/*
 * Builds, copies, loads and bounds the inverter record, and turns its maximum efficiency into a
 * loss model. The two loss coefficients are derived state: constructors, assignment and the
 * efficiency setters obtain them from computeLossCoefficients, and equality leaves them out.
 * getConversionEfficiency then solves the loss balance with them for a given input power. The
 * installation cost is worked out apart from this, from the mass alone.
 */
#include "model/pv/C_Inverter.h"

#include "catalogue/C_CSVRecord.h"

#include "catalogue/C_Bounds.h"

#include <cmath>
#include <utility>

// Explicit specialisations of the catalogue base's static strings: they belong in one source file,
// as a second definition would break the link.
template <> std::string C_GenericDatabaseObject<C_Inverter>::ms_CollectionName = "Inverters";
template <> std::string C_GenericDatabaseObject<C_Inverter>::ms_FileExtension = ".inverter.xml";
template <> std::string C_GenericDatabaseObject<C_Inverter>::ms_BundleFileExtension = ".inverters.bundle";

namespace
{
// No-load loss, per unit of nominal power.
constexpr double NO_LOAD_LOSS = 0.01;
// The linear loss coefficient is 1 / maximum efficiency less this offset: the
// output itself plus the quadratic loss at nominal power.
constexpr double LOAD_LOSS_OFFSET = 1.04;
// Quadratic (resistive) loss coefficient, per unit of nominal power.
constexpr double QUADRATIC_LOSS = 0.04;

// Installation cost as a function of the mass: a fixed cost up to 30, then
// growing with the logarithm of the mass; the two upper branches meet at 210.
constexpr double LIGHT_MASS = 30.0;
constexpr double HEAVY_MASS = 210.0;
constexpr double LIGHT_COST = 150.0;
// Equals the middle branch at 210: 150 x (1 + ln(210 / 30)) = 441.887. Change it together with
// LIGHT_COST or either mass, or the cost jumps there.
constexpr double HEAVY_COST = 441.88652235829704; // 150 x (1 + ln 7)
} // namespace

C_Inverter::C_Inverter()
    : m_NominalPower(-1.0), m_MaximalPower(-1.0), m_MinimumInputVoltage(-1.0), m_MaximumInputVoltage(-1.0),
      m_NominalInputVoltage(-1.0), m_MaximumInputCurrent(-1.0), m_NumberOfEntryConnectors(-1.0),
      m_MaximumEfficiency(-1.0), m_EuropeanEfficiency(-1.0), m_NoLoadLossCoefficient(0.0),
      m_LoadLossCoefficient(0.0)
{
    // Runs in the body because it reads m_MaximumEfficiency, which the initialiser list has set by
    // then.
    computeLossCoefficients();
}

// The coefficients are not copied: they start at 0 and are computed again from the copied
// efficiency.
C_Inverter::C_Inverter(const C_Inverter& other)
    : C_PhysicalElement(other), C_GenericDatabaseObject<C_Inverter>(other), m_NominalPower(other.m_NominalPower),
      m_MaximalPower(other.m_MaximalPower), m_MinimumInputVoltage(other.m_MinimumInputVoltage),
      m_MaximumInputVoltage(other.m_MaximumInputVoltage), m_NominalInputVoltage(other.m_NominalInputVoltage),
      m_MaximumInputCurrent(other.m_MaximumInputCurrent), m_NumberOfEntryConnectors(other.m_NumberOfEntryConnectors),
      m_MaximumEfficiency(other.m_MaximumEfficiency), m_EuropeanEfficiency(other.m_EuropeanEfficiency),
      m_NoLoadLossCoefficient(0.0), m_LoadLossCoefficient(0.0),
      m_HaveTensionConverter(other.m_HaveTensionConverter), m_ProtectionType(other.m_ProtectionType)
{
    computeLossCoefficients();
}

// Each base moves only its own part of other, so the members declared in this class can still be
// read from it afterwards.
C_Inverter::C_Inverter(C_Inverter&& other) noexcept
    : C_PhysicalElement(std::move(other)), C_GenericDatabaseObject<C_Inverter>(std::move(other)),
      m_NominalPower(other.m_NominalPower), m_MaximalPower(other.m_MaximalPower),
      m_MinimumInputVoltage(other.m_MinimumInputVoltage), m_MaximumInputVoltage(other.m_MaximumInputVoltage),
      m_NominalInputVoltage(other.m_NominalInputVoltage), m_MaximumInputCurrent(other.m_MaximumInputCurrent),
      m_NumberOfEntryConnectors(other.m_NumberOfEntryConnectors), m_MaximumEfficiency(other.m_MaximumEfficiency),
      m_EuropeanEfficiency(other.m_EuropeanEfficiency), m_NoLoadLossCoefficient(0.0), m_LoadLossCoefficient(0.0),
      m_HaveTensionConverter(std::move(other.m_HaveTensionConverter)),
      m_ProtectionType(std::move(other.m_ProtectionType))
{
    computeLossCoefficients();
}

C_Inverter& C_Inverter::operator=(const C_Inverter& other)
{
    if (this == &other)
        return *this;
    C_PhysicalElement::operator=(other);
    C_GenericDatabaseObject<C_Inverter>::operator=(other);
    m_NominalPower = other.m_NominalPower;
    m_MaximalPower = other.m_MaximalPower;
    m_MinimumInputVoltage = other.m_MinimumInputVoltage;
    m_MaximumInputVoltage = other.m_MaximumInputVoltage;
    m_NominalInputVoltage = other.m_NominalInputVoltage;
    m_MaximumInputCurrent = other.m_MaximumInputCurrent;
    m_NumberOfEntryConnectors = other.m_NumberOfEntryConnectors;
    m_MaximumEfficiency = other.m_MaximumEfficiency;
    m_EuropeanEfficiency = other.m_EuropeanEfficiency;
    m_HaveTensionConverter = other.m_HaveTensionConverter;
    m_ProtectionType = other.m_ProtectionType;
    // Has to follow the assignment of m_MaximumEfficiency, or the coefficients would stay those of
    // the old record.
    computeLossCoefficients();
    return *this;
}

C_Inverter::~C_Inverter() = default;

// Numbers are compared exactly, so a record holding a NaN differs even from itself. The loss
// coefficients are left out because they are derived.
bool C_Inverter::operator==(const C_Inverter& other) const
{
    return C_PhysicalElement::operator==(other) && m_Name == other.m_Name && m_TypeId == other.m_TypeId &&
           m_ManufacturerId == other.m_ManufacturerId && m_NominalPower == other.m_NominalPower &&
           m_MaximalPower == other.m_MaximalPower && m_MinimumInputVoltage == other.m_MinimumInputVoltage &&
           m_MaximumInputVoltage == other.m_MaximumInputVoltage &&
           m_NominalInputVoltage == other.m_NominalInputVoltage &&
           m_MaximumInputCurrent == other.m_MaximumInputCurrent &&
           m_NumberOfEntryConnectors == other.m_NumberOfEntryConnectors &&
           m_MaximumEfficiency == other.m_MaximumEfficiency && m_EuropeanEfficiency == other.m_EuropeanEfficiency &&
           m_HaveTensionConverter == other.m_HaveTensionConverter && m_ProtectionType == other.m_ProtectionType;
}

// The efficiency is a percentage: 96 gives 1 / 0.96 - 1.04 = 0.00167. The modelled curve then
// peaks at half the nominal output, where the input is 0.5 + 0.01 + 0.5 x 0.00167 + 0.04 x 0.25 =
// 0.5208 and 0.5 / 0.5208 = 0.96. The offset therefore depends on both other loss constants. Above
// about 96.15 the coefficient is negative.
void C_Inverter::computeLossCoefficients()
{
    m_NoLoadLossCoefficient = NO_LOAD_LOSS;
    m_LoadLossCoefficient = 1.0 / (m_MaximumEfficiency * 0.01) - LOAD_LOSS_OFFSET;
}

void C_Inverter::setMaximumEfficiency(const double& value)
{
    m_MaximumEfficiency = value;
    computeLossCoefficients();
}

// The European efficiency does not enter the coefficients, so the call leaves them as the maximum
// efficiency makes them.
void C_Inverter::setEuropeanEfficiency(const double& value)
{
    m_EuropeanEfficiency = value;
    computeLossCoefficients();
}

double C_Inverter::getCostPerWatt() const { return m_NominalPower == 0.0 ? 0.0 : m_UnitCost / m_NominalPower; }

// A mass of -1, not given, also takes the fixed cost. A mass of 60 costs 150 x (1 + ln 2) =
// 253.97, and one of 420 costs 441.887 x (1 + ln 2) = 748.18.
double C_Inverter::getInstallationCost() const
{
    const double mass = m_Mass;
    if (!(mass > LIGHT_MASS)) // a mass that is not a number counts as light
        return LIGHT_COST;
    if (mass <= HEAVY_MASS)
        return LIGHT_COST * (1.0 + std::log(mass / LIGHT_MASS));
    return HEAVY_COST * (1.0 + std::log(mass / HEAVY_MASS));
}

// The input is in kilowatts and the nominal power in watts, hence the factor 1000: 5 kW into a
// 5000 W inverter is a = 1.
double C_Inverter::getConversionEfficiency(double inputPower) const
{
    // Loss balance of the inverter (Schmidt & Sauer 1996, three-term loss model):
    // input a = output a e + no-load loss + linear loss x a e + quadratic loss x (a e)^2,
    // every power per unit of nominal power; e is the positive root.
    const double a = 1000.0 * inputPower / m_NominalPower;
    const double b = a + a * m_LoadLossCoefficient;
    // No input gives no efficiency; it would also make c zero and the last division 0 / 0.
    if (b == 0.0)
        return 0.0;
    const double c = QUADRATIC_LOSS * a * a;
    // The balance is rearranged as c e^2 + b e + (no-load loss - a) = 0, and this is its
    // discriminant.
    const double discriminant = b * b - 4.0 * c * (m_NoLoadLossCoefficient - a);
    // Written as a negation so that a NaN is turned away as well as a negative value.
    if (!(discriminant >= 0.0))
        return 0.0;
    // With a maximum efficiency of 96 and a = 1: b = 1.00167, c = 0.04, discriminant = 1.16174, so
    // e = (1.07784 - 1.00167) / 0.08 = 0.952.
    return (std::sqrt(discriminant) - b) / (2.0 * c);
}

// The first argument of each read is the column's fixed position in the line; 12, 15 and 20 are
// not read. Numeric cells use the same ValueFields ranges as boundLoadedValues, so a new value has
// to be added in both places.
void C_Inverter::loadFromCSVDatabase(const C_CSVFileParser& parser, int record)
{
    using namespace ValueFields;
    const C_CSVRecord cells(parser, record, false, "InvertersIhm.xml", 0);
    m_Name = cells.text(0);
    m_TypeId = cells.listed(1, "LABEL_TYPE", &getTypeIdFromName);
    m_Comment = cells.text(2);
    m_NominalPower = cells.numberOrNotGiven(3, INVERTER_NOMINAL_POWER);
    m_MaximalPower = cells.numberOrNotGiven(4, INVERTER_MAXIMAL_POWER);
    m_MinimumInputVoltage = cells.numberOrNotGiven(5, INVERTER_MINIMUM_VOLTAGE);
    m_MaximumInputVoltage = cells.numberOrNotGiven(6, INVERTER_MAXIMUM_VOLTAGE);
    m_MaximumInputCurrent = cells.numberOrNotGiven(7, INVERTER_MAXIMUM_CURRENT);
    m_MaximumEfficiency = cells.numberOrNotGiven(8, INVERTER_MAXIMUM_EFFICIENCY);
    m_UnitCost = cells.numberOrNotGiven(9, INVERTER_PHYSICAL.m_UnitCost);
    m_LifeTime = cells.numberOrNotGiven(10, INVERTER_PHYSICAL.m_LifeTime);
    m_HaveTensionConverter = cells.text(11);
    m_ProtectionType = cells.text(13);
    m_EuropeanEfficiency = cells.numberOrNotGiven(14, INVERTER_EUROPEAN_EFFICIENCY);
    m_Mass = cells.numberOrNotGiven(16, INVERTER_PHYSICAL.m_Mass);
    m_NumberOfEntryConnectors = cells.countOrNotGiven(17, INVERTER_CONNECTORS);
    m_NominalInputVoltage = cells.numberOrNotGiven(18, INVERTER_NOMINAL_VOLTAGE);
    m_WebSite = cells.text(19);
    m_ManufacturerId = cells.listed(21, "LABEL_MANUFACTURER", &getManufacturerIdFromName);
    cells.finish();
}

// serialize calls this once the last entry is read, so m_Name is known here, and before
// computeLossCoefficients, so the coefficients come from the bounded efficiency.
void C_Inverter::boundLoadedValues()
{
    using namespace ValueFields;
    LoadedValues::C_Bounds bounds("InvertersIhm.xml", m_Name, "PVField2Ihm.xml", "LABEL_UPS_PAGE");
    boundLoadedPhysicalValues(bounds, INVERTER_PHYSICAL);
    bounds.orNotGiven(INVERTER_NOMINAL_POWER, m_NominalPower);
    bounds.orNotGiven(INVERTER_MAXIMAL_POWER, m_MaximalPower);
    bounds.orNotGiven(INVERTER_MINIMUM_VOLTAGE, m_MinimumInputVoltage);
    bounds.orNotGiven(INVERTER_MAXIMUM_VOLTAGE, m_MaximumInputVoltage);
    bounds.orNotGiven(INVERTER_NOMINAL_VOLTAGE, m_NominalInputVoltage);
    bounds.orNotGiven(INVERTER_MAXIMUM_CURRENT, m_MaximumInputCurrent);
    bounds.orNotGiven(INVERTER_CONNECTORS, m_NumberOfEntryConnectors);
    bounds.orNotGiven(INVERTER_MAXIMUM_EFFICIENCY, m_MaximumEfficiency);
    bounds.orNotGiven(INVERTER_EUROPEAN_EFFICIENCY, m_EuropeanEfficiency);
}
