/*
 * Values reach this record through the setters, a CSV column or an archive, and the archive route
 * ends by bounding what was read. Saving and loading share the one serialize template, so its
 * entry names and their order are the stored layout. The two base parts are written ahead of the
 * record's own values.
 */
#pragma once
// Catalogue record of a high-voltage converter (the transformer between the
// installation and the grid). Its electrical values are shown and stored; only
// its unit cost enters a computation.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_PhysicalElement.h"

class C_CSVFileParser;

// The class passes itself to the catalogue base, so that base's static collection name and file
// extensions are separate for each record type.
class C_HVConverter : public C_PhysicalElement, public C_GenericDatabaseObject<C_HVConverter>
{
public:
    C_HVConverter();
    C_HVConverter(const C_HVConverter& other);
    // Moved when a vector of them grows (a bundle being read).
    C_HVConverter(C_HVConverter&& other) noexcept;
    // Has to be declared because the move constructor suppresses the implicit one. With no move
    // assignment declared, assigning from a temporary comes here too.
    C_HVConverter& operator=(const C_HVConverter& other);
    ~C_HVConverter() override;

    bool operator==(const C_HVConverter& other) const;

    // One record per column, the field being the line.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int record) override;

    double getNominalPower() const { return m_NominalPower; }
    double getPrimaryVoltage() const { return m_PrimaryVoltage; }
    double getSecondaryVoltage() const { return m_SecondaryVoltage; }
    double getMaxPrimaryVoltageVariation() const { return m_MaxPrimaryVoltageVariation; }
    double getEfficiency() const { return m_Efficiency; }
    double getOpenLoopLosses() const { return m_OpenLoopLosses; }
    double getCloseLoopLosses() const { return m_CloseLoopLosses; }
    double getImpedance() const { return m_Impedance; }
    double getCostPerWatt() const;

    // The setters store the value as given, with no range check, and derive nothing from it, so
    // they can be called in any order.
    void setNominalPower(const double& value) { m_NominalPower = value; }
    void setPrimaryVoltage(const double& value) { m_PrimaryVoltage = value; }
    void setSecondaryVoltage(const double& value) { m_SecondaryVoltage = value; }
    void setMaxPrimaryVoltageVariation(const double& value) { m_MaxPrimaryVoltageVariation = value; }
    void setEfficiency(const double& value) { m_Efficiency = value; }
    void setOpenLoopLosses(const double& value) { m_OpenLoopLosses = value; }
    void setCloseLoopLosses(const double& value) { m_CloseLoopLosses = value; }
    void setImpedance(const double& value) { m_Impedance = value; }

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_PhysicalElement", boost::serialization::base_object<C_PhysicalElement>(*this));
        // The entry name leaves out the template brackets: Boost's XML archives reject names with
        // characters such as < and >.
        archive & make_nvp("C_GenericDatabaseObjectC_HVConverter",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_HVConverter>>(*this));
        archive & make_nvp("m_NominalPower", m_NominalPower);
        archive & make_nvp("m_PrimaryVoltage", m_PrimaryVoltage);
        archive & make_nvp("m_SecondaryVoltage", m_SecondaryVoltage);
        archive & make_nvp("m_MaxPrimaryVoltageVariation", m_MaxPrimaryVoltageVariation);
        archive & make_nvp("m_Efficiency", m_Efficiency);
        archive & make_nvp("m_OpenLoopLosses", m_OpenLoopLosses);
        archive & make_nvp("m_CloseLoopLosses", m_CloseLoopLosses);
        archive & make_nvp("m_Impedance", m_Impedance);
        if (Archive::is_loading::value)
            boundLoadedValues();
    }

    // Bounds each value a load read to its range (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds); -1, "not given", is taken.
    void boundLoadedValues();

private:
    double m_NominalPower;
    double m_PrimaryVoltage;
    double m_SecondaryVoltage;
    double m_MaxPrimaryVoltageVariation;
    double m_Efficiency;
    double m_OpenLoopLosses;
    double m_CloseLoopLosses;
    double m_Impedance;
};

// serialize ignores the version, so a change to its entries needs a new number here and a branch
// there. Without tracking, an object saved twice is written twice, with no link between the
// copies.
BOOST_CLASS_VERSION(C_HVConverter, 0)
BOOST_CLASS_TRACKING(C_HVConverter, boost::serialization::track_never)
