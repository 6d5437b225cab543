#pragma once
// Catalogue record of a storage battery element of a stand-alone installation.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_PhysicalElement.h"

class C_CSVFileParser;

class C_Battery : public C_PhysicalElement, public C_GenericDatabaseObject<C_Battery>
{
public:
    C_Battery();
    C_Battery(const C_Battery& other);
    // Moved when a vector of them grows (a bundle being read).
    C_Battery(C_Battery&& other) noexcept;
    C_Battery& operator=(const C_Battery& other);
    ~C_Battery() override;

    bool operator==(const C_Battery& other) const;

    // One record per column, the field being the line.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int record) override;

    double getTensionPerElement() const { return m_TensionPerElement; }
    double getCapacityPerElement() const { return m_CapacityPerElement; }
    double getFaradicEfficiency() const { return m_FaradicEfficiency; }
    double getUnloadDeepness() const { return m_UnloadDeepness; }
    double getVolumicInstallationCost() const { return m_VolumicInstallationCost; }
    double getNumberOfCycles() const { return m_NumberOfCycles; }
    double getMonthlySelfLosses() const { return m_MonthlySelfLosses; }

    void setTensionPerElement(const double& value) { m_TensionPerElement = value; }
    void setCapacityPerElement(const double& value) { m_CapacityPerElement = value; }
    // Charge efficiency, depth of discharge and monthly self-discharge are
    // fractions: throw C_ZarkelException for a value outside 0 to 1 (-1, not
    // given, is taken), leaving the battery as it was.
    void setFaradicEfficiency(const double& value);
    void setUnloadDeepness(const double& value);
    void setVolumicInstallationCost(const double& value) { m_VolumicInstallationCost = value; }
    void setNumberOfCycles(const double& value) { m_NumberOfCycles = value; }
    void setMonthlySelfLosses(const double& value);

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_PhysicalElement", boost::serialization::base_object<C_PhysicalElement>(*this));
        archive & make_nvp("C_GenericDatabaseObjectC_Battery",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_Battery>>(*this));
        archive & make_nvp("m_TensionPerElement", m_TensionPerElement);
        archive & make_nvp("m_CapacityPerElement", m_CapacityPerElement);
        archive & make_nvp("m_FaradicEfficiency", m_FaradicEfficiency);
        archive & make_nvp("m_UnloadDeepness", m_UnloadDeepness);
        archive & make_nvp("m_VolumicInstallationCost", m_VolumicInstallationCost);
        archive & make_nvp("m_NumberOfCycles", m_NumberOfCycles);
        archive & make_nvp("m_MonthlySelfLosses", m_MonthlySelfLosses);
        if (Archive::is_loading::value)
            boundLoadedValues();
    }

private:
    // Bounds each value a load read to its range, the fractions to 0 .. 1
    // (catalogue/ValueFields.h, LoadedValues::C_Bounds); -1, "not given", is
    // taken.
    void boundLoadedValues();

    double m_TensionPerElement;
    double m_CapacityPerElement;
    double m_FaradicEfficiency;
    double m_UnloadDeepness;
    double m_VolumicInstallationCost;
    double m_NumberOfCycles;
    double m_MonthlySelfLosses;
};

BOOST_CLASS_VERSION(C_Battery, 1)
BOOST_CLASS_TRACKING(C_Battery, boost::serialization::track_never)
