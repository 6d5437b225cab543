/*
 * Fills and compares the values of a charge regulator, which arrive by two ways. A CSV record is
 * read cell by cell, each number passing its range as it is read. An archive load reads the
 * members first, and serialize then calls boundLoadedValues on them.
 */
#include "model/pv/C_Regulator.h"

#include "catalogue/C_CSVRecord.h"

#include "catalogue/C_Bounds.h"

template <> std::string C_GenericDatabaseObject<C_Regulator>::ms_CollectionName = "Regulators";
template <> std::string C_GenericDatabaseObject<C_Regulator>::ms_FileExtension = ".regulator.xml";
template <> std::string C_GenericDatabaseObject<C_Regulator>::ms_BundleFileExtension = ".regulators.bundle";

// -1 marks a value as not given, which both ways of loading accept; 0 would pass for a real
// figure.
C_Regulator::C_Regulator() : m_NominalCurrent(-1.0), m_NominalVoltage(-1.0) {}

C_Regulator::C_Regulator(const C_Regulator& other) = default;

// noexcept matters: a growing std::vector copies its elements instead when their move constructor
// may throw.
C_Regulator::C_Regulator(C_Regulator&& other) noexcept = default;

C_Regulator& C_Regulator::operator=(const C_Regulator& other)
{
    if (this == &other)
        return *this;
    // Both bases are assigned by name, since a hand-written operator leaves out what it does not
    // list.
    C_PhysicalElement::operator=(other);
    C_GenericDatabaseObject<C_Regulator>::operator=(other);
    m_NominalCurrent = other.m_NominalCurrent;
    m_NominalVoltage = other.m_NominalVoltage;
    return *this;
}

C_Regulator::~C_Regulator() = default;

bool C_Regulator::operator==(const C_Regulator& other) const
{
    return C_PhysicalElement::operator==(other) && m_Name == other.m_Name && m_TypeId == other.m_TypeId &&
           m_ManufacturerId == other.m_ManufacturerId && m_NominalCurrent == other.m_NominalCurrent &&
           m_NominalVoltage == other.m_NominalVoltage;
}

void C_Regulator::loadFromCSVDatabase(const C_CSVFileParser& parser, int record)
{
    // The record names no manufacturer: the manufacturer id stays as it is.
    using namespace ValueFields;
    const C_CSVRecord cells(parser, record, true, "RegulatorsIhm.xml", 0);
    m_Name = cells.text(0);
    m_TypeId = cells.listed(1, "LABEL_TYPE", &getTypeIdFromName);
    m_Comment = cells.text(2);
    // Voltage comes before current in the record, the reverse of their order in the class.
    m_NominalVoltage = cells.numberOrNotGiven(3, REGULATOR_VOLTAGE);
    m_NominalCurrent = cells.numberOrNotGiven(4, REGULATOR_CURRENT);
    m_UnitCost = cells.numberOrNotGiven(5, REGULATOR_PHYSICAL.m_UnitCost);
    m_InstallationCost = cells.numberOrNotGiven(6, REGULATOR_PHYSICAL.m_InstallationCost);
    m_LifeTime = cells.numberOrNotGiven(7, REGULATOR_PHYSICAL.m_LifeTime);
    cells.finish();
}

void C_Regulator::boundLoadedValues()
{
    // Takes m_Name, so the name must already be loaded when this runs.
    LoadedValues::C_Bounds bounds("RegulatorsIhm.xml", m_Name, "PVField2Ihm.xml", "LABEL_REGULATOR_PAGE");
    boundLoadedPhysicalValues(bounds, ValueFields::REGULATOR_PHYSICAL);
    bounds.orNotGiven(ValueFields::REGULATOR_CURRENT, m_NominalCurrent);
    bounds.orNotGiven(ValueFields::REGULATOR_VOLTAGE, m_NominalVoltage);
}
