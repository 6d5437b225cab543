/*
 * Divides the Sun's semidiameter at unit distance by Delta, so halving Delta doubles it.
 */
#include "platform/astro/CAADiameters.h"

double CAADiameters::SunSemidiameterA(double Delta)
{
    return 959.63 / Delta;
}
