#pragma once
// The red notice of the screens that show figures computed from the meteo
// station (the results page, the PV fields page, the site's solar resource).
// While the station's months are not the site's seasons (SeasonPairing),
// those screens hold their figures and the notice says why, naming the site
// and the station; for a station that fits its site it is hidden. A site
// without a station (SiteSolarResource::figuresAwaitStation) holds its
// figures too, the notice hidden: the site's own line says why. The
// project's screens hold their figures the same way while a field is not
// computed (its equipment does not give a value its
// production reads): the notice then names the field, its equipment and the
// value (FieldNotices). A field that produces nothing (no module in series,
// no string), or one a check of which is not made (a value it reads not
// given), holds no figure, but is not sound either: the notice names it too,
// and says why. The widgets that act on the station's months (the sizing
// assistants, the plane searches) are given to the notice, which holds them
// (inactive) while it shows for the station or for a field not computed.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/C_NoticeBox.h"
#include "screens/results/FieldNotices.h"

#include <initializer_list>
#include <string>
#include <vector>

class C_MeteoStation;
class C_PVProject;
class C_PVSite;

class C_StationSeasonsNotice : public I_StringsLocalizer, public C_NoticeBox
{
public:
    // A hidden notice at (x, y), w wide, at most h high (C_NoticeBox).
    C_StationSeasonsNotice(int x, int y, int w, int h);

    void setLabels() override;
    // The field notice shown, NONE while the station's months are told or
    // the notice is hidden.
    const FieldNotices::C_Notice& fieldNotice() const;

    // Shown for a station whose months are not the site's seasons, hidden
    // otherwise. True when the figures computed from the station may be shown.
    bool showFor(const C_PVSite& site, const C_MeteoStation& station);
    // The same for the site's own station; a site without one holds its
    // figures and the widgets, the notice hidden.
    bool showFor(const C_PVSite& site);
    // The project's figures: held for its station's months, else for the first
    // field not computed. True when they may be shown; the notice then still
    // names the first field that produces nothing, or whose check is not made
    // (FieldNotices::of).
    bool showFor(const C_PVProject& project);
    // The widgets held while the notice shows, active again when it hides.
    void holds(std::initializer_list<Fl_Widget*> widgets) { m_Held = widgets; }
    // No station to judge (no project): the held widgets are active; the
    // box is left as it is.
    void releaseHeld() { activateHeld(true); }

    // The words that name the site and the station, in the current language.
    std::string words(const std::string& siteName, const std::string& stationName) const;
    static const char* const LABELS_FILE;

private:
    void activateHeld(bool active);
    // Shows the words of the station's months (no field notice), or of the
    // field notice.
    void showSeasons(const std::string& siteName, const std::string& stationName);
    void showField(const FieldNotices::C_Notice& notice);

    std::vector<Fl_Widget*> m_Held;
    // What the shown words are about, kept for a change of language: the site
    // and the station while the field notice is NONE.
    FieldNotices::C_Notice m_FieldNotice;
    std::string m_SiteName;
    std::string m_StationName;
};
