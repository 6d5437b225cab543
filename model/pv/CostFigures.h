#pragma once
// The economics' figures that the economics editor, the results page and the
// report show, each one the program can stand behind. The model sums an
// equipment's unit cost as it is stored; a unit cost that is not given (-1,
// the catalogue's "not given": a catalogue object imported without a price)
// is no price, so the cost of that equipment has no value, nor has any figure
// made from it: the balance of system, the totals, the investment, the
// discount rates the loan weighs by the investment, the global cost and every
// indicator built on it. Equipment a project does not count (none of it in
// its fields, or of a kind its type leaves out) needs no price. The
// replacements of the global cost need the life times of the equipment
// replaced and of the modules; the modules cost, the automatic cost items
// and the costs per watt need the peak power, which a field whose module
// gives no power leaves unknown.
//
// An item the designer typed (its Auto box unticked) is the designer's figure
// and needs no price. A figure that has no value is not a number, which the
// value outputs, the value fields and the report show as an empty text; a
// figure that has a value is the model's own. The model's stored values and
// its getters' answers stay as they are, for the callers and the files that
// rely on them.

#include <string>
#include <vector>

#include "model/pv/NeededValues.h"

class C_EconomicParameters;

struct C_CostFigures
{
    // Money, in the order of the rows of the editor's costs page.
    double m_ModulesCost;
    double m_InvertersCost;
    double m_CablesCost;
    double m_ElectricBoxCost;
    double m_ElectricProtectionsCost;
    double m_StructureCost;
    double m_HVConverterCost;
    double m_RegulatorsCost;
    double m_BatteriesCost;
    double m_InstallationCost;
    double m_OtherCosts;
    double m_BOSCost;
    double m_TotalCost;
    double m_TotalTTC;
    double m_TotalInvestment;
    // Investment plus the discounted replacements (money).
    double m_GlobalCost;
    // Fractions per year.
    double m_CompositeDiscountRate;
    double m_RealDiscountRate;
    // Each row's cost per watt of peak power, in the rows' order: none without
    // a peak power, nor for a row that has no cost.
    std::vector<double> m_PerPeakWatt;
};

// Why economic figures are empty, which a line names: a value the economics
// read that the project's equipment does not give. The costs made of it are
// empty, and so are the economic results.
struct C_MissingCost
{
    // The kinds of equipment of a project, whose prices the costs read: those
    // of its fields, and its HV converter.
    enum class Equipment
    {
        MODULE,
        INVERTER,
        BATTERY,
        REGULATOR,
        HV_CONVERTER
    };
    enum class Reason
    {
        // The price of an equipment the project counts.
        PRICE,
        // The module's STC power: the peak power, which the modules' cost,
        // the costs computed from it and the costs per watt need.
        PEAK_POWER,
        // A value a field's regulator count reads: the count and every cost
        // made from it.
        REGULATORS_COUNT,
        // The life time of an equipment replaced during the modules' life
        // (or of the modules themselves): the global cost and the economic
        // indicators built on it.
        LIFE_TIME
    };
    Reason m_Reason = Reason::PRICE;
    // The equipment without the value.
    Equipment m_Equipment = Equipment::MODULE;
    // The equipment's name.
    std::string m_Name;
    // The value missing (one of NeededValues' values, which live as long as
    // the program); null for a price.
    const C_NeededValue* m_Value = nullptr;
    // The field whose regulator count is not made; empty for the other
    // reasons, which name the equipment whatever the fields that hold it.
    std::string m_FieldName;

    // Whether the totals and the investment are empty for it: every reason
    // but a life time, which empties the global cost and the indicators
    // only.
    bool emptiesTotals() const;
    bool operator==(const C_MissingCost& other) const;
};

namespace CostFigures
{
// The label file of the lines that name a cost missing.
extern const char* const LABELS_FILE;

// The figures of the economics as computed now (the model refreshes its
// automatic items and the fields' regulator counts, as every read does).
// Economics that no fields group holds are costed by the model as those of a
// project of no field.
C_CostFigures of(C_EconomicParameters& economics);
// Every reason why a figure of the economics is empty, each once: first
// those that empty the totals, the fields in order, of each its module's
// power at STC, the price of its module, inverter and battery, then its
// regulator count not made or its regulator's price (those the project
// counts), then the HV converter's price; then the life times missing, the
// fields in order, of each its module's, inverter's and battery's. Empty when
// every figure can be made.
std::vector<C_MissingCost> missingCosts(C_EconomicParameters& economics);
// Those of them that empty the totals (C_MissingCost::emptiesTotals).
std::vector<C_MissingCost> missingTotalCosts(C_EconomicParameters& economics);
// The line that names one, in the current language.
std::string missingCostLine(const C_MissingCost& missing);
// The lines of all, one a line, in order; empty for none.
std::string missingCostLines(const std::vector<C_MissingCost>& missing);
} // namespace CostFigures
