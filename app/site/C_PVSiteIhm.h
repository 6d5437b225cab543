#pragma once
// Editor of one site, in four tab pages: the location (name, time offset,
// comment, position on a world map, a move onto the meteo station), the
// twelve monthly ground albedos, the far-horizon mask, and the solar resource
// of a test plane that the user turns and tilts or lets the site optimise,
// with the yearly irradiation with and without masks and on four tracking
// planes. The solar resource is held, and a notice says why, while the site
// has no meteo station (SiteSolarResource) or while its station does not
// give the site's seasons.
//
// Edits apply at once: the change is written into the site (which recomputes
// its irradiation), the site is shown again and the editor's own callback
// fires, so that the owner copies the site back into its catalogue entry.
// The test plane is not a stored field of the site: moving it or optimising
// it tells the owner nothing beyond what the sliders' own edits report.

#include "screens/generic/C_GenericObjectIhmBase.h"
#include "screens/generic/C_TimeOffsetChoiceWidget.h"

#include "model/solar/C_PVSite.h"

#include <memory>
#include <vector>

class C_BasicMaskEditorIhm;
class C_CoordinatesInputWidget;
class C_NoticeBox;
class C_PVOrientationWidget;
class C_StackedYearHistogramWidget;
class C_StationSeasonsNotice;
class C_ValueOutputWidget;
class C_WorldMapWidget;
class C_YearHistogramWidget;
class Fl_PNG_Image;

class C_PVSiteIhm : public C_GenericObjectIhmBase<C_PVSite, Widget<Fl_Group>>
{
public:
    // The ten yearly sums and the four percentages of the solar resource page.
    enum Output
    {
        DIRECT_NO_MASK,
        DIFFUSE_NO_MASK,
        GLOBAL_NO_MASK,
        DIRECT_MASKED,
        DIFFUSE_MASKED,
        GLOBAL_MASKED,
        EQUATORIAL_TRACKING,
        AZIMUTH_TRACKING,
        TWO_AXIS_TRACKING,
        NORTH_SOUTH_TRACKING,
        OUTPUT_COUNT
    };
    static constexpr int TRACKING_COUNT = 4;

    C_PVSiteIhm();
    ~C_PVSiteIhm() override;

    void setLabels() override;
    // Keeps the site, has it compute its twelve sun transits (drawn by the
    // mask page) and shows it.
    void setObject(C_PVSite* site) override;
    void updateWidgetsFromObject() override;
    // Writes the location inputs and the test plane into the site, showing
    // the site and firing the editor's callback after each of the plane's
    // two angles.
    void updateObjectFromWidgets() override;

    void lockEdition();
    void unlockEdition();

    // Handlers of the editor's widgets.
    void onLocationEdited();
    void onTabChanged();
    void onPositionToStation();
    void onPositionChanged();
    void onAlbedoChanged();
    void onMaskChanged();
    void onOrientationChanged();
    void onInclinaisonChanged();
    void onOptimizeOrientation();
    void onOptimizeInclinaison();
    void onOptimizeBoth();

    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_LocationPage;
    Widget<Fl_Group>* m_AlbedoPage;
    Widget<Fl_Group>* m_MaskPage;
    Widget<Fl_Group>* m_SolarPage;

    Widget<Fl_Input>* m_NameInput;
    Widget<Fl_Input>* m_ZoneInput;
    C_TimeOffsetChoiceWidget* m_TimeOffsetChoice;
    Widget<Fl_Multiline_Input>* m_CommentInput;
    Widget<Fl_Button>* m_PositionToStationButton;
    C_CoordinatesInputWidget* m_CoordinatesInput;
    C_WorldMapWidget* m_WorldMap;
    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Button>* m_LoadButton;

    C_YearHistogramWidget* m_AlbedoHistogram;
    Widget<Fl_Box>* m_AlbedoHelp;

    C_BasicMaskEditorIhm* m_MaskEditor;

    Widget<Fl_Value_Slider>* m_OrientationSlider;
    Widget<Fl_Value_Slider>* m_InclinaisonSlider;
    Widget<Fl_Button>* m_OptimizeOrientationButton;
    Widget<Fl_Button>* m_OptimizeInclinaisonButton;
    Widget<Fl_Button>* m_OptimizeBothButton;
    C_PVOrientationWidget* m_Compass;
    C_StackedYearHistogramWidget* m_DirectDiffuseChart;
    std::vector<C_ValueOutputWidget*> m_Outputs;  // OUTPUT_COUNT yearly sums
    std::vector<C_ValueOutputWidget*> m_Percents; // TRACKING_COUNT percentages
    // Why the solar resource shows no figure: the site has no meteo station
    // yet, or its station's months are not the site's seasons.
    C_NoticeBox* m_StationAwaitedNotice;
    C_StationSeasonsNotice* m_StationSeasonsNotice;

private:
    void buildLocationPage();
    void buildAlbedoPage();
    void buildMaskPage();
    void buildSolarPage();
    void showSolarResource();
    // Shows the line that says the figures wait for a meteo station, or hides it.
    void showStationAwaited(bool awaited);
    // The chart and the figures emptied.
    void emptySolarResource();
    std::vector<Fl_Widget*> lockableWidgets() const;
    // The user's own apply: the location inputs, then the plane.
    void applyLocation();
    // A command that reads the site's meteo station (the move onto it, the
    // best-plane searches) is refused while the site has none, with the line
    // the solar resource page shows, in the user's language.
    void refuseWithoutStation() const;
    // Whether a best-plane search may run; refuses it while the site has no station.
    bool readyToSearchBestPlane();

    // The tab and button pictures, kept while the widgets that draw them live.
    std::vector<std::unique_ptr<Fl_PNG_Image>> m_Images;
};
