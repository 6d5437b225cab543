#pragma once
// The red notice of the screens that show figures computed from the meteo
// station (the results page, the PV fields page, the site's solar resource).
// While the station's months are not the site's seasons (SeasonPairing),
// those screens hold their figures and the notice says why, naming the site
// and the station; for a station that fits its site, or a site without a
// station, it is hidden. The project's screens hold their figures the same
// way while a field's module gives no power (it is not computed): the notice
// then names the field and its module. A field that produces nothing (no
// module in series, no string) holds no figure, but no figure of it is sound
// either: the notice names it too, and says why. The widgets that act on the
// station's months (the sizing assistants, the plane searches) are given to
// the notice, which holds them (inactive) while it shows for the station or
// for a module without power.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

#include <initializer_list>
#include <string>
#include <vector>

class C_MeteoStation;
class C_PVProject;
class C_PVSite;

class C_StationSeasonsNotice : public I_StringsLocalizer, public Widget<Fl_Box>
{
public:
    // A hidden box of the given place and size.
    C_StationSeasonsNotice(int x, int y, int w, int h);

    void setLabels() override;

    // Shown for a station whose months are not the site's seasons, hidden
    // otherwise. True when the figures computed from the station may be shown.
    bool showFor(const C_PVSite& site, const C_MeteoStation& station);
    // The same for the site's own station; a site without one holds nothing.
    bool showFor(const C_PVSite& site);
    // The project's figures: held for its station's months, else for the first
    // field whose module gives no power. True when they may be shown; the
    // notice then still names the first field that produces nothing.
    bool showFor(const C_PVProject& project);
    // The widgets held while the notice shows, active again when it hides.
    void holds(std::initializer_list<Fl_Widget*> widgets) { m_Held = widgets; }
    // No station to judge (no project): the held widgets are active; the
    // box is left as it is.
    void releaseHeld() { activateHeld(true); }

    // The words that name the site and the station, in the current language.
    std::string words(const std::string& siteName, const std::string& stationName) const;
    // The words that name a field whose module gives no power, and its module.
    std::string moduleWithoutPowerWords(const std::string& fieldName, const std::string& moduleName) const;
    // The same words read by another localizer that reads the notice's label
    // file (LABELS_FILE), for a page that carries the notice without the box.
    static std::string moduleWithoutPowerWords(const I_StringsLocalizer& labels, const std::string& fieldName,
                                               const std::string& moduleName);
    // The words that name a field that produces nothing, as read by labels
    // (of the notice's label file).
    static std::string fieldProducingNothingWords(const I_StringsLocalizer& labels, const std::string& fieldName);
    static const char* const LABELS_FILE;

private:
    // What the shown words are about.
    enum class Subject
    {
        SEASONS,
        MODULE_WITHOUT_POWER,
        FIELD_PRODUCING_NOTHING
    };

    void activateHeld(bool active);
    void showHeld(Subject subject, const std::string& first, const std::string& second);

    Subject m_Subject = Subject::SEASONS;

    std::vector<Fl_Widget*> m_Held;
    // The site and the station, or the field and its module.
    std::string m_FirstName;
    std::string m_SecondName;
};
