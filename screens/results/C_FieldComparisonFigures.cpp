/*
 * Derives one field's comparison figures once, at construction. The field constructor reads the
 * monthly values and the irradiation and hands them to the vector constructor, which sums the year
 * and forms the coefficients.
 */
#include "screens/results/C_FieldComparisonFigures.h"

#include "model/pv/C_PVField.h"

#include <cmath>
#include <limits>

namespace
{
const int MONTHS = 12;

double coefficient(double yearSpecificProduction, double planeIrradiation)
{
    // Written as a negation so that a NaN irradiation is caught along with zero and negative ones.
    // 1000 kWh/kWp on 1250 kWh/m2 gives 80.
    if (!(planeIrradiation > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return 100.0 * yearSpecificProduction / planeIrradiation;
}

// Each month's production per kWp; none for a field without peak power,
// whose production is divided by nothing.
std::vector<double> monthly(const C_PVField& field, double (C_PVField::*specific)(int) const)
{
    // Without peak power the twelve NaN values stay, and carry through the yearly sums into the
    // coefficients.
    std::vector<double> values(MONTHS, std::numeric_limits<double>::quiet_NaN());
    if (field.getPeakPower() > 0.0)
        for (int m = 0; m < MONTHS; ++m)
            values[m] = (field.*specific)(m);
    return values;
}
} // namespace

C_FieldComparisonFigures::C_FieldComparisonFigures(const C_PVField& field)
    : C_FieldComparisonFigures(monthly(field, &C_PVField::getMonthACSpecificProduction),
                               monthly(field, &C_PVField::getMonthDCSpecificProduction),
                               field.getYearPlaneIrradiation())
{
}

C_FieldComparisonFigures::C_FieldComparisonFigures(const std::vector<double>& ac,
                                                   const std::vector<double>& dc,
                                                   double planeIrradiation)
    : m_AC(ac)
    , m_DC(dc)
    , m_YearAC(0.0)
    , m_YearDC(0.0)
{
    // Guarantees indices 0 to 11 for the loop below: shorter input is padded with zeros, longer
    // input is cut.
    m_AC.resize(MONTHS, 0.0);
    m_DC.resize(MONTHS, 0.0);
    for (int m = 0; m < MONTHS; ++m)
    {
        m_YearAC += m_AC[m];
        m_YearDC += m_DC[m];
    }
    m_ACCoefficient = coefficient(m_YearAC, planeIrradiation);
    m_DCCoefficient = coefficient(m_YearDC, planeIrradiation);
}
