#pragma once
// Catalogue record of a charge regulator of a stand-alone installation.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_PhysicalElement.h"

class C_CSVFileParser;

class C_Regulator : public C_PhysicalElement, public C_GenericDatabaseObject<C_Regulator>
{
public:
    C_Regulator();
    C_Regulator(const C_Regulator& other);
    // Moved when a vector of them grows (a bundle being read).
    C_Regulator(C_Regulator&& other) noexcept;
    C_Regulator& operator=(const C_Regulator& other);
    ~C_Regulator() override;

    bool operator==(const C_Regulator& other) const;

    // One record per column, the field being the line.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int record) override;

    double getNominalCurrent() const { return m_NominalCurrent; }
    double getNominalVoltage() const { return m_NominalVoltage; }
    void setNominalCurrent(const double& value) { m_NominalCurrent = value; }
    void setNominalVoltage(const double& value) { m_NominalVoltage = value; }

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_PhysicalElement", boost::serialization::base_object<C_PhysicalElement>(*this));
        archive & make_nvp("C_GenericDatabaseObjectC_Regulator",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_Regulator>>(*this));
        archive & make_nvp("m_NominalCurrent", m_NominalCurrent);
        archive & make_nvp("m_NominalVoltage", m_NominalVoltage);
        if (Archive::is_loading::value)
            boundLoadedValues();
    }

    // Bounds each value a load read to its range (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds); -1, "not given", is taken.
    void boundLoadedValues();

private:
    double m_NominalCurrent;
    double m_NominalVoltage;
};

BOOST_CLASS_VERSION(C_Regulator, 1)
BOOST_CLASS_TRACKING(C_Regulator, boost::serialization::track_never)
