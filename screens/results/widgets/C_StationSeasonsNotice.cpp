#include "screens/results/widgets/C_StationSeasonsNotice.h"

#include "screens/results/SiteSolarResource.h"
#include "model/pv/C_PVProject.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/SeasonPairing.h"

#include <boost/format.hpp>

const char* const C_StationSeasonsNotice::LABELS_FILE = "StationSeasonsNotice.xml";

C_StationSeasonsNotice::C_StationSeasonsNotice(int x, int y, int w, int h)
    : I_StringsLocalizer(LABELS_FILE), C_NoticeBox(x, y, w, h)
{
}

void C_StationSeasonsNotice::setLabels()
{
    if (m_FieldNotice.m_Kind == FieldNotices::C_Notice::Kind::NONE)
        setLabel(words(m_SiteName, m_StationName));
    else
        setLabel(FieldNotices::words(*this, m_FieldNotice));
}

std::string C_StationSeasonsNotice::words(const std::string& siteName, const std::string& stationName) const
{
    boost::format text(getString("LABEL_STATION_ACROSS_EQUATOR"));
    text.exceptions(boost::io::no_error_bits);
    return (text % siteName % stationName).str();
}

const FieldNotices::C_Notice& C_StationSeasonsNotice::fieldNotice() const
{
    static const FieldNotices::C_Notice NONE;
    return visible() ? m_FieldNotice : NONE;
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
    showSeasons(site.getName(), station.getName());
    return false;
}

bool C_StationSeasonsNotice::showFor(const C_PVProject& project)
{
    if (!showFor(project.getPVSite(), project.getMeteoStation()))
        return false;
    const FieldNotices::C_Notice notice = FieldNotices::of(project.getPVFields());
    if (notice.m_Kind == FieldNotices::C_Notice::Kind::NONE)
        return true;
    // A field that produces nothing, or one a check of which is not made, is
    // told, but nothing is held: the other fields' figures stand, and the
    // assistants are what gives such a field its modules.
    const bool holds = FieldNotices::holdsFigures(notice);
    if (holds)
        activateHeld(false);
    showField(notice);
    return !holds;
}

void C_StationSeasonsNotice::showSeasons(const std::string& siteName, const std::string& stationName)
{
    // The names are kept for a change of language.
    m_FieldNotice = FieldNotices::C_Notice();
    m_SiteName = siteName;
    m_StationName = stationName;
    setLabels();
    show();
}

void C_StationSeasonsNotice::showField(const FieldNotices::C_Notice& notice)
{
    m_FieldNotice = notice;
    setLabels();
    show();
}

bool C_StationSeasonsNotice::showFor(const C_PVSite& site)
{
    // A site whose figures wait for a station holds them, and the widgets
    // that read the station's months; the site's own line says why.
    if (SiteSolarResource::figuresAwaitStation(site))
    {
        activateHeld(false);
        hide();
        return false;
    }
    return showFor(site, *site.getMeteoStation());
}

void C_StationSeasonsNotice::activateHeld(bool active)
{
    for (Fl_Widget* widget : m_Held)
        if (active)
            widget->activate();
        else
            widget->deactivate();
}
