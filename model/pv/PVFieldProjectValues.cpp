/*
 * Gathers a project's settings into a plain structure for the production run and turns its ageing
 * and loss settings into one multiplying factor.
 */
#include "model/pv/PVFieldProjectValues.h"

#include "model/pv/C_PVProject.h"

#include <cmath>

// perYearDecrease is a fraction while the three losses are percentages. With 0.01 over 20 years
// and losses of 3, 2 and 0, the factor is 0.99^10 * 0.97 * 0.98, about 0.86.
double computePerformanceFactor(const double& perYearDecrease, const PVFieldProjectValues& project)
{
    return std::pow(1.0 - perYearDecrease, project.dureeAmortissment / 2.0) *
           (1.0 - 0.01 * project.meteoUncertainty) * (1.0 - 0.01 * project.modulesDirt) *
           (1.0 - 0.01 * project.caracteristicsSpreading);
}

PVFieldProjectValues readPVFieldProjectValues(const C_PVProject& project)
{
    PVFieldProjectValues values;
    values.typeId = project.getTypeId();
    values.outputCurrentType = project.getOutputCurrentType();
    values.meteoUncertainty = project.getMeteoUncertainty();
    values.modulesDirt = project.getModulesDirt();
    values.caracteristicsSpreading = project.getCaracteristicsSpreading();
    values.dureeAmortissment = project.getEconomicParameters().getDureeAmortissment();
    const std::vector<double>& wind = project.getMeteoStation().getWindSpeedData();
    // Bounded on both sides: a short list is not read past its end, and entries after the twelfth
    // are ignored.
    for (std::size_t m = 0; m < 12 && m < wind.size(); ++m)
        values.windSpeeds[m] = wind[m];
    return values;
}
