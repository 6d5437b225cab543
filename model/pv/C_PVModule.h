#pragma once
// Catalogue record of a photovoltaic module: electrical characteristics at
// standard test conditions (STC) and at nominal operating cell temperature
// (NOCT), cells, temperature coefficients, performance guarantee and an
// installation cost per square metre.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_PhysicalElement.h"

#include <cstdint>

class C_CSVFileParser;

class C_PVModule : public C_PhysicalElement, public C_GenericDatabaseObject<C_PVModule>
{
public:
    C_PVModule();
    C_PVModule(const C_PVModule& other);
    // Moved when a vector of them grows (a bundle being read).
    C_PVModule(C_PVModule&& other) noexcept;
    C_PVModule& operator=(const C_PVModule& other);
    ~C_PVModule() override;

    bool operator==(const C_PVModule& other) const;

    // One record per line, the field being the column.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int record) override;

    double getP_STC() const { return m_P_STC; }
    double getV_oc() const { return m_V_oc; }
    double getI_sc() const { return m_I_sc; }
    double getV_pmax() const { return m_V_pmax; }
    double getI_pmax() const { return m_I_pmax; }
    // 50 degrees when the cell temperature at NOCT is not given.
    double getT_uc() const;
    double getP_noct() const { return m_P_noct; }
    double getI_P_noct() const { return m_I_P_noct; }
    int getCellsCount() const { return m_CellsCount; }
    double getCellSurface() const { return m_CellSurface; }
    double getCurrentCoefficient() const { return m_CurrentCoefficient; }
    double getTemperatureCoefficient() const { return m_TemperatureCoefficient; }
    double getConstructorPerformanceGuarantee() const { return m_ConstructorPerformanceGuarantee; }
    double getConstructorPerformanceGuaranteeTime() const { return m_ConstructorPerformanceGuaranteeTime; }
    double getSurfacicInstallationCost() const { return m_SurfacicInstallationCost; }
    bool isT_ucUnknown() const { return m_T_ucUnknown; }

    void setP_STC(const double& value) { m_P_STC = value; }
    void setV_oc(const double& value) { m_V_oc = value; }
    void setI_sc(const double& value) { m_I_sc = value; }
    void setV_pmax(const double& value) { m_V_pmax = value; }
    void setI_pmax(const double& value) { m_I_pmax = value; }
    void setT_uc(const double& value);
    void setP_noct(const double& value) { m_P_noct = value; }
    void setI_P_noct(const double& value) { m_I_P_noct = value; }
    void setCellsCount(int value) { m_CellsCount = value; }
    void setCellSurface(const double& value) { m_CellSurface = value; }
    void setCurrentCoefficient(const double& value) { m_CurrentCoefficient = value; }
    void setTemperatureCoefficient(const double& value) { m_TemperatureCoefficient = value; }
    void setConstructorPerformanceGuarantee(const double& value) { m_ConstructorPerformanceGuarantee = value; }
    void setConstructorPerformanceGuaranteeTime(const double& value) { m_ConstructorPerformanceGuaranteeTime = value; }
    void setSurfacicInstallationCost(const double& value) { m_SurfacicInstallationCost = value; }

    // Efficiencies and ratios shown by the editor; a zero divisor gives the
    // documented fallback instead of an IEEE quotient.
    double getSTCEfficiency() const;
    double getNOCTEfficiency() const;
    double getCellsSTCEfficiency() const;
    double getCellsNOCTEfficiency() const;
    double getCellsSurfaceRatio() const;
    double getFillFactor() const;
    double getReferenceFillFactorRatio() const;
    double getNOCTMaxPowerVoltage() const;
    double getCostPerWatt() const;
    // Unguarded forms used by the production model.
    double computeSTCEfficiency() const;
    double computeNOCTEfficiency() const;
    double getInstalledCostPerWatt() const;
    // What physics allows the module: an STC power of at most
    // MODULE_EFFICIENCY_MAX x 1000 W/m2 x its area (+infinity while the area
    // is not given), and an NOCT power (800 W/m2, hotter cells) of at most
    // the same share of the 800 W/m2 its area receives and at most its STC
    // power (+infinity while neither is given).
    double getMaximalP_STC() const;
    double getMaximalP_noct() const;
    // Whether the module is physical: nullptr when it is, else the field of
    // the first power beyond its limit (ValueFields::MODULE_P_STC or
    // MODULE_P_NOCT; the limit is getMaximalP_STC() or getMaximalP_noct()).
    const C_ValueField* physicalFault() const;
    // The range physics leaves one of the values the module's consistency
    // depends on (ValueFields::MODULE_WIDTH, MODULE_HEIGHT, MODULE_THICKNESS,
    // MODULE_P_STC or MODULE_P_NOCT), its other values held: the value's own
    // range, narrowed so that the STC and NOCT efficiencies stay within
    // MODULE_EFFICIENCY_MAX, the NOCT power within the STC power (the limits
    // physicalFault() and the load judge by) and the volume the dimensions
    // give within the range its load holds it to. A value not given (-1)
    // narrows nothing.
    C_ValueRange physicalRange(const C_ValueField& field) const;
    // Power decrease after t years implied by the guarantee.
    double getGuaranteedPerformanceDecrease(const double& years) const;

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_PhysicalElement", boost::serialization::base_object<C_PhysicalElement>(*this));
        archive & make_nvp("C_GenericDatabaseObjectC_PVModule",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_PVModule>>(*this));
        archive & make_nvp("m_P_STC", m_P_STC);
        archive & make_nvp("m_V_oc", m_V_oc);
        archive & make_nvp("m_I_sc", m_I_sc);
        archive & make_nvp("m_V_pmax", m_V_pmax);
        archive & make_nvp("m_I_pmax", m_I_pmax);
        archive & make_nvp("m_T_uc", m_T_uc);
        archive & make_nvp("m_P_noct", m_P_noct);
        archive & make_nvp("m_I_P_noct", m_I_P_noct);
        archive & make_nvp("m_CurrentCoefficient", m_CurrentCoefficient);
        // Read whole, so that a count beyond an int is told as the file holds it.
        std::int64_t cellsCount = m_CellsCount;
        if constexpr (Archive::is_saving::value)
            archive & make_nvp("m_CellsCount", m_CellsCount);
        else
            archive & make_nvp("m_CellsCount", cellsCount);
        archive & make_nvp("m_CellSurface", m_CellSurface);
        archive & make_nvp("m_TemperatureCoefficient", m_TemperatureCoefficient);
        archive & make_nvp("m_ConstructorPerformanceGuarantee", m_ConstructorPerformanceGuarantee);
        archive & make_nvp("m_ConstructorPerformanceGuaranteeTime", m_ConstructorPerformanceGuaranteeTime);
        archive & make_nvp("m_SurfacicInstallationCost", m_SurfacicInstallationCost);
        if constexpr (Archive::is_loading::value)
            boundLoadedValues(cellsCount);
    }

    // Bounds each value a load read to its range (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds), the cells to the count read (cellsCount), and
    // the powers to the range physics leaves them: the STC power to what the
    // module's area gives, the NOCT power to what its area gives at NOCT and
    // to the STC power, unless the STC power is not given or was itself told
    // (a value is not refused for another that the load did not take as
    // read); -1, "not given", is taken.
    void boundLoadedValues(std::int64_t cellsCount);

private:
    // physicalRange() of field with the powers stcPower and noctPower
    // (NOT_GIVEN: a power that narrows nothing).
    C_ValueRange rangeBeside(const C_ValueField& field, double stcPower, double noctPower) const;

    double m_P_STC;
    double m_V_oc;
    double m_I_sc;
    double m_V_pmax;
    double m_I_pmax;
    double m_T_uc;
    double m_P_noct;
    double m_I_P_noct;
    int m_CellsCount;
    double m_CellSurface;
    double m_ConstructorPerformanceGuarantee;
    double m_ConstructorPerformanceGuaranteeTime;
    double m_SurfacicInstallationCost;
    double m_CurrentCoefficient;
    double m_TemperatureCoefficient;
    bool m_T_ucUnknown;
};

BOOST_CLASS_VERSION(C_PVModule, 1)
BOOST_CLASS_TRACKING(C_PVModule, boost::serialization::track_never)
