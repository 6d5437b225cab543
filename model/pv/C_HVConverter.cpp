/*
 * Holds the catalogue record of an HV converter, which is filled either from a CSV record or from
 * loaded values that are then bounded. Both ways take their ranges from the same ValueFields
 * entries and accept a figure that is not given, so a new quantity has to be added to both, as
 * well as to the assignment and the comparison. The converter has two bases, one for its physical
 * and cost data and one for its place in the database.
 */
#include "model/pv/C_HVConverter.h"

#include "catalogue/C_CSVRecord.h"

#include "catalogue/C_Bounds.h"

template <> std::string C_GenericDatabaseObject<C_HVConverter>::ms_CollectionName = "HVConverters";
template <> std::string C_GenericDatabaseObject<C_HVConverter>::ms_FileExtension = ".hvconverter.xml";
template <> std::string C_GenericDatabaseObject<C_HVConverter>::ms_BundleFileExtension = ".hvconverters.bundle";

// The quantities start at -1.0 rather than 0.0, so a new converter differs from one whose figures
// were entered as zero.
C_HVConverter::C_HVConverter()
    : m_NominalPower(-1.0), m_PrimaryVoltage(-1.0), m_SecondaryVoltage(-1.0), m_MaxPrimaryVoltageVariation(-1.0),
      m_Efficiency(-1.0), m_OpenLoopLosses(-1.0), m_CloseLoopLosses(-1.0), m_Impedance(-1.0)
{
}

C_HVConverter::C_HVConverter(const C_HVConverter& other) = default;

C_HVConverter::C_HVConverter(C_HVConverter&& other) noexcept = default;

C_HVConverter& C_HVConverter::operator=(const C_HVConverter& other)
{
    if (this == &other)
        return *this;
    // Both base parts have to be assigned explicitly: a hand-written operator= does not do it, and
    // a base left out would keep the target's old values.
    C_PhysicalElement::operator=(other);
    C_GenericDatabaseObject<C_HVConverter>::operator=(other);
    m_NominalPower = other.m_NominalPower;
    m_PrimaryVoltage = other.m_PrimaryVoltage;
    m_SecondaryVoltage = other.m_SecondaryVoltage;
    m_MaxPrimaryVoltageVariation = other.m_MaxPrimaryVoltageVariation;
    m_Efficiency = other.m_Efficiency;
    m_OpenLoopLosses = other.m_OpenLoopLosses;
    m_CloseLoopLosses = other.m_CloseLoopLosses;
    m_Impedance = other.m_Impedance;
    return *this;
}

C_HVConverter::~C_HVConverter() = default;

bool C_HVConverter::operator==(const C_HVConverter& other) const
{
    // The physical part is compared by its own operator==, the rest field by field. The figures
    // must match exactly, without tolerance.
    return C_PhysicalElement::operator==(other) && m_Name == other.m_Name && m_TypeId == other.m_TypeId &&
           m_ManufacturerId == other.m_ManufacturerId && m_NominalPower == other.m_NominalPower &&
           m_PrimaryVoltage == other.m_PrimaryVoltage && m_SecondaryVoltage == other.m_SecondaryVoltage &&
           m_MaxPrimaryVoltageVariation == other.m_MaxPrimaryVoltageVariation &&
           m_Efficiency == other.m_Efficiency && m_OpenLoopLosses == other.m_OpenLoopLosses &&
           m_CloseLoopLosses == other.m_CloseLoopLosses && m_Impedance == other.m_Impedance;
}

// A nominal power of zero gives 0 instead of a division by zero. A unit cost of 5000 for a nominal
// power of 250000 gives 0.02.
double C_HVConverter::getCostPerWatt() const { return m_NominalPower == 0.0 ? 0.0 : m_UnitCost / m_NominalPower; }

void C_HVConverter::loadFromCSVDatabase(const C_CSVFileParser& parser, int record)
{
    // Lines 12 and 15 are not read.
    using namespace ValueFields;
    const C_CSVRecord cells(parser, record, true, "HVConvertersIhm.xml", 0);
    m_Name = cells.text(0);
    // The cell holds a name, not an id; the function passed along does the conversion, as for the
    // manufacturer below.
    m_TypeId = cells.listed(1, "LABEL_TYPE", &getTypeIdFromName);
    m_Comment = cells.text(2);
    m_NominalPower = cells.numberOrNotGiven(3, HV_NOMINAL_POWER);
    m_PrimaryVoltage = cells.numberOrNotGiven(4, HV_PRIMARY_VOLTAGE);
    m_SecondaryVoltage = cells.numberOrNotGiven(5, HV_SECONDARY_VOLTAGE);
    m_MaxPrimaryVoltageVariation = cells.numberOrNotGiven(6, HV_VOLTAGE_VARIATION);
    m_Efficiency = cells.numberOrNotGiven(7, HV_EFFICIENCY);
    m_OpenLoopLosses = cells.numberOrNotGiven(8, HV_OPEN_LOOP_LOSSES);
    m_CloseLoopLosses = cells.numberOrNotGiven(9, HV_CLOSE_LOOP_LOSSES);
    m_Impedance = cells.numberOrNotGiven(10, HV_IMPEDANCE);
    m_UnitCost = cells.numberOrNotGiven(11, HV_PHYSICAL.m_UnitCost);
    // The index jumps from 11 to 13 here, and from 14 to 16 below: indices are fixed positions in
    // the record, so they must not be renumbered to close the gaps.
    m_InstallationCost = cells.numberOrNotGiven(13, HV_PHYSICAL.m_InstallationCost);
    m_WebSite = cells.text(14);
    m_ManufacturerId = cells.listed(16, "LABEL_MANUFACTURER", &getManufacturerIdFromName);
    // Comes after the last cell has been read; a cell added to the record belongs above it.
    cells.finish();
}

void C_HVConverter::boundLoadedValues()
{
    using namespace ValueFields;
    LoadedValues::C_Bounds bounds("HVConvertersIhm.xml", m_Name, "ProjectsIhm.xml", "LABEL_TENSIONCONVERTER_PAGE");
    // The physical values go through the same bounds object as the converter's own, so they are
    // told under the same name and page.
    boundLoadedPhysicalValues(bounds, HV_PHYSICAL);
    bounds.orNotGiven(HV_NOMINAL_POWER, m_NominalPower);
    bounds.orNotGiven(HV_PRIMARY_VOLTAGE, m_PrimaryVoltage);
    bounds.orNotGiven(HV_SECONDARY_VOLTAGE, m_SecondaryVoltage);
    bounds.orNotGiven(HV_VOLTAGE_VARIATION, m_MaxPrimaryVoltageVariation);
    bounds.orNotGiven(HV_EFFICIENCY, m_Efficiency);
    bounds.orNotGiven(HV_OPEN_LOOP_LOSSES, m_OpenLoopLosses);
    bounds.orNotGiven(HV_CLOSE_LOOP_LOSSES, m_CloseLoopLosses);
    bounds.orNotGiven(HV_IMPEDANCE, m_Impedance);
}
