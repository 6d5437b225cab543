#include "model/pv/C_Battery.h"

#include "model/pv/C_CSVRecord.h"

template <> std::string C_GenericDatabaseObject<C_Battery>::ms_CollectionName = "Batteries";
template <> std::string C_GenericDatabaseObject<C_Battery>::ms_FileExtension = ".battery.xml";
template <> std::string C_GenericDatabaseObject<C_Battery>::ms_BundleFileExtension = ".batteries.bundle";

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
    C_PhysicalElement::operator=(other);
    C_GenericDatabaseObject<C_Battery>::operator=(other);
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

bool C_Battery::operator==(const C_Battery& other) const
{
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
    const C_CSVRecord cells(parser, record, true);
    m_Name = cells.text(0);
    m_TypeId = getTypeIdFromName(cells.text(1));
    m_ManufacturerId = getManufacturerIdFromName(cells.text(15));
    m_Comment = cells.text(2);
    m_TensionPerElement = cells.number(3);
    m_CapacityPerElement = cells.number(4);
    m_FaradicEfficiency = cells.number(5) * 0.01;
    m_UnloadDeepness = cells.number(6) * 0.01;
    m_UnitCost = cells.number(7);
    m_LifeTime = cells.number(8);
    m_Volume = cells.number(9) * 0.001;
    m_VolumicInstallationCost = cells.number(10) * 1000.0;
    m_InstallationCost = m_VolumicInstallationCost * m_Volume;
    m_NumberOfCycles = cells.number(11);
    m_MonthlySelfLosses = cells.number(12) * 0.01;
    m_Mass = cells.number(14);
}
