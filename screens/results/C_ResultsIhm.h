#pragma once
// The results page of the project screen: five validity lights, the economic
// indicators, the yearly production figures, the monthly production and
// needs chart, and two buttons that open the result windows of the field
// group. The page computes nothing: the project screen pushes every figure
// through the setters after each recompute and hands it the field group.

#include "foundation/I_StringsLocalizer.h"
#include "model/pv/CostFigures.h"
#include "screens/generic/C_NoticeBox.h"
#include "screens/generic/ProgramWidgets.h"

#include <FL/Fl_Box.H>

#include <initializer_list>
#include <string>
#include <vector>

class C_GoNoGoWidget;
class C_ValueOutputWidget;
class C_YearProductionNeedsGraphWidget;
class C_PVFieldsGroupNeedsResultIhm;
class C_PVFieldsGroupResult2Ihm;
class C_PVFieldsGroup;
class C_StationSeasonsNotice;

class C_ResultsIhm : public I_StringsLocalizer,
                     public Widget<Fl_Group>,
                     public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // A 990 x 610 page at (0, 0); its two result windows are built with it,
    // hidden and modal.
    C_ResultsIhm();
    ~C_ResultsIhm() override;

    void setLabels() override;

    // Economic indicators. A payback time of 99999 (no payback) and a rate of
    // return that is not a number (none) show an empty text.
    void setTotalInvestment(const double& value);
    void setDiscountedEnergyCost(const double& value);
    void setNetPresentValue(const double& value);
    void setPaybackTime(const double& value);
    // The costs missing (an equipment's price not given, a regulator count
    // not made), which leave the economic results empty: a line over them
    // names each; hidden for none.
    void setMissingCosts(const std::vector<C_MissingCost>& missing);
    // A fraction, shown as a percentage.
    void setInternalRateOfReturn(const double& value);
    void setCapitalEnrichmentRate(const double& value);

    // Production figures, as the project screen computes them.
    void setYearDCProduction(const double& value);
    void setYearACProduction(const double& value);
    void setYearNeeds(const double& value);
    void setYearDCSpecificProduction(const double& value);
    void setYearACSpecificProduction(const double& value);
    void setSystemKCoefficient(const double& value);
    void setPeakPower(const double& value);
    void setTotalModulesCount(const long long& count);

    // Validity lights: "count / fields count", green when every field passes.
    void setFieldsCount(int count);
    void setInverterInputCurrentValidity(unsigned int count);
    void setInverterInputVoltageValidity(unsigned int count);
    void setInverterPowerRatioValidity(unsigned int count);
    void setInputVoltageValidity(unsigned int count);
    void setNeedsCoverage(bool covered);

    // Twelve monthly values for the chart.
    void setMonthProduction(const std::vector<double>& production);
    void setMonthNeeds(const std::vector<double>& needs);

    // Not owned; handed at once to the hourly production and needs window.
    void setFieldsGroup(C_PVFieldsGroup* group);
    C_PVFieldsGroup* getFieldsGroup() const { return m_FieldsGroup; }

    // Shows only the results that apply to the kind of project of the group.
    void updateVisibleResults();

    // Button commands.
    void openComparisonWindow();
    void openHourlyNeedsWindow();

    // The parts of the page, for its owner and its tests.
    C_GoNoGoWidget& inverterInputCurrentLight() const { return *m_InverterInputCurrentLight; }
    C_GoNoGoWidget& inverterInputVoltageLight() const { return *m_InverterInputVoltageLight; }
    C_GoNoGoWidget& inverterPowerRatioLight() const { return *m_InverterPowerRatioLight; }
    C_GoNoGoWidget& inputVoltageLight() const { return *m_InputVoltageLight; }
    C_GoNoGoWidget& needsCoverageLight() const { return *m_NeedsCoverageLight; }
    C_ValueOutputWidget& totalInvestmentOutput() const { return *m_TotalInvestment; }
    C_ValueOutputWidget& discountedEnergyCostOutput() const { return *m_DiscountedEnergyCost; }
    C_ValueOutputWidget& netPresentValueOutput() const { return *m_NetPresentValue; }
    C_ValueOutputWidget& paybackTimeOutput() const { return *m_PaybackTime; }
    C_ValueOutputWidget& internalRateOfReturnOutput() const { return *m_InternalRateOfReturn; }
    C_ValueOutputWidget& capitalEnrichmentRateOutput() const { return *m_CapitalEnrichmentRate; }
    C_ValueOutputWidget& yearDCProductionOutput() const { return *m_YearDCProduction; }
    C_ValueOutputWidget& yearACProductionOutput() const { return *m_YearACProduction; }
    C_ValueOutputWidget& yearNeedsOutput() const { return *m_YearNeeds; }
    C_ValueOutputWidget& yearDCSpecificProductionOutput() const { return *m_YearDCSpecificProduction; }
    C_ValueOutputWidget& yearACSpecificProductionOutput() const { return *m_YearACSpecificProduction; }
    C_ValueOutputWidget& systemKCoefficientOutput() const { return *m_SystemKCoefficient; }
    C_ValueOutputWidget& peakPowerOutput() const { return *m_PeakPower; }
    C_ValueOutputWidget& totalModulesCountOutput() const { return *m_TotalModulesCount; }
    C_ValueOutputWidget& totalBatteriesCountOutput() const { return *m_TotalBatteriesCount; }
    C_YearProductionNeedsGraphWidget& yearChart() const { return *m_YearChart; }
    Widget<Fl_Button>& comparisonButton() const { return *m_ComparisonButton; }
    Widget<Fl_Button>& hourlyNeedsButton() const { return *m_HourlyNeedsButton; }
    C_PVFieldsGroupNeedsResultIhm& hourlyNeedsWindow() const { return *m_HourlyNeedsWindow; }
    C_PVFieldsGroupResult2Ihm& comparisonWindow() const { return *m_ComparisonWindow; }
    // Over the chart: why the page holds its production figures, when it does.
    C_StationSeasonsNotice& stationSeasonsNotice() const { return *m_StationSeasonsNotice; }
    // Over the economic results, which are empty while it is shown: the costs missing.
    C_NoticeBox& missingCostsNotice() const { return *m_MissingCostsNotice; }

private:
    C_ValueOutputWidget* output(int x, int y, int decimals);
    // Where an output of a column goes, and its number of decimals.
    struct OutputRow
    {
        C_ValueOutputWidget** widget;
        int decimals;
    };
    // The outputs from (x, y) downward, one every 30 pixels, in order.
    void outputColumn(int x, int y, std::initializer_list<OutputRow> rows);
    Widget<Fl_Group>* frame(int x, int y, int w, int h);
    Widget<Fl_Button>* button(int x, int y);
    void setValidity(C_GoNoGoWidget& light, unsigned int count);

    C_PVFieldsGroup* m_FieldsGroup;

    Widget<Fl_Group>* m_ValidityBox;
    C_GoNoGoWidget* m_InverterInputCurrentLight;
    C_GoNoGoWidget* m_InverterInputVoltageLight;
    C_GoNoGoWidget* m_InverterPowerRatioLight;
    C_GoNoGoWidget* m_InputVoltageLight;
    C_GoNoGoWidget* m_NeedsCoverageLight;

    Widget<Fl_Group>* m_EconomicBox;
    C_ValueOutputWidget* m_TotalInvestment;
    C_ValueOutputWidget* m_DiscountedEnergyCost;
    C_ValueOutputWidget* m_NetPresentValue;
    C_ValueOutputWidget* m_PaybackTime;
    C_ValueOutputWidget* m_InternalRateOfReturn;
    C_ValueOutputWidget* m_CapitalEnrichmentRate;

    Widget<Fl_Group>* m_ProductionBox;
    C_ValueOutputWidget* m_YearDCProduction;
    C_ValueOutputWidget* m_YearACProduction;
    C_ValueOutputWidget* m_YearNeeds;
    C_ValueOutputWidget* m_YearDCSpecificProduction;
    C_ValueOutputWidget* m_YearACSpecificProduction;
    C_ValueOutputWidget* m_SystemKCoefficient;
    C_ValueOutputWidget* m_PeakPower;
    C_ValueOutputWidget* m_TotalModulesCount;
    C_ValueOutputWidget* m_TotalBatteriesCount;

    C_PVFieldsGroupNeedsResultIhm* m_HourlyNeedsWindow;
    Widget<Fl_Button>* m_HourlyNeedsButton;
    C_StationSeasonsNotice* m_StationSeasonsNotice;
    C_NoticeBox* m_MissingCostsNotice;
    // What the notice names, kept for a change of language.
    std::vector<C_MissingCost> m_MissingCosts;
    C_PVFieldsGroupResult2Ihm* m_ComparisonWindow;
    Widget<Fl_Button>* m_ComparisonButton;
    C_YearProductionNeedsGraphWidget* m_YearChart;

    unsigned int m_FieldsCount;
    // Whether the project sells its production (the indicators of the sales shown).
    bool m_SellsEnergy;
    // Shows the indicators that apply: none below the investment while a
    // cost is missing, those of the sales only for a project that sells.
    void showIndicatorRows();
};
