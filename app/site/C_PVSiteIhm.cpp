/*
 * Builds the four-tab editor of a site (location, albedo, mask, solar resource) and carries values
 * between its widgets and the C_PVSite it is given. An edit runs a handler that writes to the
 * site; most handlers then refill the widgets from it through updateWidgetsFromObject(), so the
 * screen shows what the site really holds, and run this widget's own callback to tell the owner.
 * The yearly figures come from the site's tables and are emptied when its station cannot supply
 * them. Angles are radians in the site and degrees on screen.
 */
#include "app/site/C_PVSiteIhm.h"

#include "app/site/C_BasicMaskEditorIhm.h"
#include "screens/results/SiteSolarResource.h"
#include "foundation/C_ZarkelException.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/ValueFields.h"
#include "foundation/Units.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/GroupOrigin.h"
#include "model/solar/C_MeteoStation.h"
#include "screens/generic/C_NoticeBox.h"
#include "screens/generic/ImageButtons.h"
#include "screens/generic/TextBoxes.h"
#include "screens/results/charts/C_StackedYearHistogramWidget.h"
#include "screens/results/charts/C_YearHistogramWidget.h"
#include "screens/results/widgets/C_CoordinatesInputWidget.h"
#include "screens/results/widgets/C_PVOrientationWidget.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "screens/results/widgets/C_WorldMapWidget.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cmath>
#include <limits>
#include <numeric>

namespace
{
// One yearly figure of the solar page: where it stands, its label and the monthly series it adds
// up.
struct OutputLayout
{
    const char* m_LabelKey;
    int m_X;
    int m_Y;
    int m_Series; // series of the shown C_SunPowerModel summed over the year
};

// m_Outputs is filled in this order and read back by index, through GLOBAL_MASKED and
// EQUATORIAL_TRACKING + i. Moving a row means moving its index too, and the four tracking rows
// must stay together and in step with PERCENT_TOOLTIPS.
const OutputLayout OUTPUTS[C_PVSiteIhm::OUTPUT_COUNT] = {
    {"LABEL_DIRECTANNUELSANSMASQUE", 920, 145, 0},   {"LABEL_DIFFUANNUELSANSMASQUE", 920, 175, 1},
    {"LABEL_GLOBALANNUELSANSMASQUE", 920, 205, 2},   {"LABEL_DIRECTCIRCUMANNUELMASQUE", 920, 245, 3},
    {"LABEL_DIFFUALBEDOANNUELMASQUE", 920, 275, 4},  {"LABEL_GLOBALANNUELMASQUE", 920, 305, 5},
    {"LABEL_SUIVI_EQUATORIAL", 870, 345, 11},        {"LABEL_SUIVI_AZIMUTAL", 870, 375, 10},
    {"LABEL_SUIVI_2_AXES", 870, 405, 12},            {"LABEL_SUIVI_NORDSUD", 870, 435, 13},
};

const char* const PERCENT_TOOLTIPS[C_PVSiteIhm::TRACKING_COUNT] = {"TOOLTIP_PERCENT1", "TOOLTIP_PERCENT2",
                                                                   "TOOLTIP_PERCENT3", "TOOLTIP_PERCENT4"};

const Fl_Color ALBEDO_BAR_COLOUR = 60; // dark green
const Fl_Color SLIDER_COLOUR = 63;     // green

double yearSum(const std::vector<double>& months)
{
    // The start value is 0.0 and not 0: an int there would cut off the decimals at each addition.
    // An empty series gives 0.
    return std::accumulate(months.begin(), months.end(), 0.0);
}

// The new page stays FLTK's current group, so the widgets built next become its children until the
// caller ends it. The page does not own the image, which has to outlive it.
Widget<Fl_Group>* makePage(Fl_Image* image)
{
    auto* page = new Widget<Fl_Group>(0, 25, 990, 505);
    page->labeltype(IMAGE_AND_TEXT_LABEL);
    page->image(image);
    page->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    return page;
}

// Indices into m_Images, in the order of the file list given to loadImages() in the constructor.
// The two must change together.
enum Image
{
    WORLD_IMAGE,
    MAP_IMAGE,
    CHART_IMAGE,
    SUN_IMAGE,
    DISK_IMAGE,
    DRIVE_IMAGE
};

// Sliders of whole degrees that report while they are dragged, so the figures follow the hand. The
// label on the left needs the 100 pixels kept free there.
Widget<Fl_Value_Slider>* makeSlider(int y, double minimum, double maximum)
{
    auto* slider = new Widget<Fl_Value_Slider>(100, y, 450, 25);
    slider->type(FL_HOR_NICE_SLIDER);
    slider->selection_color(SLIDER_COLOUR);
    slider->when(FL_WHEN_CHANGED);
    slider->bounds(minimum, maximum);
    slider->step(1.0);
    slider->value(0.0);
    slider->align(FL_ALIGN_LEFT);
    return slider;
}

// Keeps a window inactive under the wait cursor while a long search runs,
// and gives it back even when the search fails.
class BusyWindow
{
public:
    explicit BusyWindow(Fl_Window* window) : m_Window(window)
    {
        fl_cursor(FL_CURSOR_WAIT, FL_BLACK, FL_WHITE);
        if (m_Window != nullptr)
            m_Window->deactivate();
        // The search blocks the event loop, so the pending drawing is sent out now. Otherwise the
        // greyed window would not show until the search was over.
        Fl::flush();
    }
    // Runs on a normal exit and while an exception passes alike, so the window cannot be left
    // inactive.
    ~BusyWindow()
    {
        if (m_Window != nullptr)
            m_Window->activate();
        fl_cursor(FL_CURSOR_DEFAULT);
    }
    // A copy would activate the window a second time, perhaps while the search was still running.
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    // Not owned. It may be null when the widget has no window, and then only the cursor changes.
    Fl_Window* m_Window;
};
} // namespace

C_PVSiteIhm::C_PVSiteIhm()
    : m_Tabs(nullptr), m_LocationPage(nullptr), m_AlbedoPage(nullptr), m_MaskPage(nullptr), m_SolarPage(nullptr),
      m_NameInput(nullptr), m_ZoneInput(nullptr), m_TimeOffsetChoice(nullptr), m_CommentInput(nullptr),
      m_PositionToStationButton(nullptr), m_CoordinatesInput(nullptr), m_WorldMap(nullptr), m_SaveButton(nullptr),
      m_LoadButton(nullptr), m_AlbedoHistogram(nullptr), m_AlbedoHelp(nullptr), m_MaskEditor(nullptr), m_OrientationSlider(nullptr),
      m_InclinaisonSlider(nullptr), m_OptimizeOrientationButton(nullptr), m_OptimizeInclinaisonButton(nullptr),
      m_OptimizeBothButton(nullptr), m_Compass(nullptr), m_DirectDiffuseChart(nullptr), m_StationAwaitedNotice(nullptr),
      m_StationSeasonsNotice(nullptr),
      m_Images(ImageButtons::loadImages({"../Data/Images/world.png", "../Data/Images/map.png",
                                         "../Data/Images/chart_bar.png", "../Data/Images/weather_sun.png",
                                         "../Data/Images/disk.png", "../Data/Images/drive_go.png"}))
{
    // The pages are built first, then the callbacks are bound to their widgets, and the labels
    // come last because setLabels() reaches into every page. The images are already loaded by the
    // initialiser list, as makePage() needs them.
    position(0, 0);
    size(990, 550);
    begin();
    m_Tabs = new Widget<Fl_Tabs>(0, 0, 990, 485);
    m_Tabs->box(FL_PLASTIC_UP_BOX);
    buildLocationPage();
    buildAlbedoPage();
    buildMaskPage();
    buildSolarPage();
    m_Tabs->end();
    m_Tabs->value(m_LocationPage);
    end();

    setCallBack(m_NameInput, &C_PVSiteIhm::onLocationEdited);
    setCallBack(m_ZoneInput, &C_PVSiteIhm::onLocationEdited);
    setCallBack(m_CommentInput, &C_PVSiteIhm::onLocationEdited);
    setCallBack(m_TimeOffsetChoice, &C_PVSiteIhm::onLocationEdited);
    setCallBack(m_PositionToStationButton, &C_PVSiteIhm::onPositionToStation);
    setCallBack(m_CoordinatesInput, &C_PVSiteIhm::onPositionChanged);
    setCallBack(m_AlbedoHistogram, &C_PVSiteIhm::onAlbedoChanged);
    setCallBack(m_MaskEditor, &C_PVSiteIhm::onMaskChanged);
    setCallBack(m_OrientationSlider, &C_PVSiteIhm::onOrientationChanged);
    setCallBack(m_InclinaisonSlider, &C_PVSiteIhm::onInclinaisonChanged);
    setCallBack(m_OptimizeOrientationButton, &C_PVSiteIhm::onOptimizeOrientation);
    setCallBack(m_OptimizeInclinaisonButton, &C_PVSiteIhm::onOptimizeInclinaison);
    setCallBack(m_OptimizeBothButton, &C_PVSiteIhm::onOptimizeBoth);
    setCallBack(m_Tabs, &C_PVSiteIhm::onTabChanged);
    // Saving and loading are bound to methods that this class does not define here, unlike the
    // handlers above.
    setCallBack(m_SaveButton, &C_PVSiteIhm::saveObjectToFile);
    setCallBack(m_LoadButton, &C_PVSiteIhm::loadObjectFromFile);

    setLabels();
}

C_PVSiteIhm::~C_PVSiteIhm() = default; // the widgets go with the group, then the images

void C_PVSiteIhm::buildLocationPage()
{
    m_LocationPage = makePage(m_Images[WORLD_IMAGE].get());

    m_NameInput = new Widget<Fl_Input>(150, 40, 210, 25);
    // Reports at each change of the text, so the site's name follows the typing.
    m_NameInput->when(FL_WHEN_CHANGED);
    m_NameInput->align(FL_ALIGN_LEFT);

    m_ZoneInput = new Widget<Fl_Input>(150, 70, 210, 25);
    m_ZoneInput->align(FL_ALIGN_LEFT);
    // Hidden but still in use: the zone is filled from the site and written back with the other
    // texts, so it is kept through an edit.
    m_ZoneInput->hide();

    m_TimeOffsetChoice = new C_TimeOffsetChoiceWidget(150, 100, 210, 25);
    m_TimeOffsetChoice->align(FL_ALIGN_LEFT);

    m_CommentInput = new Widget<Fl_Multiline_Input>(150, 130, 210, 70);
    m_CommentInput->align(FL_ALIGN_LEFT);
    TextBoxes::wrapLines(*m_CommentInput);

    m_PositionToStationButton = ImageButtons::make(130, 220, 230, 45, nullptr);
    m_PositionToStationButton->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);

    // The coordinates widget places itself relative to the page it is built in.
    m_CoordinatesInput = new C_CoordinatesInputWidget(280 - GroupOrigin::x(m_LocationPage),
                                                      355 - GroupOrigin::y(m_LocationPage));
    m_CoordinatesInput->setAltitudeEditable(true);

    m_WorldMap = new C_WorldMapWidget(380, 40);
    // The map receives the address of the point inside the coordinates widget, not of the site's
    // own. The coordinates widget has to stay alive as long as the map, and the map is given the
    // point again after a change.
    m_WorldMap->setGeoPoint(&m_CoordinatesInput->getGeoPoint());

    m_SaveButton = ImageButtons::make(800, 375, 150, 35, m_Images[DISK_IMAGE].get());
    m_LoadButton = ImageButtons::make(800, 415, 150, 35, m_Images[DRIVE_IMAGE].get());
    m_LocationPage->end();
}

void C_PVSiteIhm::buildAlbedoPage()
{
    m_AlbedoPage = makePage(m_Images[MAP_IMAGE].get());
    m_AlbedoHistogram = new C_YearHistogramWidget(20, 45);
    m_AlbedoHistogram->setBarColor(ALBEDO_BAR_COLOUR);
    // Read only until unlockEdition() opens it.
    m_AlbedoHistogram->setEditable(false);
    // Each month typed is judged by the albedo's range; a month refused is
    // named "Albedo, <month>", as the monthly values of a station are.
    m_AlbedoHistogram->giveMonths(ValueFields::SITE_ALBEDO,
                                  [this] { return getString(ValueFields::SITE_ALBEDO.m_LabelKey); });
    m_AlbedoHelp = new Widget<Fl_Box>(480, 45, 500, 400);
    m_AlbedoHelp->align(FL_ALIGN_INSIDE | FL_ALIGN_TOP | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    m_AlbedoPage->end();
}

void C_PVSiteIhm::buildMaskPage()
{
    m_MaskPage = makePage(m_Images[CHART_IMAGE].get());
    // The mask editor builds itself at the window's origin: it is moved onto the page.
    m_MaskEditor = new C_BasicMaskEditorIhm();
    m_MaskEditor->position(m_MaskPage->x(), m_MaskPage->y());
    m_MaskPage->end();
}

void C_PVSiteIhm::buildSolarPage()
{
    m_SolarPage = makePage(m_Images[SUN_IMAGE].get());
    // The range stops at 179 because 180 would be the same direction as -180.
    m_OrientationSlider = makeSlider(35, -180.0, 179.0);
    m_InclinaisonSlider = makeSlider(65, 0.0, 90.0);

    // Addresses of the three members, so that one loop can create the buttons and store them. They
    // stand at y = 35, 65 and 95, one under the other.
    Widget<Fl_Button>** buttons[3] = {&m_OptimizeOrientationButton, &m_OptimizeInclinaisonButton,
                                      &m_OptimizeBothButton};
    for (int i = 0; i < 3; ++i)
    {
        *buttons[i] = ImageButtons::make(560, 35 + 30 * i, 180, 25, nullptr);
        (*buttons[i])->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    }

    m_Compass = new C_PVOrientationWidget(765, 35);
    // The needle of a plane with orientation 0 in the northern hemisphere, before a site is shown.
    m_Compass->setOrientation(180.0);

    m_DirectDiffuseChart = new C_StackedYearHistogramWidget(10, 125);
    // Over the chart's plot, which is empty while a notice is shown; the two
    // never show together.
    m_StationAwaitedNotice = new C_NoticeBox(50, 190, 310, 130);
    m_StationSeasonsNotice = new C_StationSeasonsNotice(50, 190, 310, 130);
    // The plane searches read the station's months too: held with the figures.
    m_StationSeasonsNotice->holds({m_OptimizeOrientationButton, m_OptimizeInclinaisonButton, m_OptimizeBothButton});

    // One output per row of OUTPUTS, in the same order: m_Outputs[i] belongs to OUTPUTS[i] for the
    // labels and the sums.
    for (const OutputLayout& layout : OUTPUTS)
    {
        auto* output = new C_ValueOutputWidget(layout.m_X, layout.m_Y, 50, 25);
        output->setPrecision(0);
        output->align(FL_ALIGN_LEFT);
        m_Outputs.push_back(output);
    }
    for (int i = 0; i < TRACKING_COUNT; ++i)
    {
        // Each percentage stands beside its tracking figure: y = 345, 375, 405 and 435, as in the
        // last four rows of OUTPUTS.
        auto* percent = new C_ValueOutputWidget(930, 345 + 30 * i, 40, 25);
        percent->setPrecision(0);
        percent->align(FL_ALIGN_RIGHT);
        percent->setLabel("%");
        m_Percents.push_back(percent);
    }
    m_SolarPage->end();
}

void C_PVSiteIhm::setLabels()
{
    m_LocationPage->setLabel(getString("LABEL_LOCATION_PAGE"));
    m_AlbedoPage->setLabel(getString("LABEL_ALBEDO_PAGE"));
    m_MaskPage->setLabel(getString("LABEL_MASK_PAGE"));
    m_SolarPage->setLabel(getString("LABEL_GISEMENT_PAGE"));

    m_NameInput->setLabel(getString("LABEL_SITE_NAME"));
    m_ZoneInput->setLabel(getString("LABEL_CLIMATEZONE"));
    m_TimeOffsetChoice->setLabel(getString("LABEL_TIMEOFFSET"));
    m_CommentInput->setLabel(getString("LABEL_COMMENT"));
    m_PositionToStationButton->setLabel(getString("LABEL_POSITIONTOSTATION"));
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));

    m_AlbedoHelp->setLabel(getString("LABEL_ALBEDO_HELP"));

    m_OrientationSlider->setLabel(getString("LABEL_ORIENTATION"));
    m_InclinaisonSlider->setLabel(getString("LABEL_INCLINAISON"));
    m_OptimizeOrientationButton->setLabel(getString("LABEL_OPTIMIZE_ORIENTATION"));
    m_OptimizeInclinaisonButton->setLabel(getString("LABEL_OPTIMIZE_INCLINAISON"));
    m_OptimizeBothButton->setLabel(getString("LABEL_OPTIMIZE_BOTH"));
    m_DirectDiffuseChart->setTitle(getString("LABEL_RAYONNEMENTDIRECTDIFFU"));
    for (int i = 0; i < OUTPUT_COUNT; ++i)
        m_Outputs[i]->setLabel(getString(OUTPUTS[i].m_LabelKey));
    for (int i = 0; i < TRACKING_COUNT; ++i)
        m_Percents[i]->setTooltip(getString(PERCENT_TOOLTIPS[i]));
    // The line shown is told again in the new language.
    if (m_StationAwaitedNotice->visible())
        showStationAwaited(true);
    redraw();
}

// The transits are computed before the widgets are filled. Null is accepted: the widgets then keep
// what they showed, and the handlers do nothing while there is no object.
void C_PVSiteIhm::setObject(C_PVSite* site)
{
    m_Object = site;
    if (site != nullptr)
        site->computeSunTransits();
    updateWidgetsFromObject();
}

// Copies the site into the widgets without running the owner's callback, so a handler that changed
// the site runs it itself.
void C_PVSiteIhm::updateWidgetsFromObject()
{
    if (!hasObject())
        return;
    C_PVSite& site = *m_Object;
    m_NameInput->setValue(site.getName());
    m_ZoneInput->setValue(site.getZone());
    m_CommentInput->setValue(site.getComment());
    m_CommentInput->position(0); // shown from its start

    m_MaskEditor->setSite(&site);
    m_MaskEditor->setMaskData(site.getMaskData());
    m_MaskEditor->redraw();

    // The point is set only when it differs, which spares the coordinates widget and the map a
    // needless reset at each refresh.
    if (site.getGeoPoint() != m_CoordinatesInput->getGeoPoint())
    {
        m_CoordinatesInput->setGeoPoint(site.getGeoPoint());
        m_WorldMap->setGeoPoint(&m_CoordinatesInput->getGeoPoint());
    }

    m_TimeOffsetChoice->showOffset(site.getGMT_Offset());
    m_AlbedoHistogram->showStored(site.getAlbedoValues());
    m_AlbedoHistogram->redraw();

    m_OrientationSlider->value(site.getOrientation() * Units::RAD_TO_DEG);
    m_InclinaisonSlider->value(site.getInclinaison() * Units::RAD_TO_DEG);
    // The needle points where the plane faces: south-facing (0) points south
    // in the north, north in the south.
    const double needle = site.getGeoPoint().get_Lat() >= 0.0 ? m_OrientationSlider->value() + 180.0
                                                               : m_OrientationSlider->value();
    // With the orientation slider at -90, the needle stands at 90 for a site at latitude 45 and at
    // -90 for one at latitude -30. The equator counts as north.
    m_Compass->setOrientation(needle);
    m_Compass->setTilt(m_InclinaisonSlider->value());

    showSolarResource();
    redraw();
}

// Needs an object. The notices are settled first, and the tables are read only when the station
// can supply figures.
void C_PVSiteIhm::showSolarResource()
{
    const C_PVSite& site = *m_Object;
    // A site without a station, or whose station's months are not its
    // seasons, has no figure to show: a notice says why.
    showStationAwaited(SiteSolarResource::figuresAwaitStation(site));
    // False means that the notice now covers the chart: the old figures are emptied, or they would
    // pass for this site's.
    if (!m_StationSeasonsNotice->showFor(site))
    {
        emptySolarResource();
        return;
    }
    const C_SunPowerModel* table = nullptr;
    // The user's preference picks the table: 0 for Perez, 1 for Hay-Davies. It is read at every
    // refresh, so a changed preference shows at the next one.
    switch (C_OrventaPreferences::getSolarRessourceModel())
    {
    case 0:
        table = &site.getPerezSunPowerModel();
        break;
    case 1:
        table = &site.getHayDaviesSunPowerModel();
        break;
    default:
        break; // an unknown model leaves the figures as they are
    }
    if (table != nullptr)
    {
        // The chart stacks series 3 and 4, the same direct and diffuse values with mask that the
        // fourth and fifth figures sum over the year.
        m_DirectDiffuseChart->setValues(table->monthData(3), table->monthData(4));
        for (int i = 0; i < OUTPUT_COUNT; ++i)
            m_Outputs[i]->setValue(yearSum(table->monthData(OUTPUTS[i].m_Series)));
    }
    // Read back from the output, so the percentages always relate to the figures on screen, even
    // when an unknown model has left those unchanged.
    const double maskedGlobal = m_Outputs[GLOBAL_MASKED]->getValue();
    for (int i = 0; i < TRACKING_COUNT; ++i)
        m_Percents[i]->setValue(
            SiteSolarResource::trackingPercent(m_Outputs[EQUATORIAL_TRACKING + i]->getValue(), maskedGlobal));
}

void C_PVSiteIhm::showStationAwaited(bool awaited)
{
    m_StationAwaitedNotice->showWords(awaited ? SiteSolarResource::stationAwaitedLine() : std::string());
}

void C_PVSiteIhm::emptySolarResource()
{
    // Not a number rather than 0, since a zero would read as a real yearly sum.
    m_DirectDiffuseChart->setValues({}, {});
    for (C_ValueOutputWidget* output : m_Outputs)
        output->setValue(std::numeric_limits<double>::quiet_NaN());
    for (C_ValueOutputWidget* percent : m_Percents)
        percent->setValue(std::numeric_limits<double>::quiet_NaN());
}

// The way back, from the widgets to the site, used when a text or the time offset is edited. The
// texts are taken first, before a refresh below can refill their inputs from the site.
void C_PVSiteIhm::updateObjectFromWidgets()
{
    if (!hasObject())
        return;
    C_PVSite& site = *m_Object;
    site.setName(m_NameInput->getValue());
    site.setZone(m_ZoneInput->getValue());
    site.setComment(m_CommentInput->getValue());

    double offset = 0.0;
    // The offset is written only when the choice reports a change, so editing another field leaves
    // the site's offset alone.
    if (m_TimeOffsetChoice->changedOffset(offset))
        site.setGMT_Offset(offset);

    // Moving the site recomputes its transits and tables: only a new point does.
    if (m_CoordinatesInput->getGeoPoint() != site.getGeoPoint())
        site.setGeoPoint(m_CoordinatesInput->getGeoPoint());

    site.setOrientation(m_OrientationSlider->value() * Units::DEG_TO_RAD);
    updateWidgetsFromObject();
    do_callback();

    site.setInclinaison(m_InclinaisonSlider->value() * Units::DEG_TO_RAD);
    updateWidgetsFromObject();
    do_callback();
}

void C_PVSiteIhm::onLocationEdited()
{
    // The handlers work inside runCommand(), so that an error thrown by the site or by a check is
    // shown to the user and does not end the program.
    UserDialogs::runCommand([this] { updateObjectFromWidgets(); });
}

void C_PVSiteIhm::onTabChanged()
{
    // Edits of the position and of the mask do not refresh the other pages themselves. This
    // refresh brings the page just opened up to date.
    UserDialogs::runCommand([this] { updateWidgetsFromObject(); });
}

void C_PVSiteIhm::onPositionToStation()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        // Must come before the station is used: the next line follows the pointer without a test.
        refuseWithoutStation();
        m_Object->setGeoPoint(m_Object->getMeteoStation()->getGeoPoint());
        updateWidgetsFromObject();
        do_callback();
    });
}

void C_PVSiteIhm::onPositionChanged()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        // The coordinates widget already shows the new point, so only the map is given it again.
        // Moving the site recomputes its tables, and the solar page shows them at its next
        // refresh.
        m_Object->setGeoPoint(m_CoordinatesInput->getGeoPoint());
        m_WorldMap->setGeoPoint(&m_CoordinatesInput->getGeoPoint());
        redraw();
        do_callback();
    });
}

void C_PVSiteIhm::onAlbedoChanged()
{
    if (!hasObject())
        return;
    // Only the writing is guarded. The refresh and the callback below also run after a refusal, so
    // a month that was not accepted gives way to the stored one.
    UserDialogs::runCommand([this] { m_Object->setAlbedoValues(m_AlbedoHistogram->storedValues()); });
    // The chart shows what the site holds, whatever the site took.
    updateWidgetsFromObject();
    do_callback();
}

void C_PVSiteIhm::onMaskChanged()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        // The editor already shows the mask it hands over, so nothing is refilled here.
        m_Object->setMaskData(m_MaskEditor->getMaskData());
        do_callback();
    });
}

void C_PVSiteIhm::onOrientationChanged()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        // From the slider's degrees to the site's radians: 90 becomes about 1.571. The refresh
        // that follows turns the compass and renews the figures.
        m_Object->setOrientation(m_OrientationSlider->value() * Units::DEG_TO_RAD);
        updateWidgetsFromObject();
        do_callback();
    });
}

void C_PVSiteIhm::onInclinaisonChanged()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        m_Object->setInclinaison(m_InclinaisonSlider->value() * Units::DEG_TO_RAD);
        updateWidgetsFromObject();
        do_callback();
    });
}

// Throws the same line that the notice shows, for the enclosing runCommand() to display. It needs
// an object, so callers test hasObject() first.
void C_PVSiteIhm::refuseWithoutStation() const
{
    if (SiteSolarResource::figuresAwaitStation(*m_Object))
        throw C_ZarkelException(SiteSolarResource::stationAwaitedLine());
}

// Ends in one of three ways before a search: false without an object, an exception without a
// station, or the answer of the seasons notice, which shows its reason when the station's months
// will not do. The order matters, as each test relies on the one before.
bool C_PVSiteIhm::readyToSearchBestPlane()
{
    if (!hasObject())
        return false;
    refuseWithoutStation();
    return m_StationSeasonsNotice->showFor(*m_Object);
}

void C_PVSiteIhm::onOptimizeOrientation()
{
    UserDialogs::runCommand([this] {
        if (!readyToSearchBestPlane())
            return;
        // The site keeps the angle it finds. The refresh then moves the slider to it.
        m_Object->computeOptimalOrientation();
        updateWidgetsFromObject();
    });
}

void C_PVSiteIhm::onOptimizeInclinaison()
{
    UserDialogs::runCommand([this] {
        if (!readyToSearchBestPlane())
            return;
        m_Object->computeOptimalInclinaison();
        updateWidgetsFromObject();
    });
}

void C_PVSiteIhm::onOptimizeBoth()
{
    UserDialogs::runCommand([this] {
        if (!readyToSearchBestPlane())
            return;
        {
            // The inner block ends the busy state before the widgets are refilled, so the refresh
            // is done on an active window with the normal cursor. This search varies both angles,
            // and it alone shows the wait cursor.
            BusyWindow busy(top_window());
            m_Object->computeOptimalInclinaisonAndOrientation();
        }
        updateWidgetsFromObject();
    });
}

// The one list that locking and unlocking share, so that a control added here is treated by both.
// The mask editor and the two plane sliders are not in it and stay usable on a locked site.
std::vector<Fl_Widget*> C_PVSiteIhm::lockableWidgets() const
{
    return {m_NameInput, m_ZoneInput, m_CommentInput, m_TimeOffsetChoice, m_CoordinatesInput,
            m_PositionToStationButton};
}

// The albedo chart has its own switch, and the file buttons are hidden rather than greyed.
// unlockEdition() has to undo each of these steps.
void C_PVSiteIhm::lockEdition()
{
    for (Fl_Widget* widget : lockableWidgets())
        TextBoxes::lockControl(*widget, true);
    m_AlbedoHistogram->setEditable(false);
    m_LoadButton->hide();
    m_SaveButton->hide();
}

void C_PVSiteIhm::unlockEdition()
{
    for (Fl_Widget* widget : lockableWidgets())
        TextBoxes::lockControl(*widget, false);
    // This also opens the albedo chart for the first time, since it is built read only.
    m_AlbedoHistogram->setEditable(true);
    m_LoadButton->show();
    m_SaveButton->show();
}
