/*
 * Turns the economic assumptions and the linked fields group into costs, discount rates and
 * profitability figures. Results are recomputed on demand along one chain: equipment and
 * balance-of-system costs make the total, VAT and subsidies turn it into the investment, the
 * investment weights the discount rate, and that rate discounts the replacements that complete the
 * global cost behind the indicators. Reading a total also writes: it refreshes the automatic cost
 * items here and the regulator counts in the fields. The VAT rate and the MCO coefficient are held
 * in percent, the inflation and discount rates as fractions.
 */
#include "model/pv/C_EconomicParameters.h"

#include "catalogue/C_Bounds.h"
#include "foundation/ToleratedValues.h"
#include "catalogue/C_CSVRecord.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/ToleratedValues.h"
#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/EconomicFormulas.h"
#include "model/pv/ProjectTypeRules.h"
#include "model/solar/SolarTables.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>

template <> std::string C_GenericDatabaseObject<C_EconomicParameters>::ms_CollectionName = "Economics";
template <> std::string C_GenericDatabaseObject<C_EconomicParameters>::ms_FileExtension = ".eco.xml";
template <> std::string C_GenericDatabaseObject<C_EconomicParameters>::ms_BundleFileExtension = ".eco.bundle";

namespace
{

// Rates of the automatic balance-of-system items, money per W of peak power.
constexpr double CABLES_RATE = 0.15;
constexpr double ELECTRIC_BOX_RATE = 0.15;
constexpr double ELECTRIC_PROTECTIONS_RATE = 0.25;
constexpr double STRUCTURE_RATE = 0.2;
constexpr double INSTALLATION_RATE = 0.75;

constexpr double DEFAULT_DEPRECIATION_YEARS = 20.0;
constexpr double DEFAULT_REPAYMENT_YEARS = 10.0;
} // namespace

// Takes a fraction, 0.02 for 2 %, and multiplies it by 100 only for the message: -1.5 is told as
// -150 %. The test is written as a negation so that NaN, which fails every comparison, is refused
// too.
void C_EconomicParameters::setTauxInflation(const double& value)
{
    // At -100 % the real discount rate (1 + d) / (1 + i) - 1 has no value.
    if (!(value > -1.0 && std::isfinite(value)))
        throw C_ZarkelException(
            (boost::format("The inflation rate must be greater than -100 %% : %1% %%") % (100.0 * value)).str());
    // Assigned only after the check, so a refused value leaves the previous rate in place.
    m_TauxInflation = value;
}

void C_EconomicParameters::setDureeAmortissment(const double& value)
{
    // The discounting runs over whole years of the study: at least one.
    if (!(value >= 1.0 && std::isfinite(value)))
        throw C_ZarkelException(
            (boost::format("The depreciation period must be at least 1 year : %1%") % value).str());
    m_DureeAmortissment = value;
}

// Zero is accepted and means no loan. The amount is not compared with the investment here, because
// that changes with the fields; isLoanAboveInvestment() answers that question on demand.
void C_EconomicParameters::setMontantEmprunt(const double& value)
{
    if (!(value >= 0.0 && std::isfinite(value)))
        throw C_ZarkelException((boost::format("The loan amount must be 0 or more : %1%") % value).str());
    m_MontantEmprunt = value;
}

// Works in two parts because load() reads the off-peak price after the common items, and only from
// version 2 on. Each part is called once its members have been read. A new loaded member needs its
// line in the part that matches its place in the archive.
void C_EconomicParameters::boundLoadedValues(LoadedItems items)
{
    using namespace ValueFields;
    LoadedValues::C_Bounds bounds("EconomicsIhm.xml", m_Name, "ProjectsIhm.xml", "LABEL_ECONOMICS_PAGE");
    if (items == OFF_PEAK_PRICE)
    {
        // Returns at once so that the common items, already bounded by the earlier call, do not go
        // through the bounds a second time.
        bounds.in(ECONOMICS_PRIX_ACHAT_ACHC, m_PrixAchatACHC);
        return;
    }
    bounds.in(ECONOMICS_INFLATION, m_TauxInflation);
    bounds.in(ECONOMICS_DISCOUNT, m_TauxActualisation);
    bounds.in(ECONOMICS_LOAN_RATE, m_TauxInterets);
    bounds.in(ECONOMICS_REPAYMENT, m_DureeRemoursement);
    bounds.in(ECONOMICS_LOAN, m_MontantEmprunt);
    bounds.in(ECONOMICS_STUDY, m_DureeAmortissment);
    bounds.in(ECONOMICS_VAT, m_TauxTVA);
    bounds.in(ECONOMICS_MCO, m_CoefficientMCO);
    bounds.in(ECONOMICS_AIDE_REGION, m_AideRegion);
    bounds.in(ECONOMICS_AIDE_DEPARTEMENT, m_AideDepartement);
    bounds.in(ECONOMICS_AIDE_ADEME, m_AideADEME);
    bounds.in(ECONOMICS_AIDE_UE, m_AideUE);
    bounds.in(ECONOMICS_PRIX_ACHAT_AC, m_PrixAchatAC);
    bounds.in(ECONOMICS_PRIX_ACHAT_DC, m_PrixAchatDC);
    bounds.in(ECONOMICS_PRIX_VENTE_AC, m_PrixVenteAC);
    bounds.in(ECONOMICS_PRIX_VENTE_DC, m_PrixVenteDC);
    bounds.in(ECONOMICS_CABLES, m_CablesCost);
    bounds.in(ECONOMICS_ELECTRIC_BOX, m_ElectricBoxCost);
    bounds.in(ECONOMICS_PROTECTIONS, m_ElectricProtectionsCost);
    bounds.in(ECONOMICS_STRUCTURE, m_StructureCost);
    bounds.in(ECONOMICS_INSTALLATION, m_InstallationCost);
    bounds.in(ECONOMICS_OTHER, m_OtherCosts);
}

// A new object is linked to no group, has all 24 hours at full rate and no automatic item. The two
// periods are the only numbers that do not start at 0, since a study of 0 years would break the
// minimum that setDureeAmortissment() keeps.
C_EconomicParameters::C_EconomicParameters()
    : m_FieldsGroup(nullptr), m_TauxInflation(0.0), m_TauxActualisation(0.0),
      m_DureeAmortissment(DEFAULT_DEPRECIATION_YEARS), m_CoefficientMCO(0.0), m_TauxInterets(0.0),
      m_DureeRemoursement(DEFAULT_REPAYMENT_YEARS), m_AideRegion(0.0), m_AideDepartement(0.0), m_AideADEME(0.0),
      m_AideUE(0.0), m_TauxTVA(0.0), m_PrixAchatAC(0.0), m_PrixAchatACHC(0.0), m_PrixAchatDC(0.0),
      m_PrixVenteAC(0.0), m_PrixVenteDC(0.0), m_CablesCost(0.0), m_ElectricBoxCost(0.0),
      m_ElectricProtectionsCost(0.0), m_StructureCost(0.0), m_InstallationCost(0.0), m_OtherCosts(0.0),
      m_HourACPriceRate(HOURS_COUNT, FULL_RATE), m_OverProductionSelling(false), m_CablesCostIsAuto(false),
      m_ElectricBoxCostIsAuto(false), m_ElectricProtectionsCostIsAuto(false), m_StructureCostIsAuto(false),
      m_InstallationCostIsAuto(false), m_MontantEmprunt(0.0)
{
}

// The fields-group pointer is copied as it is, so the copy computes its costs from the same group
// as the original.
C_EconomicParameters::C_EconomicParameters(const C_EconomicParameters& other) = default;

// Written member by member: a new member must be added here as well as in operator==, the
// constructor and the archive functions, or assignment silently keeps its old value.
// resetToDefaults() also goes through this operator.
C_EconomicParameters& C_EconomicParameters::operator=(const C_EconomicParameters& other)
{
    if (this == &other)
        return *this;
    // The inherited part has to be assigned explicitly, because a hand-written assignment operator
    // does not do it by itself.
    C_GenericDatabaseObject<C_EconomicParameters>::operator=(other);
    // The link is replaced too, even by null. Code that must keep its own link has to save it
    // first, as resetToDefaults() does.
    m_FieldsGroup = other.m_FieldsGroup;
    m_Comment = other.m_Comment;
    m_TauxInflation = other.m_TauxInflation;
    m_TauxActualisation = other.m_TauxActualisation;
    m_DureeAmortissment = other.m_DureeAmortissment;
    m_CoefficientMCO = other.m_CoefficientMCO;
    m_TauxInterets = other.m_TauxInterets;
    m_DureeRemoursement = other.m_DureeRemoursement;
    m_AideRegion = other.m_AideRegion;
    m_AideDepartement = other.m_AideDepartement;
    m_AideADEME = other.m_AideADEME;
    m_AideUE = other.m_AideUE;
    m_TauxTVA = other.m_TauxTVA;
    m_PrixAchatAC = other.m_PrixAchatAC;
    m_PrixAchatACHC = other.m_PrixAchatACHC;
    m_PrixAchatDC = other.m_PrixAchatDC;
    m_PrixVenteAC = other.m_PrixVenteAC;
    m_PrixVenteDC = other.m_PrixVenteDC;
    m_CablesCost = other.m_CablesCost;
    m_ElectricBoxCost = other.m_ElectricBoxCost;
    m_ElectricProtectionsCost = other.m_ElectricProtectionsCost;
    m_StructureCost = other.m_StructureCost;
    m_InstallationCost = other.m_InstallationCost;
    m_OtherCosts = other.m_OtherCosts;
    m_HourACPriceRate = other.m_HourACPriceRate;
    m_OverProductionSelling = other.m_OverProductionSelling;
    m_CablesCostIsAuto = other.m_CablesCostIsAuto;
    m_ElectricBoxCostIsAuto = other.m_ElectricBoxCostIsAuto;
    m_ElectricProtectionsCostIsAuto = other.m_ElectricProtectionsCostIsAuto;
    m_StructureCostIsAuto = other.m_StructureCostIsAuto;
    m_InstallationCostIsAuto = other.m_InstallationCostIsAuto;
    m_MontantEmprunt = other.m_MontantEmprunt;
    return *this;
}

C_EconomicParameters::~C_EconomicParameters() = default;

// Compares the stored values exactly, with no tolerance and no refresh. An automatic item counts
// with the value last written to it, so two objects with the same assumptions can differ until
// both have been refreshed.
bool C_EconomicParameters::operator==(const C_EconomicParameters& other) const
{
    return m_Name == other.m_Name && m_TypeId == other.m_TypeId && m_ManufacturerId == other.m_ManufacturerId &&
           m_Comment == other.m_Comment && m_TauxInflation == other.m_TauxInflation &&
           m_TauxActualisation == other.m_TauxActualisation && m_DureeAmortissment == other.m_DureeAmortissment &&
           m_CoefficientMCO == other.m_CoefficientMCO && m_TauxInterets == other.m_TauxInterets &&
           m_DureeRemoursement == other.m_DureeRemoursement && m_AideRegion == other.m_AideRegion &&
           m_AideDepartement == other.m_AideDepartement && m_AideADEME == other.m_AideADEME &&
           m_AideUE == other.m_AideUE && m_TauxTVA == other.m_TauxTVA && m_PrixAchatAC == other.m_PrixAchatAC &&
           m_PrixAchatACHC == other.m_PrixAchatACHC && m_PrixAchatDC == other.m_PrixAchatDC &&
           m_PrixVenteAC == other.m_PrixVenteAC && m_PrixVenteDC == other.m_PrixVenteDC &&
           m_CablesCost == other.m_CablesCost && m_ElectricBoxCost == other.m_ElectricBoxCost &&
           m_ElectricProtectionsCost == other.m_ElectricProtectionsCost && m_StructureCost == other.m_StructureCost &&
           m_InstallationCost == other.m_InstallationCost && m_OtherCosts == other.m_OtherCosts &&
           m_MontantEmprunt == other.m_MontantEmprunt && m_OverProductionSelling == other.m_OverProductionSelling &&
           m_CablesCostIsAuto == other.m_CablesCostIsAuto && m_ElectricBoxCostIsAuto == other.m_ElectricBoxCostIsAuto &&
           m_ElectricProtectionsCostIsAuto == other.m_ElectricProtectionsCostIsAuto &&
           m_StructureCostIsAuto == other.m_StructureCostIsAuto &&
           m_InstallationCostIsAuto == other.m_InstallationCostIsAuto && m_HourACPriceRate == other.m_HourACPriceRate;
}

// Adding the classes counts the off-peak hours because FULL_RATE is 0 and OFF_PEAK_RATE is 1:
// eight off-peak hours sum to 8. This holds only while those two values stay as they are.
int C_EconomicParameters::offPeakHoursPerDay() const
{
    double sum = 0.0;
    for (unsigned int rate : m_HourACPriceRate)
        sum += rate;
    return static_cast<int>(sum);
}

// The month must be an index from 0 to 11. Eight off-peak hours a day over a month of 31 days give
// 8 x 31 = 248 hours.
double C_EconomicParameters::getMonthOffPeakHours(int month) const
{
    return static_cast<double>(offPeakHoursPerDay()) * MONTH_LENGTHS[month];
}

// The complement of getMonthOffPeakHours(): with eight off-peak hours a day, a month of 31 days
// has 16 x 31 = 496 full-rate hours, and the two together make its 744 hours.
double C_EconomicParameters::getMonthFullRateHours(int month) const
{
    return static_cast<double>(HOURS_COUNT - offPeakHoursPerDay()) * MONTH_LENGTHS[month];
}

double C_EconomicParameters::getPeakPower() const
{
    return m_FieldsGroup == nullptr ? 0.0 : m_FieldsGroup->getPeakPower();
}

namespace
{
// An automatic cost item: its rate times the peak power, within the range of
// a cost that the loads accept (a module not given, -1 W, counts no cost; a
// field beyond any plant costs at most the range's top).
double automaticCost(double rate, double peakPower)
{
    // For example 3000 W at 0.15 per W gives 450, as long as the range holds it. Clamping here
    // keeps a computed item inside the range applied to loaded ones, so a saved value can be read
    // back.
    return std::clamp(rate * peakPower, ValueRanges::MONEY.m_Low, ValueRanges::MONEY.m_High);
}
} // namespace

// The compute functions only return the automatic value and ignore the flag; the matching getters
// below decide whether to store it.
double C_EconomicParameters::computeAutoCablesCost() const { return automaticCost(CABLES_RATE, getPeakPower()); }
double C_EconomicParameters::computeAutoElectricBoxCost() const
{
    return automaticCost(ELECTRIC_BOX_RATE, getPeakPower());
}
double C_EconomicParameters::computeAutoElectricProtectionsCost() const
{
    return automaticCost(ELECTRIC_PROTECTIONS_RATE, getPeakPower());
}
double C_EconomicParameters::computeAutoStructureCost() const
{
    return automaticCost(STRUCTURE_RATE, getPeakPower());
}
double C_EconomicParameters::computeAutoInstallationCost() const
{
    return automaticCost(INSTALLATION_RATE, getPeakPower());
}

// Not const, because reading may write the member. While the flag is set, a value given to
// setCablesCost() lasts only until the next read; once the flag is cleared, the last automatic
// value stays as the typed one. The four getters that follow work the same way.
const double& C_EconomicParameters::getCablesCost()
{
    if (m_CablesCostIsAuto)
        m_CablesCost = computeAutoCablesCost();
    return m_CablesCost;
}

const double& C_EconomicParameters::getElectricBoxCost()
{
    if (m_ElectricBoxCostIsAuto)
        m_ElectricBoxCost = computeAutoElectricBoxCost();
    return m_ElectricBoxCost;
}

const double& C_EconomicParameters::getElectricProtectionsCost()
{
    if (m_ElectricProtectionsCostIsAuto)
        m_ElectricProtectionsCost = computeAutoElectricProtectionsCost();
    return m_ElectricProtectionsCost;
}

const double& C_EconomicParameters::getStructureCost()
{
    if (m_StructureCostIsAuto)
        m_StructureCost = computeAutoStructureCost();
    return m_StructureCost;
}

const double& C_EconomicParameters::getInstallationCost()
{
    if (m_InstallationCostIsAuto)
        m_InstallationCost = computeAutoInstallationCost();
    return m_InstallationCost;
}

// The getters are called for what they store, and their results are dropped. With all five flags
// set and 3000 W, the items become 450, 450, 750, 600 and 2250. Without a group the peak power is
// 0, so flagged items lose their former values until a group is linked and they are read again.
void C_EconomicParameters::refreshAutomaticCostItems()
{
    getCablesCost();
    getElectricBoxCost();
    getElectricProtectionsCost();
    getStructureCost();
    getInstallationCost();
}

void C_EconomicParameters::resetToDefaults()
{
    // The default object assigned next carries a null link, so the current one is held aside and
    // put back afterwards.
    C_PVFieldsGroup* const fieldsGroup = m_FieldsGroup;
    *this = C_EconomicParameters();
    m_FieldsGroup = fieldsGroup;
}

// Takes the list by reference because it may correct it. load() passes a local vector and swaps it
// into the member only afterwards, so an exception here leaves the default tariff in place.
void C_EconomicParameters::checkHourRates(std::vector<unsigned int>& hourRates)
{
    // The count is checked first because the hours are indexed directly elsewhere, and a shorter
    // list would be read past its end.
    if (hourRates.size() != HOURS_COUNT)
        throw C_ZarkelException("Invalid economic parameters : 24 hourly price rates expected");
    for (std::size_t hour = 0; hour < hourRates.size(); ++hour)
    {
        // Told as the hour's tariff, with the choices of the tariffs editor.
        const auto choices = [] {
            return std::vector<std::string>{LabelTexts::of("ACPriceRateProfileIhm.xml", "LABEL_HPRATE"),
                                            LabelTexts::of("ACPriceRateProfileIhm.xml", "LABEL_HCRATE")};
        };
        // A class of 0 or 1 that ToleratedValues does not report for this element needs nothing
        // more. The message texts below are built only for the other hours.
        if (!ToleratedValues::passedOnAt(&hourRates[hour]) && hourRates[hour] <= OFF_PEAK_RATE)
            continue;
        const std::string owner = LabelTexts::rangesMessage("LABEL_HOUR", {std::to_string(hour)});
        LoadedValues::C_Bounds bounds(LabelTexts::RANGES_FILE, owner);
        // writtenCode() gets the first chance to deal with the value; unknownCode() is called only
        // when it returns false.
        if (!bounds.writtenCode(LabelTexts::RANGES_FILE, "LABEL_TARIFF", &hourRates[hour], choices))
            bounds.unknownCode(LabelTexts::RANGES_FILE, "LABEL_TARIFF", hourRates[hour], choices());
        // Reached when the calls above return instead of throwing. The hour falls back to full
        // rate, since a class such as 7 left in the list would count as seven off-peak hours in
        // offPeakHoursPerDay().
        hourRates[hour] = FULL_RATE;
    }
}

void C_EconomicParameters::loadFromCSVDatabase(const C_CSVFileParser& parser, int record)
{
    // The two rates are given in percent; every other member keeps its value.
    using namespace ValueFields;
    // With true, the record number selects a column and the field numbers below are lines of the
    // file. They follow the file's order, which differs from that of the members: one subsidy
    // comes at 14, after the VAT rate.
    const C_CSVRecord cells(parser, record, true, "EconomicsIhm.xml", 0);
    m_Name = cells.text(0);
    m_Comment = cells.text(1);
    // The factor 0.01 turns a cell of 2 into the fraction 0.02 that the member holds.
    m_TauxInflation = cells.number(2, ECONOMICS_INFLATION, 0.01);
    m_TauxActualisation = cells.number(3, ECONOMICS_DISCOUNT, 0.01);
    m_DureeAmortissment = cells.number(4, ECONOMICS_STUDY);
    // Kept in percent with no factor, as is the VAT rate below: the formulas multiply both by 0.01
    // when they use them.
    m_CoefficientMCO = cells.number(5, ECONOMICS_MCO);
    m_PrixVenteAC = cells.number(6, ECONOMICS_PRIX_VENTE_AC);
    m_PrixVenteDC = cells.number(7, ECONOMICS_PRIX_VENTE_DC);
    m_TauxInterets = cells.number(8, ECONOMICS_LOAN_RATE);
    m_DureeRemoursement = cells.number(9, ECONOMICS_REPAYMENT);
    m_AideRegion = cells.number(10, ECONOMICS_AIDE_REGION);
    m_AideADEME = cells.number(11, ECONOMICS_AIDE_ADEME);
    m_AideUE = cells.number(12, ECONOMICS_AIDE_UE);
    m_TauxTVA = cells.number(13, ECONOMICS_VAT);
    m_AideDepartement = cells.number(14, ECONOMICS_AIDE_DEPARTEMENT);
    m_PrixAchatAC = cells.number(15, ECONOMICS_PRIX_ACHAT_AC);
    m_PrixAchatDC = cells.number(16, ECONOMICS_PRIX_ACHAT_DC);
    cells.finish();
    // Both parts are bounded although this format has no line for the off-peak price or the cost
    // items, so the values those members kept are checked too.
    boundLoadedValues(COMMON_ITEMS);
    boundLoadedValues(OFF_PEAK_PRICE);
}

// ---------------------------------------------------------------- investment and costs

namespace
{
// The project of a fields group, null for a group that no project holds.
const C_PVProject* projectOf(const C_PVFieldsGroup* group)
{
    return group == nullptr ? nullptr : group->getPVProject();
}

// The kinds of equipment the group's project counts (ProjectTypeRules).
ProjectTypeRules::C_CountedEquipment counted(const C_PVFieldsGroup* group)
{
    // The project may be null here, as several callers ask before testing the group, so
    // countedEquipment() has to accept a null project.
    return ProjectTypeRules::countedEquipment(projectOf(group));
}
} // namespace

// Gives 0 for no group and for a group of no fields, so callers need no test of their own. Fields
// are visited in index order, and fieldCost returns the whole cost of one field.
template <class F>
double C_EconomicParameters::sumOverFields(F fieldCost) const
{
    if (m_FieldsGroup == nullptr)
        return 0.0;
    double sum = 0.0;
    const int count = static_cast<int>(m_FieldsGroup->getFieldsCount());
    for (int i = 0; i < count; ++i)
        sum += fieldCost(m_FieldsGroup->getField(i));
    return sum;
}

// Priced by power and not by piece: 3000 W at 0.5 per W cost 1500. Unlike the other equipment,
// modules are counted whatever the kind of project.
double C_EconomicParameters::getModulesCost() const
{
    return sumOverFields(
        [](const C_PVField& field) { return field.getPeakPower() * field.getPVModule().getCostPerWatt(); });
}

// The project's kind is asked first: fields can hold an inverter and a count that the project does
// not use, and these must not be charged.
double C_EconomicParameters::getInvertersCost() const
{
    if (!counted(m_FieldsGroup).m_Inverters)
        return 0.0;
    return sumOverFields(
        [](const C_PVField& field) { return field.getInvertersCount() * field.getInverter().getUnitCost(); });
}

double C_EconomicParameters::getBatteriesCost() const
{
    if (!counted(m_FieldsGroup).m_Storage)
        return 0.0;
    return sumOverFields(
        [](const C_PVField& field) { return field.getBatteriesCount() * field.getBattery().getUnitCost(); });
}

// Const for this object only: each call recomputes the regulator count of every field and stores
// it there through the link. The group is tested here because the loop uses it directly.
double C_EconomicParameters::getRegulatorsCost() const
{
    if (m_FieldsGroup == nullptr || !counted(m_FieldsGroup).m_Storage)
        return 0.0;
    double sum = 0.0;
    const int count = static_cast<int>(m_FieldsGroup->getFieldsCount());
    for (int i = 0; i < count; ++i)
    {
        // Also stores the count in the field.
        C_PVField& field = m_FieldsGroup->getField(i);
        sum += field.computeRegulatorsCount() * field.getRegulator().getUnitCost();
    }
    return sum;
}

// One converter serves the whole project, so its cost is taken once and not per field. The access
// to the project relies on countedEquipment() reporting no converter when the project is null.
double C_EconomicParameters::getHVConverterCost() const
{
    const C_PVProject* project = projectOf(m_FieldsGroup);
    if (!counted(m_FieldsGroup).m_HVConverter)
        return 0.0;
    return project->getHVConverter().getUnitCost();
}

// Not const, because getBOSCost() refreshes the automatic items. The other costs are added here
// and are not part of the balance of system.
double C_EconomicParameters::getTotalCost() { return getModulesCost() + getBOSCost() + m_OtherCosts; }

// The rate is in percent: at 20, a total of 10000 becomes 12000.
double C_EconomicParameters::getTotalTTC() { return getTotalCost() * (1.0 + 0.01 * m_TauxTVA); }

double C_EconomicParameters::getBOSCost()
{
    // Summed from its parts, never taken from the total: a total of nothing
    // leaves no balance below 0.
    const double inverters = getInvertersCost();
    // Must come before the sum, which reads the five members directly and would otherwise use
    // values computed for an earlier peak power.
    refreshAutomaticCostItems();
    const double hvConverter = getHVConverterCost();
    const double regulators = getRegulatorsCost();
    const double batteries = getBatteriesCost();
    return inverters + m_CablesCost + m_ElectricBoxCost + m_ElectricProtectionsCost + m_StructureCost + hvConverter +
           regulators + batteries + m_InstallationCost;
}

// VAT is added before the subsidies are taken off, and the four subsidies are amounts of money,
// not rates. A total of 10000 with 20 % VAT and 5000 of subsidies leaves 7000.
double C_EconomicParameters::getTotalInvestment()
{
    return EconomicFormulas::investmentAfterSubsidies(getTotalCost() * (1.0 + 0.01 * m_TauxTVA),
                                                      m_AideADEME + m_AideUE + m_AideDepartement + m_AideRegion);
}

// Because the loan is weighed against the current investment, this rate moves whenever the fields,
// the prices or the subsidies change, even if no rate was edited.
double C_EconomicParameters::getTauxActualisationComposite()
{
    return EconomicFormulas::compositeDiscountRate(getTotalInvestment(), m_MontantEmprunt, m_TauxActualisation,
                                                   m_TauxInterets);
}

// Takes inflation out of the loan-weighted rate: 5 % with 2 % inflation gives 1.05 / 1.02 - 1,
// about 2.94 %.
double C_EconomicParameters::getTauxActualisationReel()
{
    return EconomicFormulas::realDiscountRate(getTauxActualisationComposite(), m_TauxInflation);
}

// A loan equal to the investment is not above it. When subsidies bring the investment down to 0,
// any positive loan is.
bool C_EconomicParameters::isLoanAboveInvestment() { return m_MontantEmprunt > getTotalInvestment(); }

// The component callback returns the number of pieces and fills in their unit cost and life time.
// The horizon is the life of each field's module, not the depreciation period.
template <class F>
double C_EconomicParameters::replacementCost(F component)
{
    if (m_FieldsGroup == nullptr || m_FieldsGroup->getFieldsCount() == 0)
        return 0.0;
    // Computed once before the loop, since it goes through the whole investment and so over all
    // the fields. It depends on no replacement cost, which keeps the calculation from calling
    // itself.
    const double realRate = getTauxActualisationReel();
    return sumOverFields([&](const C_PVField& field) {
        double unitCost = 0.0;
        double lifeTime = 0.0;
        // Must run before the factor is computed, because it sets unitCost and lifeTime through
        // its references.
        const double count = component(field, unitCost, lifeTime);
        const double moduleLifeTime = field.getPVModule().getLifeTime();
        return unitCost * count * EconomicFormulas::replacementDiscountFactor(moduleLifeTime, lifeTime, realRate);
    });
}

double C_EconomicParameters::getInvertersReplacementCost()
{
    if (!counted(m_FieldsGroup).m_Inverters)
        return 0.0;
    return replacementCost([](const C_PVField& field, double& unitCost, double& lifeTime) {
        unitCost = field.getInverter().getUnitCost();
        lifeTime = field.getInverter().getLifeTime();
        return static_cast<double>(field.getInvertersCount());
    });
}

double C_EconomicParameters::getBatteriesReplacementCost()
{
    if (!counted(m_FieldsGroup).m_Storage)
        return 0.0;
    return replacementCost([](const C_PVField& field, double& unitCost, double& lifeTime) {
        unitCost = field.getBattery().getUnitCost();
        lifeTime = field.getBattery().getLifeTime();
        return static_cast<double>(field.getBatteriesCount());
    });
}

// The investment includes VAT and is net of subsidies, while the replacements are added at their
// discounted unit costs, without either.
double C_EconomicParameters::getGlobalCost()
{
    const double investment = getTotalInvestment();
    const double inverters = getInvertersReplacementCost();
    return (investment + inverters) + getBatteriesReplacementCost();
}

// ---------------------------------------------------------------- economic indicators

double C_EconomicParameters::getSoldEnergy() const
{
    if (m_FieldsGroup == nullptr)
        return 0.0; // nothing produced without fields
    // Without over-production selling the whole yearly production counts as sold, and the needs
    // are not looked at.
    if (!m_OverProductionSelling)
        return m_FieldsGroup->getYearACProduction();
    // Only the surplus of each hour over the needs of that hour is sold; an
    // hour short of its needs takes nothing off the others.
    const C_PVProject* project = projectOf(m_FieldsGroup);
    double energy = 0.0;
    for (int month = 0; month < 12; ++month)
    {
        double monthEnergy = 0.0;
        for (int hour = 0; hour < HOURS_COUNT; ++hour)
        {
            // The hour's power is multiplied by the days of the month, so production and needs are
            // compared as monthly totals for that hour of the day. With 31 days, 2 per day gives
            // 62; against needs of 50, 12 is sold.
            const double production = MONTH_LENGTHS[month] * m_FieldsGroup->getHourACPower(month, hour);
            const double needs =
                project == nullptr ? 0.0 : project->getPowerNeedsScenario().getMonthHourNeeds(month, hour);
            // An hour producing 10 against needs of 40 adds 0 and not -30. Without a project the
            // needs are 0 and all production is sold.
            if (production >= needs)
                monthEnergy += production - needs;
        }
        energy += monthEnergy;
    }
    return energy;
}

double C_EconomicParameters::getYearSales() const
{
    if (m_FieldsGroup == nullptr)
        return 0.0;
    return getSoldEnergy() * m_PrixVenteAC;
}

// The MCO coefficient is a yearly percentage of the global cost: sales of 1000 with a coefficient
// of 2 and a cost of 10000 leave 800. The flow is negative when sales do not cover that share.
double C_EconomicParameters::netYearlyFlow(double globalCost) const
{
    return getYearSales() + (-0.01 * m_CoefficientMCO) * globalCost;
}

double C_EconomicParameters::getAnnuityFactor()
{
    return EconomicFormulas::annuityFactor(getTauxActualisationReel(), m_DureeAmortissment);
}

double C_EconomicParameters::getVAN()
{
    const double realRate = getTauxActualisationReel();
    const double sales = getYearSales();
    const double globalCost = getGlobalCost();
    return EconomicFormulas::netPresentValue(sales, globalCost, 0.01 * m_CoefficientMCO, realRate,
                                             m_DureeAmortissment);
}

// Only the yearly flows are discounted at the given rate. The replacements inside the global cost
// keep the project's own real rate, so that cost is the same for every rate tried.
double C_EconomicParameters::getVANAtRate(const double& rate)
{
    const double globalCost = getGlobalCost();
    return EconomicFormulas::netPresentValueAtRate(netYearlyFlow(globalCost), globalCost, m_DureeAmortissment, rate);
}

// The search calls getVANAtRate() for its trial rates, and each call recomputes the costs over all
// the fields. The value at rate 0 is the balance without discounting, handed over with the global
// cost.
double C_EconomicParameters::getTRI()
{
    const double atZero = getVANAtRate(0.0);
    const double globalCost = getGlobalCost();
    const boost::function1<double, double> npv = [this](double rate) { return getVANAtRate(rate); };
    return EconomicFormulas::internalRateOfReturn(npv, atZero, globalCost);
}

// The depreciation period is not passed on, so the payback time is not tied to the length of the
// study.
double C_EconomicParameters::getTRA()
{
    const double globalCost = getGlobalCost();
    const double flow = netYearlyFlow(globalCost);
    return EconomicFormulas::discountedPayback(flow, globalCost, getTauxActualisationReel());
}

// Nothing spent gives 0 instead of a division by zero. Otherwise a net present value of 2500 for a
// cost of 10000 gives 0.25.
double C_EconomicParameters::getTEC()
{
    const double globalCost = getGlobalCost();
    if (globalCost == 0.0)
        return 0.0;
    return getVAN() / globalCost;
}

// The group is tested first because the yearly production is read straight through the link.
double C_EconomicParameters::getCGA()
{
    if (m_FieldsGroup == nullptr)
        return 0.0;
    const double globalCost = getGlobalCost();
    return EconomicFormulas::levelisedCost(globalCost, 0.01 * m_CoefficientMCO, getAnnuityFactor(),
                                           getPeakPower(), m_FieldsGroup->getYearACProduction());
}

// Adds the yearly operation share to the annuity on the same cost: a coefficient of 2 and an
// annuity factor of 0.08 make 0.10, so a cost of 10000 comes to 1000 a year.
double C_EconomicParameters::getAnnualCost()
{
    const double globalCost = getGlobalCost();
    return (0.01 * m_CoefficientMCO + getAnnuityFactor()) * globalCost;
}
