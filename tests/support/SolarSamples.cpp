/*
 * Copies the eight monthly series of a climate into a station, handing the same hemisphere flag to
 * each setter so that the series stay in step with one another.
 */
#include "SolarSamples.h"

#include "model/solar/C_MeteoStation.h"

namespace TestSupport
{
void fillStationFromClimate(C_MeteoStation& station, unsigned int code, bool southern)
{
    station.setClimate(code);
    // Fetched only after setClimate(), so that the series read below belong to the code just
    // given.
    const C_Climate& c = station.getClimate();
    station.setAirTemperatureData(c.getAirTemperatureData(), southern);
    station.setGlobalInsolationData(c.getGlobalInsolationData(), southern);
    station.setDirectRadiationData(c.getDirectRadiationData(), southern);
    station.setDiffuseRadiationData(c.getDiffuseRadiationData(), southern);
    station.setSolarFractionData(c.getSolarFractionData(), southern);
    station.setLinkTroubleData(c.getLinkTroubleData(), southern);
    station.setWindSpeedData(c.getWindSpeedData(), southern);
    station.setRainData(c.getRainData(), southern);
}
} // namespace TestSupport
