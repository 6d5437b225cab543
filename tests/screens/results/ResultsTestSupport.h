#pragma once
// What the tests of the results page and the result windows share: the
// default Earth model the sample project needs, the text a value output shows
// for a value (written here from the output rule on its own: a leading blank,
// the sign, integer digits grouped by three, decimals cut, never rounded), and
// the push of a computed project's results into the page, as the project
// screen does after each recompute.

#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "screens/results/C_ResultsIhm.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

#include <FL/Fl_Widget.H>

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <string>

namespace ResultsTest
{
inline void keepDefaultEarth()
{
    TestSupport::programEarth(); // the default Earth model, as start-up makes it
}

// The shown text of a finite value: printed with six more decimals than
// shown, then cut.
inline std::string shownText(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 6, std::fabs(value));
    std::string digits(buffer);
    const std::string::size_type point = digits.find('.');
    std::string integer = digits.substr(0, point);
    const std::string fraction = digits.substr(point + 1, decimals);
    std::string grouped;
    for (std::string::size_type i = 0; i < integer.size(); ++i)
    {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += integer[i];
    }
    const bool negative = value < 0.0 && (std::stod(integer) > 0.0 || std::stod("0." + fraction + "0") > 0.0);
    return std::string(" ") + (negative ? "-" : "") + grouped + (decimals > 0 ? "." + fraction : "");
}

// Where a widget stands and how large it is.
struct Place
{
    const Fl_Widget& widget;
    int x, y, w, h;
};

inline void expectPlaces(std::initializer_list<Place> places)
{
    for (const Place& p : places)
    {
        EXPECT_EQ(p.x, p.widget.x()) << p.x << "," << p.y;
        EXPECT_EQ(p.y, p.widget.y()) << p.x << "," << p.y;
        EXPECT_EQ(p.w, p.widget.w()) << p.x << "," << p.y;
        EXPECT_EQ(p.h, p.widget.h()) << p.x << "," << p.y;
    }
}

// The project screen's push after a recompute.
inline void pushResults(C_ResultsIhm& page, C_PVProject& project)
{
    C_PVFieldsGroup& group = project.getPVFields();
    C_EconomicParameters& economics = project.getEconomicParameters();
    C_PowerNeedsScenario& needs = project.getPowerNeedsScenario();
    page.setFieldsGroup(&group);
    page.setMonthNeeds(needs.getMonthNeeds());
    page.updateVisibleResults();

    page.setTotalInvestment(economics.getTotalInvestment());
    page.setDiscountedEnergyCost(economics.getCGA());
    page.setNetPresentValue(economics.getVAN());
    page.setPaybackTime(economics.getTRA());
    page.setInternalRateOfReturn(economics.getTRI());
    page.setCapitalEnrichmentRate(economics.getTEC());
    const double peakPower = group.getPeakPower();
    page.setYearDCProduction(group.getYearDCProduction());
    page.setYearACProduction(group.getYearACProduction());
    page.setYearNeeds(needs.getYearNeeds());
    page.setYearDCSpecificProduction(group.getYearDCProduction() * 1000.0 / peakPower);
    page.setYearACSpecificProduction(group.getYearACProduction() * 1000.0 / peakPower);
    page.setSystemKCoefficient(group.getSystemKCoefficient() * 100.0);
    page.setPeakPower(peakPower * 0.001);
    page.setTotalModulesCount(group.getModulesCount());
    page.setNeedsCoverage(needs.getYearNeeds() <= group.getYearACProduction());
    page.setFieldsCount(static_cast<int>(group.getFieldsCount()));
    page.setInverterInputCurrentValidity(group.getInverterCurrentValidFieldsCount());
    page.setInverterInputVoltageValidity(group.getInverterVoltageValidFieldsCount());
    page.setInverterPowerRatioValidity(group.getValidPowerRatioFieldsCount());
    page.setInputVoltageValidity(group.getInputVoltageValidFieldsCount());
    page.setMonthProduction(group.getMonthACProductions());
    page.setMonthNeeds(needs.getMonthNeeds());
}
} // namespace ResultsTest
