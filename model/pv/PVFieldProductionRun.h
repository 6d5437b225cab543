#pragma once
// The month x hour production run of a PV field over a typical year, on plane
// tables already set to the field's plane:
//  - irradiance on the plane: beam weighted by the incidence-angle modifier
//    IAM = 1 - b0 (1 / cos i - 1), b0 = 0.05 (ASHRAE model, Souka and Safwat
//    1966), plus the diffuse; the site's tracking tables for tracking planes;
//  - cell temperature from the heat balance of the module, U (Tc - Ta) =
//    alpha G (1 - eta) with a wind-dependent loss coefficient U = U0 + 4 w
//    calibrated on the module's NOCT (Duffie and Beckman, 2013, eq. 23.3.3),
//    corrected for the tilt of the plane the cells lie in: the field's own
//    for a fixed plane, the one the tracker sets each hour for a tracking plane;
//  - module power at STC corrected by the power temperature coefficient;
//  - the field's performance factor and the inverter's conversion efficiency,
//    the delivered power never below zero.
// A field whose equipment does not give a value the run reads (the list of
// NeededValues::ofProduction) is not computed: every result stays at nothing.
// Every division that the data can leave open is guarded, so that no value
// that is not a number reaches the results; only the storage figures of a
// stand-alone field whose battery does not give its charge efficiency (none
// chosen yet) are not computed (NaN), rather than weighted by the -1 of a
// value not given.

#include "catalogue/ValueRanges.h"
#include "model/pv/C_PVField.h"
#include "model/pv/NeededValues.h"
#include "model/pv/ProjectTypeRules.h"
#include "model/solar/SeasonPairing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVFieldProductionDetail
{
// Days of each month; February has 28.
constexpr int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Irradiance on a fixed plane, W/m2: the beam weighted by the incidence-angle
// modifier, plus the diffuse. A modifier below 0 (incidence above about 87.3
// degrees) or undefined leaves the diffuse alone.
inline double fixedPlaneIrradiance(double cosIncidence, double direct, double diffuse)
{
    const double iam = 1.0 - 0.05 * (1.0 / cosIncidence - 1.0);
    if (!(iam >= 0.0))
        return diffuse;
    return iam * direct + diffuse;
}

// Loss coefficient of the module in still air, W/m2/K: U0 = 800 (1 - eta) /
// (Tn - 20) - 4 at the NOCT conditions (800 W/m2, 20 degrees Celsius), with
// the NOCT corrected for the plane's tilt, Tn = 34 + (NOCT - 34) sqrt(2) cos(tilt)
// (equal to the NOCT at 45 degrees).
inline double stillAirLossCoefficient(double eta, double noct, double cosTilt)
{
    const double tn = 34.0 + (noct - 34.0) * std::sqrt(2.0) * cosTilt;
    return 800.0 * (1.0 - eta) / (tn - 20.0) - 4.0;
}

// The battery's charge efficiency, a fraction; not computed (NaN) while the
// battery does not give it (-1, a battery not chosen yet).
inline double chargeEfficiency(const C_Battery& battery)
{
    const double efficiency = battery.getFaradicEfficiency();
    return ValueRanges::isGiven(efficiency) ? efficiency : std::numeric_limits<double>::quiet_NaN();
}

// Conversion efficiency of one inverter at its share of the DC power, kW; an
// efficiency that is not a finite number (an inverter of no nominal power)
// delivers nothing.
inline double inverterEfficiency(const C_Inverter& inverter, double inputPower)
{
    const double efficiency = inverter.getConversionEfficiency(inputPower);
    return std::isfinite(efficiency) ? efficiency : 0.0;
}

// Power the field's inverters deliver from its DC power, kW. Under the no-load
// loss (at dawn and dusk) the loss balance has a negative root: an inverter
// then delivers nothing, it never draws power back from the grid.
inline double deliveredPower(const C_Inverter& inverter, double dcPower, double inverters)
{
    return std::max(0.0, inverterEfficiency(inverter, dcPower / inverters) * dcPower);
}
} // namespace PVFieldProductionDetail

template <class PlaneTables>
void C_PVField::runProduction(const PlaneTables& tables, const PVFieldProjectValues& project)
{
    using PVFieldProductionDetail::MONTH_DAYS;
    // The field's inverters deliver its power with AC output.
    const bool throughInverter =
        ProjectTypeRules::usesInverters(project.outputCurrentType) && m_InvertersCount != 0;
    // Equipment that does not give a value the run reads makes nothing to
    // compute: its -1 would be taken as a power, an area or a coefficient.
    if (NeededValues::firstMissing(*this, NeededValues::ofProduction(throughInverter)) != nullptr)
    {
        clearResults();
        return;
    }
    m_YearDCProduction = 0.0;
    m_YearACProduction = 0.0;
    m_YearPlaneIrradiation = 0.0;

    // STC efficiency, of a module that gives its power and its area.
    const double eta = m_PVModule.computeSTCEfficiency();
    // The NOCT efficiency at most what an NOCT power equal to the STC power
    // gives (1000 / 800 of the STC efficiency), so that a module whose NOCT
    // power passes its STC power while it is being typed never cools its
    // cells below the model's.
    const double etaN = std::min(m_PVModule.getNOCTEfficiency(), eta * 1000.0 / 800.0);
    const double vent = (1.0 - 0.55) * m_ModulesBackfaceVentilationCoefficient + 0.55;
    const double noct = m_PVModule.getT_uc();
    const double fixedU0 = PVFieldProductionDetail::stillAirLossCoefficient(eta, noct, std::cos(m_Inclinaison));
    const double pSTC = m_PVModule.getP_STC();
    const double k = m_PVModule.getTemperatureCoefficient();
    const double np = m_ParallelModulesCount;
    const double ns = m_SerialModulesCount;
    const double pf = computePerformanceFactor(m_PerYearModulePerformanceDecreaseCoefficient, project);
    const double inverters = m_InvertersCount;
    const bool storage = ProjectTypeRules::hasStorage(project.typeId);
    const double storageWeight =
        ProjectTypeRules::isStandAlone(project.typeId) ? PVFieldProductionDetail::chargeEfficiency(m_Battery) : 1.0;
    const bool tracking = m_TrackingType >= 1 && m_TrackingType <= 4;

    for (int m = 0; m < 12; ++m)
    {
        double sumG = 0.0, sumDC = 0.0, sumAC = 0.0, sumStorage = 0.0;
        for (int h = 0; h < 24; ++h)
        {
            const double g = tracking ? tables.getTrackerPlaneIrradiation(m_TrackingType, m, h)
                                      : PVFieldProductionDetail::fixedPlaneIrradiance(
                                            tables.getCosIncidenceAngle(m, h), tables.getPlaneDirectIrradiation(m, h),
                                            tables.getPlaneDiffuseIrradiation(m, h));
            m_PlaneIrradiance[m][h] = g;

            // A tracker sets the plane's tilt, and with it the cells' cooling.
            const double u0 = tracking ? PVFieldProductionDetail::stillAirLossCoefficient(
                                             eta, noct, tables.getTrackerCosTilt(m_TrackingType, m, h))
                                       : fixedU0;
            const double heatLoss = (4.0 * project.windSpeeds[m] + u0) * vent;

            // A heating term that the loss coefficient cannot form (no loss,
            // or an infinite one) leaves the cells at the air temperature.
            double heating = (1.0 - eta) * g * (1.0 - etaN) / heatLoss;
            if (!std::isfinite(heating))
                heating = 0.0;
            const double tc = tables.getAirTemperature(h, m) + heating;
            m_CellTemperature[m][h] = tc;

            const double pm = pSTC * g * 0.001 * (1.0 + 0.01 * k * (tc - 25.0));
            m_ModuleDCPower[m][h] = pm;

            const double pdc = np * pm * ns * 0.001 * pf;
            m_HourDCPower[m][h] = pdc;

            const double pac = throughInverter ? PVFieldProductionDetail::deliveredPower(m_Inverter, pdc, inverters) : pdc;
            m_HourACPower[m][h] = pac;

            if (storage)
                m_HourStoragePower[m][h] = pac * storageWeight;

            sumG += g;
            sumDC += pdc;
            sumAC += pac;
            sumStorage += m_HourStoragePower[m][h];
        }
        const double days = MONTH_DAYS[m];
        m_MonthPlaneIrradiation[m] = sumG * 0.001 * days;
        m_MonthDCProduction[m] = sumDC * days;
        m_MonthACProduction[m] = sumAC * days;
        m_MonthStorageProduction[m] = sumStorage * days;
        m_YearPlaneIrradiation += m_MonthPlaneIrradiation[m];
        m_YearDCProduction += m_MonthDCProduction[m];
        m_YearACProduction += m_MonthACProduction[m];
    }

    // The six months around the site's own winter solstice.
    m_WinterStorageProduction = 0.0;
    for (int m = 0; m < 12; ++m)
        if (SeasonPairing::isWinterMonth(project.siteLatitude, m))
            m_WinterStorageProduction += m_MonthStorageProduction[m];

    const double peak = getPeakPower();
    if (peak == 0.0 || m_YearPlaneIrradiation == 0.0)
        m_SystemKCoefficient = 0.0;
    else
        m_SystemKCoefficient = m_YearACProduction / (peak * 0.001) / m_YearPlaneIrradiation;
}
