#include "BenchSupport.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "model/solar/C_MeteoStation.h"

#include <cstdlib>

namespace BenchSupport
{
void prepareLanguage()
{
    static bool done = false;
    if (done)
        return;
    ::setenv("HOME", "/tmp/orventa-bench-home", 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    if (!I_StringsLocalizer::isClassInitialized())
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    C_OrventaPreferences::setLanguage("English");
    done = true;
}

void fillStationFromClimate(C_MeteoStation& station, unsigned int code, bool southern)
{
    station.setClimate(code);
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
} // namespace BenchSupport
