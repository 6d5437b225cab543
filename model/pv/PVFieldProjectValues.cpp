#include "model/pv/PVFieldProjectValues.h"

#include <cmath>

double computePerformanceFactor(const double& perYearDecrease, const PVFieldProjectValues& project)
{
    return std::pow(1.0 - perYearDecrease, project.dureeAmortissment / 2.0) *
           (1.0 - 0.01 * project.meteoUncertainty) * (1.0 - 0.01 * project.modulesDirt) *
           (1.0 - 0.01 * project.caracteristicsSpreading);
}
