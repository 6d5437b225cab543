#pragma once
// Economic assumptions of a project: rates, depreciation period, loan, VAT,
// subsidies, energy prices, the tariff class of every hour of the day and the
// balance-of-system cost items with their automatic flags.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"

#include <string>
#include <vector>

#include <boost/serialization/split_member.hpp>

class C_CSVFileParser;
class C_PVFieldsGroup;

class C_EconomicParameters : public C_GenericDatabaseObject<C_EconomicParameters>
{
public:
    // Tariff classes of an hour.
    enum E_PriceRate : unsigned int
    {
        FULL_RATE = 0,
        OFF_PEAK_RATE = 1
    };

    static constexpr int HOURS_COUNT = 24;

    C_EconomicParameters();
    C_EconomicParameters(const C_EconomicParameters& other);
    C_EconomicParameters& operator=(const C_EconomicParameters& other);
    ~C_EconomicParameters() override;

    // The fields-group link is not compared.
    bool operator==(const C_EconomicParameters& other) const;

    // One record per column, the field being the line.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int record) override;

    // Not owned; every cost is computed from the linked group (null allowed).
    void setFieldsGroup(C_PVFieldsGroup* fieldsGroup) { m_FieldsGroup = fieldsGroup; }
    C_PVFieldsGroup* getFieldsGroup() const { return m_FieldsGroup; }

    const std::string& getComment() const { return m_Comment; }
    const double& getTauxInflation() const { return m_TauxInflation; }
    const double& getTauxActualisation() const { return m_TauxActualisation; }
    const double& getDureeAmortissment() const { return m_DureeAmortissment; }
    const double& getCoefficientMCO() const { return m_CoefficientMCO; }
    const double& getTauxInterets() const { return m_TauxInterets; }
    const double& getDureeRemoursement() const { return m_DureeRemoursement; }
    const double& getAideRegion() const { return m_AideRegion; }
    const double& getAideDepartement() const { return m_AideDepartement; }
    const double& getAideADEME() const { return m_AideADEME; }
    const double& getAideUE() const { return m_AideUE; }
    const double& getTauxTVA() const { return m_TauxTVA; }
    const double& getPrixAchatAC() const { return m_PrixAchatAC; }
    const double& getPrixAchatACHC() const { return m_PrixAchatACHC; }
    const double& getPrixAchatDC() const { return m_PrixAchatDC; }
    const double& getPrixVenteAC() const { return m_PrixVenteAC; }
    const double& getPrixVenteDC() const { return m_PrixVenteDC; }
    const bool& getOverProductionSelling() const { return m_OverProductionSelling; }
    const double& getOtherCosts() const { return m_OtherCosts; }
    const double& getMontantEmprunt() const { return m_MontantEmprunt; }
    const bool& getCablesCostIsAuto() const { return m_CablesCostIsAuto; }
    const bool& getElectricBoxCostIsAuto() const { return m_ElectricBoxCostIsAuto; }
    const bool& getElectricProtectionsCostIsAuto() const { return m_ElectricProtectionsCostIsAuto; }
    const bool& getStructureCostIsAuto() const { return m_StructureCostIsAuto; }
    const bool& getInstallationCostIsAuto() const { return m_InstallationCostIsAuto; }

    void setComment(const std::string& value) { m_Comment = value; }
    // Fraction per year; above -1 (-100 %), else C_ZarkelException and the rate is kept.
    void setTauxInflation(const double& value);
    void setTauxActualisation(const double& value) { m_TauxActualisation = value; }
    // Years; at least 1, else C_ZarkelException and the period is kept.
    void setDureeAmortissment(const double& value);
    void setCoefficientMCO(const double& value) { m_CoefficientMCO = value; }
    void setTauxInterets(const double& value) { m_TauxInterets = value; }
    void setDureeRemoursement(const double& value) { m_DureeRemoursement = value; }
    void setAideRegion(const double& value) { m_AideRegion = value; }
    void setAideDepartement(const double& value) { m_AideDepartement = value; }
    void setAideADEME(const double& value) { m_AideADEME = value; }
    void setAideUE(const double& value) { m_AideUE = value; }
    void setTauxTVA(const double& value) { m_TauxTVA = value; }
    void setPrixAchatAC(const double& value) { m_PrixAchatAC = value; }
    void setPrixAchatACHC(const double& value) { m_PrixAchatACHC = value; }
    void setPrixAchatDC(const double& value) { m_PrixAchatDC = value; }
    void setPrixVenteAC(const double& value) { m_PrixVenteAC = value; }
    void setPrixVenteDC(const double& value) { m_PrixVenteDC = value; }
    void setOverProductionSelling(const bool& value) { m_OverProductionSelling = value; }
    void setOtherCosts(const double& value) { m_OtherCosts = value; }
    // 0 or more: throws C_ZarkelException for a negative or undefined amount.
    void setMontantEmprunt(const double& value);
    void setCablesCostIsAuto(const bool& value) { m_CablesCostIsAuto = value; }
    void setElectricBoxCostIsAuto(const bool& value) { m_ElectricBoxCostIsAuto = value; }
    void setElectricProtectionsCostIsAuto(const bool& value) { m_ElectricProtectionsCostIsAuto = value; }
    void setStructureCostIsAuto(const bool& value) { m_StructureCostIsAuto = value; }
    void setInstallationCostIsAuto(const bool& value) { m_InstallationCostIsAuto = value; }
    void setCablesCost(const double& value) { m_CablesCost = value; }
    void setElectricBoxCost(const double& value) { m_ElectricBoxCost = value; }
    void setElectricProtectionsCost(const double& value) { m_ElectricProtectionsCost = value; }
    void setStructureCost(const double& value) { m_StructureCost = value; }
    void setInstallationCost(const double& value) { m_InstallationCost = value; }

    // Tariff class of every hour of the day, hour 0 first.
    std::vector<unsigned int>& getHourACPriceRate() { return m_HourACPriceRate; }
    void setHourACPriceRate(const std::vector<unsigned int>& rates) { m_HourACPriceRate = rates; }
    unsigned int& getHourPriceRate(int hour) { return m_HourACPriceRate[hour]; }
    void setHourPriceRate(int hour, unsigned int rate) { m_HourACPriceRate[hour] = rate; }
    // Off-peak and full-rate hours of a month (0 = January).
    double getMonthOffPeakHours(int month) const;
    double getMonthFullRateHours(int month) const;

    // Peak power of the linked group (W), 0 without a group.
    double getPeakPower() const;
    // Automatic value of each balance-of-system item: its rate x the peak power.
    double computeAutoCablesCost() const;
    double computeAutoElectricBoxCost() const;
    double computeAutoElectricProtectionsCost() const;
    double computeAutoStructureCost() const;
    double computeAutoInstallationCost() const;
    // The item, first refreshed from its automatic value when its flag is set.
    const double& getCablesCost();
    const double& getElectricBoxCost();
    const double& getElectricProtectionsCost();
    const double& getStructureCost();
    const double& getInstallationCost();

    template <class Archive>
    void save(Archive& archive, const unsigned int /*version*/) const
    {
        C_EconomicParameters& self = const_cast<C_EconomicParameters&>(*this);
        self.serializeCommonItems(archive);
        // The file keeps the item values from before the refresh.
        self.refreshAutomaticCostItems();
        self.serializeVersion2Items(archive);
    }

    // Loading starts from the defaults (the fields-group link kept), so that an
    // older version leaves the members it lacks at their defaults.
    template <class Archive>
    void load(Archive& archive, const unsigned int version)
    {
        resetToDefaults();
        serializeCommonItems(archive);
        boundLoadedValues(COMMON_ITEMS);
        refreshAutomaticCostItems();
        if (version < 2)
            return;
        archive & boost::serialization::make_nvp("m_OverProductionSelling", m_OverProductionSelling);
        std::vector<unsigned int> hourRates;
        archive & boost::serialization::make_nvp("m_HourACPriceRate", hourRates);
        checkHourRates(hourRates);
        m_HourACPriceRate.swap(hourRates);
        archive & boost::serialization::make_nvp("m_PrixAchatACHC", m_PrixAchatACHC);
        boundLoadedValues(OFF_PEAK_PRICE);
    }

    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend struct C_ModelLinks<C_EconomicParameters>;

    template <class Archive>
    void serializeCommonItems(Archive& archive)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("C_GenericDatabaseObjectC_EconomicParameters",
                           boost::serialization::base_object<C_GenericDatabaseObject<C_EconomicParameters>>(*this));
        archive & make_nvp("m_Comment", m_Comment);
        archive & make_nvp("m_TauxInflation", m_TauxInflation);
        archive & make_nvp("m_TauxActualisation", m_TauxActualisation);
        archive & make_nvp("m_DureeAmortissment", m_DureeAmortissment);
        archive & make_nvp("m_CoefficientMCO", m_CoefficientMCO);
        archive & make_nvp("m_TauxInterets", m_TauxInterets);
        archive & make_nvp("m_DureeRemoursement", m_DureeRemoursement);
        archive & make_nvp("m_AideRegion", m_AideRegion);
        archive & make_nvp("m_AideDepartement", m_AideDepartement);
        archive & make_nvp("m_AideADEME", m_AideADEME);
        archive & make_nvp("m_AideUE", m_AideUE);
        archive & make_nvp("m_TauxTVA", m_TauxTVA);
        archive & make_nvp("m_PrixVenteAC", m_PrixVenteAC);
        archive & make_nvp("m_PrixAchatAC", m_PrixAchatAC);
        archive & make_nvp("m_PrixVenteDC", m_PrixVenteDC);
        archive & make_nvp("m_PrixAchatDC", m_PrixAchatDC);
        archive & make_nvp("m_CablesCost", m_CablesCost);
        archive & make_nvp("m_ElectricBoxCost", m_ElectricBoxCost);
        archive & make_nvp("m_ElectricProtectionsCost", m_ElectricProtectionsCost);
        archive & make_nvp("m_StructureCost", m_StructureCost);
        archive & make_nvp("m_InstallationCost", m_InstallationCost);
        archive & make_nvp("m_OtherCosts", m_OtherCosts);
        archive & make_nvp("m_MontantEmprunt", m_MontantEmprunt);
        archive & make_nvp("m_CablesCostIsAuto", m_CablesCostIsAuto);
        archive & make_nvp("m_ElectricBoxCostIsAuto", m_ElectricBoxCostIsAuto);
        archive & make_nvp("m_ElectricProtectionsCostIsAuto", m_ElectricProtectionsCostIsAuto);
        archive & make_nvp("m_StructureCostIsAuto", m_StructureCostIsAuto);
        archive & make_nvp("m_InstallationCostIsAuto", m_InstallationCostIsAuto);
    }

    template <class Archive>
    void serializeVersion2Items(Archive& archive)
    {
        using boost::serialization::make_nvp;
        archive & make_nvp("m_OverProductionSelling", m_OverProductionSelling);
        archive & make_nvp("m_HourACPriceRate", m_HourACPriceRate);
        archive & make_nvp("m_PrixAchatACHC", m_PrixAchatACHC);
    }

    // Every member back to its default; the fields-group link is kept.
    void resetToDefaults();
    // Rewrites every item whose automatic flag is set with its automatic value.
    void refreshAutomaticCostItems();
    // Throws C_ZarkelException unless the tariff classes cover the 24 hours,
    // and C_ImplausibleValue for a class that is neither full rate nor off-peak.
    static void checkHourRates(std::vector<unsigned int>& hourRates);
    // Bounds what a load read to its range (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds): the items every version holds (the rates, the
    // periods, the loan, the prices, the subsidies and the costs), or the
    // off-peak price that version 2 adds after them.
    enum LoadedItems
    {
        COMMON_ITEMS,
        OFF_PEAK_PRICE
    };
    void boundLoadedValues(LoadedItems items);
    // Sum of the tariff classes of the day, as a whole number of hours.
    int offPeakHoursPerDay() const;

    C_PVFieldsGroup* m_FieldsGroup;
    std::string m_Comment;
    double m_TauxInflation;
    double m_TauxActualisation;
    double m_DureeAmortissment;
    double m_CoefficientMCO;
    double m_TauxInterets;
    double m_DureeRemoursement;
    double m_AideRegion;
    double m_AideDepartement;
    double m_AideADEME;
    double m_AideUE;
    double m_TauxTVA;
    double m_PrixAchatAC;
    double m_PrixAchatACHC;
    double m_PrixAchatDC;
    double m_PrixVenteAC;
    double m_PrixVenteDC;
    double m_CablesCost;
    double m_ElectricBoxCost;
    double m_ElectricProtectionsCost;
    double m_StructureCost;
    double m_InstallationCost;
    double m_OtherCosts;
    std::vector<unsigned int> m_HourACPriceRate;
    bool m_OverProductionSelling;
    bool m_CablesCostIsAuto;
    bool m_ElectricBoxCostIsAuto;
    bool m_ElectricProtectionsCostIsAuto;
    bool m_StructureCostIsAuto;
    bool m_InstallationCostIsAuto;
    double m_MontantEmprunt;

public:
    // ------------------------------------------------------------ investment and costs
    // Computed on demand from the members and the linked fields group. The
    // equipment costs are 0 without a group: economics linked to none (an
    // editor's copy before its project gives it its fields) are costed as
    // those of a project of no field, from the items typed and the other
    // costs. The regulators cost stores every field's regulator count; the
    // total cost and everything built on it refresh the automatic items.
    double getModulesCost() const;
    double getInvertersCost() const;
    double getBatteriesCost() const;
    double getRegulatorsCost() const;
    double getHVConverterCost() const;
    // Before tax, with VAT, balance of system (every cost but the modules'
    // and the other costs), and after the subsidies (never below 0:
    // subsidies count up to the costs they pay for).
    double getTotalCost();
    double getTotalTTC();
    double getBOSCost();
    double getTotalInvestment();
    // Loan-weighted and real discount rates (fractions per year).
    double getTauxActualisationComposite();
    double getTauxActualisationReel();
    // Whether the loan is larger than what is left to invest after the
    // subsidies: the loan-weighted rate then counts it as the whole investment.
    bool isLoanAboveInvestment();
    // Discounted cost of replacing inverters and batteries during the life of
    // the modules.
    double getInvertersReplacementCost();
    double getBatteriesReplacementCost();
    // Investment plus the discounted replacements.
    double getGlobalCost();

    // ------------------------------------------------------------ economic indicators
    // Energy sold in a year (kWh): the yearly AC production, or with
    // over-production selling only the hourly surplus over the needs; 0
    // without a fields-group link.
    double getSoldEnergy() const;
    // Yearly sales: sold energy x AC selling price; 0 without a group.
    double getYearSales() const;
    double getAnnuityFactor();
    // Net present value, and the net present value at a given discount rate.
    double getVAN();
    double getVANAtRate(const double& rate);
    // Internal rate of return (fraction per year); NaN when the net present
    // value keeps one sign over the searched interval (no rate of return).
    double getTRI();
    // Discounted payback time (years); 99999 when there is none.
    double getTRA();
    // Capital enrichment rate: net present value per unit of discounted cost.
    double getTEC();
    // Discounted cost of the energy produced, money per kWh.
    double getCGA();
    // Yearly equivalent cost, money per year.
    double getAnnualCost();

private:
    // Sum over the fields of count(field) x unit cost(field).
    template <class F>
    double sumOverFields(F fieldCost) const;
    // Sum over the fields of unit cost x count x the discount factor of the
    // replacements of one component during the life of the field's module.
    template <class F>
    double replacementCost(F component);
    // Yearly sales (0 without a group) less the yearly operation cost.
    double netYearlyFlow(double globalCost) const;
};

// A load keeps the fields-group link of the object it replaces.
template <>
struct C_ModelLinks<C_EconomicParameters>
{
    static void carry(const C_EconomicParameters& from, C_EconomicParameters& to) { to.setFieldsGroup(from.m_FieldsGroup); }
};

BOOST_CLASS_VERSION(C_EconomicParameters, 2)
BOOST_CLASS_TRACKING(C_EconomicParameters, boost::serialization::track_never)
