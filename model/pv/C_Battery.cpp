/*
 * Holds a battery's catalogue data and brings it in by three routes: setters, a bounding pass over
 * loaded values, and a CSV record. Efficiency, depth of discharge and self-discharge are kept as
 * fractions from 0 to 1, and -1 stands for a value not given. The setters refuse other fractions
 * by throwing, while the two loading routes write the fields directly and rely on the ValueFields
 * definitions they share. Volumes are kept in cubic metres and the installation cost per cubic
 * metre, so the CSV route converts from litres.
 */
#include "model/pv/C_Battery.h"

#include "catalogue/C_CSVRecord.h"

#include "catalogue/C_Bounds.h"
#include "catalogue/ShownNumbers.h"
#include "foundation/C_ZarkelException.h"

#include <string>
#include <utility>

// Static members of the template specialised for batteries. They are full definitions, so they
// must stay in a single source file.
template <> std::string C_GenericDatabaseObject<C_Battery>::ms_CollectionName = "Batteries";
template <> std::string C_GenericDatabaseObject<C_Battery>::ms_FileExtension = ".battery.xml";
template <> std::string C_GenericDatabaseObject<C_Battery>::ms_BundleFileExtension = ".batteries.bundle";

namespace
{
// The battery's fractions, with the names the messages give them.
const char* const FARADIC_EFFICIENCY = "faradic efficiency";
const char* const UNLOAD_DEEPNESS = "depth of discharge";
const char* const MONTHLY_SELF_LOSSES = "monthly self-discharge";

// A fraction lies in 0 .. 1; a percentage (85 for 0.85) would multiply the
// stored charge.
double checkedFraction(const char* name, double value)
{
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused too. 0.85 and -1 pass; 85 and -0.5 throw.
    if (value != ValueRanges::NOT_GIVEN && !(value >= 0.0 && value <= 1.0))
        throw C_ZarkelException(std::string("The ") + name +
                                " is a fraction and must lie between 0 and 1 (-1: not given) : " +
                                ShownNumbers::shown(value));
    return value;
}
} // namespace

// Each battery value starts as not given, which differs from 0: a self-discharge of 0 is a stated
// value.
C_Battery::C_Battery()
    : m_TensionPerElement(-1.0), m_CapacityPerElement(-1.0), m_FaradicEfficiency(-1.0), m_UnloadDeepness(-1.0),
      m_VolumicInstallationCost(-1.0), m_NumberOfCycles(-1.0), m_MonthlySelfLosses(-1.0)
{
}

C_Battery::C_Battery(const C_Battery& other) = default;

C_Battery::C_Battery(C_Battery&& other) noexcept = default;

C_Battery& C_Battery::operator=(const C_Battery& other)
{
    if (this == &other)
        return *this;
    // Both bases are assigned explicitly, since a hand-written operator does not do it by itself.
    C_PhysicalElement::operator=(other);
    C_GenericDatabaseObject<C_Battery>::operator=(other);
    // A field added to the class has to be added to this list and to operator==; the defaulted
    // copy and move constructors pick it up on their own.
    m_TensionPerElement = other.m_TensionPerElement;
    m_CapacityPerElement = other.m_CapacityPerElement;
    m_FaradicEfficiency = other.m_FaradicEfficiency;
    m_UnloadDeepness = other.m_UnloadDeepness;
    m_VolumicInstallationCost = other.m_VolumicInstallationCost;
    m_NumberOfCycles = other.m_NumberOfCycles;
    m_MonthlySelfLosses = other.m_MonthlySelfLosses;
    return *this;
}

C_Battery::~C_Battery() = default;

void C_Battery::setFaradicEfficiency(const double& value)
{
    // The check runs before the assignment, so a refused value leaves the previous one in place.
    m_FaradicEfficiency = checkedFraction(FARADIC_EFFICIENCY, value);
}

void C_Battery::setUnloadDeepness(const double& value)
{
    m_UnloadDeepness = checkedFraction(UNLOAD_DEEPNESS, value);
}

void C_Battery::setMonthlySelfLosses(const double& value)
{
    m_MonthlySelfLosses = checkedFraction(MONTHLY_SELF_LOSSES, value);
}

void C_Battery::boundLoadedValues()
{
    using namespace ValueFields;
    // The battery's name is passed here, so it must be loaded before this method is called.
    LoadedValues::C_Bounds bounds("BatteriesIhm.xml", m_Name, "PVField2Ihm.xml", "LABEL_BATTERY_PAGE");
    // Covers the inherited physical fields; the calls below cover those the battery adds.
    boundLoadedPhysicalValues(bounds, BATTERY_PHYSICAL);
    bounds.orNotGiven(BATTERY_FARADIC_EFFICIENCY, m_FaradicEfficiency);
    bounds.orNotGiven(BATTERY_UNLOAD_DEEPNESS, m_UnloadDeepness);
    bounds.orNotGiven(BATTERY_MONTHLY_SELF_LOSSES, m_MonthlySelfLosses);
    bounds.orNotGiven(BATTERY_VOLTAGE, m_TensionPerElement);
    bounds.orNotGiven(BATTERY_CAPACITY, m_CapacityPerElement);
    bounds.orNotGiven(BATTERY_VOLUMIC_INSTALLATION_COST, m_VolumicInstallationCost);
    bounds.orNotGiven(BATTERY_CYCLES, m_NumberOfCycles);
}

bool C_Battery::operator==(const C_Battery& other) const
{
    // Values are compared exactly, with no tolerance. Two values not given are equal, both being
    // -1, while a NaN makes a battery unequal even to itself. The comment text is not among the
    // fields listed here.
    return C_PhysicalElement::operator==(other) && m_Name == other.m_Name && m_TypeId == other.m_TypeId &&
           m_ManufacturerId == other.m_ManufacturerId && m_TensionPerElement == other.m_TensionPerElement &&
           m_CapacityPerElement == other.m_CapacityPerElement && m_FaradicEfficiency == other.m_FaradicEfficiency &&
           m_UnloadDeepness == other.m_UnloadDeepness &&
           m_VolumicInstallationCost == other.m_VolumicInstallationCost &&
           m_NumberOfCycles == other.m_NumberOfCycles && m_MonthlySelfLosses == other.m_MonthlySelfLosses;
}

void C_Battery::loadFromCSVDatabase(const C_CSVFileParser& parser, int record)
{
    // Fractions are given in percent, the volume in litres and the installation
    // cost per litre. Line 13 is not read.
    using namespace ValueFields;
    const C_CSVRecord cells(parser, record, true, "BatteriesIhm.xml", 0);
    // Fields are overwritten one by one, so an exception part-way leaves the earlier ones already
    // replaced.
    m_Name = cells.text(0);
    m_TypeId = cells.listed(1, "LABEL_TYPE", &getTypeIdFromName);
    m_ManufacturerId = cells.listed(15, "LABEL_MANUFACTURER", &getManufacturerIdFromName);
    m_Comment = cells.text(2);
    m_TensionPerElement = cells.numberOrNotGiven(3, BATTERY_VOLTAGE);
    m_CapacityPerElement = cells.numberOrNotGiven(4, BATTERY_CAPACITY);
    // Stored without passing through checkedFraction, so the change from percent to fraction has
    // to come from percentOrNotGiven: 85 becomes 0.85.
    m_FaradicEfficiency = cells.percentOrNotGiven(5, BATTERY_FARADIC_EFFICIENCY);
    m_UnloadDeepness = cells.percentOrNotGiven(6, BATTERY_UNLOAD_DEEPNESS);
    m_UnitCost = cells.numberOrNotGiven(7, BATTERY_PHYSICAL.m_UnitCost);
    m_LifeTime = cells.numberOrNotGiven(8, BATTERY_PHYSICAL.m_LifeTime);
    // 50 litres become 0.05 cubic metres. Read before the installation cost, which needs it.
    m_Volume = cells.numberOrNotGiven(9, BATTERY_PHYSICAL.m_Volume, 1.0 / LITRES_PER_CUBIC_METRE);
    // A cost per litre of 2 becomes 2000 per cubic metre; with 0.05 cubic metres the installation
    // cost is 100, the same as 50 litres at 2. The test for values not given keeps the -1 marks
    // out of this product: two of them would multiply to a plausible cost of 1.
    m_VolumicInstallationCost =
        cells.numberOrNotGiven(10, BATTERY_VOLUMIC_INSTALLATION_COST, LITRES_PER_CUBIC_METRE);
    // Without a cost per volume or a volume, no installation cost is given.
    m_InstallationCost = m_VolumicInstallationCost == ValueRanges::NOT_GIVEN || m_Volume == ValueRanges::NOT_GIVEN
                             ? ValueRanges::NOT_GIVEN
                             : m_VolumicInstallationCost * m_Volume;
    m_NumberOfCycles = cells.countOrNotGiven(11, BATTERY_CYCLES);
    m_MonthlySelfLosses = cells.percentOrNotGiven(12, BATTERY_MONTHLY_SELF_LOSSES);
    m_Mass = cells.numberOrNotGiven(14, BATTERY_PHYSICAL.m_Mass);
    cells.finish();
}
