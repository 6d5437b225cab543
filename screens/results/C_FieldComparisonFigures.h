#pragma once
// What the two-field comparison window shows of one field: the specific AC
// and DC production of every month (kWh per kWp), their yearly sums, and the
// performance coefficients (the yearly specific production as a percentage of
// the yearly irradiation on the field's plane).

#include <vector>

class C_PVField;

struct C_FieldComparisonFigures
{
    explicit C_FieldComparisonFigures(const C_PVField& field);
    // From the twelve monthly specific productions and the yearly plane irradiation.
    C_FieldComparisonFigures(const std::vector<double>& ac, const std::vector<double>& dc, double planeIrradiation);

    std::vector<double> m_AC; // months 0 to 11
    std::vector<double> m_DC;
    double m_YearAC; // summed in month order
    double m_YearDC;
    // 100 x yearly sum / yearly plane irradiation (kWh/m2). Without plane
    // irradiation (no production computed yet) there is no coefficient: NaN,
    // which the value outputs show as an empty text.
    double m_ACCoefficient;
    double m_DCCoefficient;
};
