/*
 * Checks the economic parameters on their own, with no project around them: default values,
 * equality, the split of a month's hours between two tariffs, and the cost items that can be
 * computed automatically. Each test builds its own objects and shares no state. Months count from
 * 0, and a tariff is held as one rate per hour of the day.
 */
#include "model/pv/C_EconomicParameters.h"

#include <gtest/gtest.h>

TEST(C_EconomicParameters, Defaults)
{
    C_EconomicParameters parameters;
    EXPECT_EQ("", parameters.getName());
    EXPECT_EQ("", parameters.getComment());
    EXPECT_EQ(std::vector<unsigned int>(24, 0u), parameters.getHourACPriceRate());
    EXPECT_EQ(20.0, parameters.getDureeAmortissment());
    EXPECT_EQ(10.0, parameters.getDureeRemoursement());
    // Apart from the two durations above, the numeric settings start at 0.
    for (double value : {parameters.getTauxInflation(), parameters.getTauxActualisation(),
                         parameters.getCoefficientMCO(), parameters.getTauxInterets(), parameters.getAideRegion(),
                         parameters.getAideDepartement(), parameters.getAideADEME(), parameters.getAideUE(),
                         parameters.getTauxTVA(), parameters.getPrixAchatAC(), parameters.getPrixAchatACHC(),
                         parameters.getPrixAchatDC(), parameters.getPrixVenteAC(), parameters.getPrixVenteDC(),
                         parameters.getOtherCosts(), parameters.getMontantEmprunt(), parameters.getCablesCost(),
                         parameters.getElectricBoxCost(), parameters.getElectricProtectionsCost(),
                         parameters.getStructureCost(), parameters.getInstallationCost()})
        EXPECT_EQ(0.0, value);
    for (bool flag : {parameters.getOverProductionSelling(), parameters.getCablesCostIsAuto(),
                      parameters.getElectricBoxCostIsAuto(), parameters.getElectricProtectionsCostIsAuto(),
                      parameters.getStructureCostIsAuto(), parameters.getInstallationCostIsAuto()})
        EXPECT_FALSE(flag);
    EXPECT_EQ(0.0, parameters.getPeakPower());
}

TEST(C_EconomicParameters, EqualityIgnoresTheFieldsGroupLink)
{
    C_EconomicParameters a;
    a.setTauxTVA(19.6);
    C_EconomicParameters b(a);
    b.setFieldsGroup(reinterpret_cast<C_PVFieldsGroup*>(&a));
    // b differs from a only by its link to a fields group, which is not part of the compared
    // value.
    EXPECT_TRUE(a == b);
    b.setHourPriceRate(3, C_EconomicParameters::OFF_PEAK_RATE);
    EXPECT_FALSE(a == b);
    C_EconomicParameters c(a);
    c.setStructureCostIsAuto(true);
    EXPECT_FALSE(a == c);
    C_EconomicParameters d(a);
    d.setHourACPriceRate(std::vector<unsigned int>(23, 0u));
    // The 23 rates are the same zeros as in a, so the length of the list alone makes the two
    // unequal.
    EXPECT_FALSE(a == d);
}

TEST(C_EconomicParameters, MonthTariffHours)
{
    C_EconomicParameters parameters;
    for (int hour : {22, 23, 0, 1, 2, 3, 4, 5})
        parameters.setHourPriceRate(hour, C_EconomicParameters::OFF_PEAK_RATE);
    // Month 1 is February with 28 days: 8 off-peak hours x 28 = 224, and the other 16 x 28 = 448.
    EXPECT_EQ(224.0, parameters.getMonthOffPeakHours(1));
    EXPECT_EQ(448.0, parameters.getMonthFullRateHours(1));
    EXPECT_EQ(8.0 * 31.0, parameters.getMonthOffPeakHours(11));

    parameters.setHourACPriceRate(std::vector<unsigned int>());
    // With no hourly rates at all, the whole day counts as full rate: 24 hours x 30 days of April.
    EXPECT_EQ(0.0, parameters.getMonthOffPeakHours(3));
    EXPECT_EQ(24.0 * 30.0, parameters.getMonthFullRateHours(3));
}

TEST(C_EconomicParameters, AutomaticItemsWithoutFieldsGroupAreZero)
{
    C_EconomicParameters parameters;
    parameters.setCablesCost(450.0);
    parameters.setStructureCost(600.0);
    parameters.setCablesCostIsAuto(true);
    EXPECT_EQ(0.0, parameters.computeAutoCablesCost());
    // The automatic flag makes the computed 0 replace the 450 entered by hand, while the structure
    // cost, not flagged, keeps its 600.
    EXPECT_EQ(0.0, parameters.getCablesCost());
    EXPECT_EQ(600.0, parameters.getStructureCost());
}
