/*
 * Decides whether a figure computed by an equipment object may be shown, and replaces it with NONE
 * otherwise. Each function hands figure() the values the result rests on, its divisors and the
 * object's own answer. That answer is computed before the checks run, so they filter it rather
 * than prevent the calculation. The lists must therefore follow what the object's formula uses: an
 * input left out is not checked.
 */
#include "model/pv/EquipmentFigures.h"

#include "catalogue/ValueRanges.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"

#include <cmath>
#include <initializer_list>

namespace EquipmentFigures
{
namespace
{
// The figure `value`, made of the values `madeOf` and divided by each of
// `divisors`: no value (NONE) unless each value it is made of is given,
// no divisor is 0 and the figure is finite.
double figure(std::initializer_list<double> madeOf, std::initializer_list<double> divisors, double value)
{
    for (const double made : madeOf)
        if (!ValueRanges::isGiven(made))
            return NONE;
    // Tested apart from the inputs because 0 can be a given value and still be unable to divide.
    for (const double divisor : divisors)
        if (divisor == 0.0)
            return NONE;
    return finite(value);
}

// An efficiency, a share of the light received: none above the whole (a
// power beyond what the area or the cells receive), which no module gives.
double efficiency(double fraction)
{
    // A NONE coming from figure() fails this comparison too and stays NONE; 1.0 is kept, 1.2 is
    // not.
    return fraction <= 1.0 ? fraction : NONE;
}
} // namespace

double finite(double value)
{
    // Infinities and every NaN come out as the same NONE, so callers have one case to test.
    return std::isfinite(value) ? value : NONE;
}

namespace Module
{
double surface(const C_PVModule& m)
{
    // The sides are checked as well as the surface: two sides of -1 would multiply to a plausible
    // 1 m2.
    return figure({m.getWidth(), m.getHeight(), m.getSurface()}, {}, m.getSurface());
}

double stcEfficiency(const C_PVModule& m)
{
    return efficiency(
        figure({m.getP_STC(), m.getWidth(), m.getHeight(), m.getSurface()}, {m.getSurface()}, m.getSTCEfficiency()));
}

double noctEfficiency(const C_PVModule& m)
{
    return efficiency(figure({m.getP_noct(), m.getWidth(), m.getHeight(), m.getSurface()}, {m.getSurface()},
                             m.getNOCTEfficiency()));
}

double cellsSurfaceRatio(const C_PVModule& m)
{
    // The cast is required because a braced list of doubles refuses a narrowing conversion from an
    // integer variable.
    return figure({static_cast<double>(m.getCellsCount()), m.getCellSurface(), m.getWidth(), m.getHeight(),
                   m.getSurface()},
                  {m.getSurface()}, m.getCellsSurfaceRatio());
}

double cellsSTCEfficiency(const C_PVModule& m)
{
    const double count = m.getCellsCount();
    // One product serves as divisor, so a 0 in either the count or the cell surface gives NONE.
    // With 60 cells of 0.025 m2 and 300 W, the efficiency is 300 / (1000 x 1.5) = 0.2.
    return efficiency(figure({m.getP_STC(), count, m.getCellSurface()}, {count * m.getCellSurface()},
                             m.getCellsSTCEfficiency()));
}

double cellsNOCTEfficiency(const C_PVModule& m)
{
    const double count = m.getCellsCount();
    return efficiency(figure({m.getP_noct(), count, m.getCellSurface()}, {count * m.getCellSurface()},
                             m.getCellsNOCTEfficiency()));
}

double fillFactor(const C_PVModule& m)
{
    return figure({m.getV_pmax(), m.getI_pmax(), m.getV_oc(), m.getI_sc()}, {m.getV_oc() * m.getI_sc()},
                  m.getFillFactor());
}

double referenceFillFactorRatio(const C_PVModule& m)
{
    // Both products must be nonzero: one divides in the fill factor, the other once that factor is
    // itself the divisor. 30 V x 8 A over 40 V x 10 A is 0.6, and 0.84 / 0.6 = 1.4.
    return figure({m.getV_pmax(), m.getI_pmax(), m.getV_oc(), m.getI_sc()},
                  {m.getV_oc() * m.getI_sc(), m.getV_pmax() * m.getI_pmax()}, m.getReferenceFillFactorRatio());
}

double noctMaxPowerVoltage(const C_PVModule& m)
{
    // The current is listed twice on purpose: as an input it must be given, as a divisor it must
    // not be 0.
    return figure({m.getP_noct(), m.getI_P_noct()}, {m.getI_P_noct()}, m.getNOCTMaxPowerVoltage());
}

double costPerWatt(const C_PVModule& m)
{
    return figure({m.getUnitCost(), m.getP_STC()}, {m.getP_STC()}, m.getCostPerWatt());
}

double installedCostPerWatt(const C_PVModule& m)
{
    // The surface and its sides count here because installation is priced per m2: 2 m2 at 50 plus
    // a unit cost of 200, over 300 W, is 1 per W.
    return figure({m.getWidth(), m.getHeight(), m.getSurface(), m.getSurfacicInstallationCost(), m.getUnitCost(),
                   m.getP_STC()},
                  {m.getP_STC()}, m.getInstalledCostPerWatt());
}
} // namespace Module

namespace Inverter
{
double costPerWatt(const C_Inverter& inverter)
{
    return figure({inverter.getUnitCost(), inverter.getNominalPower()}, {inverter.getNominalPower()},
                  inverter.getCostPerWatt());
}

double installationCost(const C_Inverter& inverter)
{
    // With nothing listed as divisor, only a mass that is not given or a result that is not finite
    // yields NONE.
    return figure({inverter.getMass()}, {}, inverter.getInstallationCost());
}
} // namespace Inverter

namespace HVConverter
{
double costPerWatt(const C_HVConverter& converter)
{
    return figure({converter.getUnitCost(), converter.getNominalPower()}, {converter.getNominalPower()},
                  converter.getCostPerWatt());
}
} // namespace HVConverter
} // namespace EquipmentFigures
