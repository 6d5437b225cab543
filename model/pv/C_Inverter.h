#pragma once
// Catalogue record of a grid inverter: power ratings, DC input window,
// efficiencies and two descriptive texts. Derives a two-coefficient loss model
// from the maximum efficiency and gives the conversion efficiency at any input.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_PhysicalElement.h"

class C_CSVFileParser;

class C_Inverter : public C_PhysicalElement, public C_GenericDatabaseObject<C_Inverter>
{
public:
    C_Inverter();
    C_Inverter(const C_Inverter& other);
    // Moved when a vector of them grows (a bundle being read); the loss
    // coefficients are computed again, as by the copy.
    C_Inverter(C_Inverter&& other) noexcept;
    C_Inverter& operator=(const C_Inverter& other);
    ~C_Inverter() override;

    bool operator==(const C_Inverter& other) const;

    // Computed from the mass; the stored installation cost is ignored here.
    double getInstallationCost() const override;

    // One record per line, the field being the column.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int record) override;

    double getNominalPower() const { return m_NominalPower; }
    double getMaximalPower() const { return m_MaximalPower; }
    double getMinimumInputVoltage() const { return m_MinimumInputVoltage; }
    double getMaximumInputVoltage() const { return m_MaximumInputVoltage; }
    double getNominalInputVoltage() const { return m_NominalInputVoltage; }
    double getMaximumInputCurrent() const { return m_MaximumInputCurrent; }
    double getNumberOfEntryConnectors() const { return m_NumberOfEntryConnectors; }
    double getMaximumEfficiency() const { return m_MaximumEfficiency; }
    double getEuropeanEfficiency() const { return m_EuropeanEfficiency; }
    const std::string& getHaveTensionConverter() const { return m_HaveTensionConverter; }
    const std::string& getProtectionType() const { return m_ProtectionType; }
    double getCostPerWatt() const;

    void setNominalPower(const double& value) { m_NominalPower = value; }
    void setMaximalPower(const double& value) { m_MaximalPower = value; }
    void setMinimumInputVoltage(const double& value) { m_MinimumInputVoltage = value; }
    void setMaximumInputVoltage(const double& value) { m_MaximumInputVoltage = value; }
    void setNominalInputVoltage(const double& value) { m_NominalInputVoltage = value; }
    void setMaximumInputCurrent(const double& value) { m_MaximumInputCurrent = value; }
    void setNumberOfEntryConnectors(const double& value) { m_NumberOfEntryConnectors = value; }
    void setMaximumEfficiency(const double& value);
    void setEuropeanEfficiency(const double& value);
    void setHaveTensionConverter(const std::string& value) { m_HaveTensionConverter = value; }
    void setProtectionType(const std::string& value) { m_ProtectionType = value; }

    // Fraction of the DC input delivered as AC output at an input of
    // inputPower kilowatts.
    double getConversionEfficiency(double inputPower) const;

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_PhysicalElement", boost::serialization::base_object<C_PhysicalElement>(*this));
        archive & make_nvp("C_GenericDatabaseObjectC_Inverter",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_Inverter>>(*this));
        archive & make_nvp("m_NominalPower", m_NominalPower);
        archive & make_nvp("m_MaximalPower", m_MaximalPower);
        archive & make_nvp("m_MinimumInputVoltage", m_MinimumInputVoltage);
        archive & make_nvp("m_MaximumInputVoltage", m_MaximumInputVoltage);
        archive & make_nvp("m_NominalInputVoltage", m_NominalInputVoltage);
        archive & make_nvp("m_MaximumInputCurrent", m_MaximumInputCurrent);
        archive & make_nvp("m_NumberOfEntryConnectors", m_NumberOfEntryConnectors);
        archive & make_nvp("m_MaximumEfficiency", m_MaximumEfficiency);
        archive & make_nvp("m_EuropeanEfficiency", m_EuropeanEfficiency);
        archive & make_nvp("m_HaveTensionConverter", m_HaveTensionConverter);
        archive & make_nvp("m_ProtectionType", m_ProtectionType);
        if (Archive::is_loading::value)
            boundLoadedValues();
        computeLossCoefficients();
    }

    // Bounds each value a load read to its range (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds); -1, "not given", is taken.
    void boundLoadedValues();

private:
    // The loss coefficients follow the maximum efficiency.
    void computeLossCoefficients();

    double m_NominalPower;
    double m_MaximalPower;
    double m_MinimumInputVoltage;
    double m_MaximumInputVoltage;
    double m_NominalInputVoltage;
    double m_MaximumInputCurrent;
    double m_NumberOfEntryConnectors;
    double m_MaximumEfficiency;
    double m_EuropeanEfficiency;
    double m_NoLoadLossCoefficient;
    double m_LoadLossCoefficient;
    std::string m_HaveTensionConverter;
    std::string m_ProtectionType;
};

BOOST_CLASS_VERSION(C_Inverter, 1)
BOOST_CLASS_TRACKING(C_Inverter, boost::serialization::track_never)
