#include "screens/results/widgets/C_StationSeasonsNotice.h"

#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/SeasonPairing.h"

#include <boost/format.hpp>

C_StationSeasonsNotice::C_StationSeasonsNotice(int x, int y, int w, int h)
    : I_StringsLocalizer("StationSeasonsNotice.xml"), Widget<Fl_Box>(x, y, w, h)
{
    box(FL_DOWN_BOX);
    color(FL_RED);
    labelcolor(FL_WHITE);
    labelsize(12);
    align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    hide();
}

void C_StationSeasonsNotice::setLabels() { setLabel(words(m_SiteName, m_StationName)); }

std::string C_StationSeasonsNotice::words(const std::string& siteName, const std::string& stationName) const
{
    boost::format text(getString("LABEL_STATION_ACROSS_EQUATOR"));
    text.exceptions(boost::io::no_error_bits);
    return (text % siteName % stationName).str();
}

bool C_StationSeasonsNotice::showFor(const C_PVSite& site, const C_MeteoStation& station)
{
    const bool fits = SeasonPairing::stationMonthsFitSite(site, station);
    activateHeld(fits);
    if (fits)
    {
        hide();
        return true;
    }
    m_SiteName = site.getName();
    m_StationName = station.getName();
    setLabels();
    show();
    return false;
}

bool C_StationSeasonsNotice::showFor(const C_PVSite& site)
{
    if (const C_MeteoStation* station = site.getMeteoStation())
        return showFor(site, *station);
    activateHeld(true);
    hide();
    return true;
}

void C_StationSeasonsNotice::activateHeld(bool active)
{
    for (Fl_Widget* widget : m_Held)
        if (active)
            widget->activate();
        else
            widget->deactivate();
}
