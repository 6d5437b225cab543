/*
 * Builds the two-tab editor of a station and keeps its widgets and the held station in step. Each
 * series is known by one index shared by the SERIES table, the round buttons, the histograms and
 * the two methods that copy values to and from the station. The edit callbacks end in applyEdit,
 * run inside UserDialogs::runCommand so that a refused value can be answered by showing the
 * station again. The climate is the exception among the fields: it is written by its own callback,
 * which may also replace the monthly series.
 */
#include "screens/editors/C_MeteoStationIhm.h"

#include "catalogue/ValueFields.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/CustomLabels.h"
#include "model/solar/C_Climate.h"
#include "model/solar/C_Country.h"
#include "screens/generic/TextBoxes.h"
#include "screens/generic/TypedRanges.h"
#include "screens/results/charts/C_YearHistogramWidget.h"
#include "screens/results/charts/ChartTexts.h"
#include "screens/results/widgets/C_CoordinatesInputWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "screens/results/widgets/C_WorldMapWidget.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>

#include <boost/format.hpp>

#include <algorithm>
#include <numeric>

namespace
{
// One row for each monthly series. The field is held by reference, so a row points at the shared
// description in ValueFields and has no range of its own.
struct SeriesLayout
{
    // Text of the round button; the chart title comes from the field's own label key, so the two
    // may differ.
    const char* m_ButtonKey;
    // The series as the loads know it: its title (label key) and the range
    // of each monthly value.
    const C_ValueField& m_Field;
    Fl_Color m_Colour;
};

// The order is a rule: row i belongs to button i and histogram i, and the lists in
// updateWidgetsFromObject and updateObjectFromWidgets repeat it by hand. Row 4, for example, is
// read by getLinkTroubleData and written by setLinkTroubleData. Moving a row here alone would
// store one series under another.
const SeriesLayout SERIES[C_MeteoStationIhm::SERIES_COUNT] = {
    {"LABEL_SOLARFRACTION", ValueFields::STATION_SOLAR_FRACTION, 216},
    {"LABEL_GLOBALINSOLATION_NOUNITS", ValueFields::STATION_GLOBAL, 88},
    {"LABEL_DIRECTRADIATION_NOUNITS", ValueFields::STATION_DIRECT, 95},
    {"LABEL_DIFFUSERADIATION_NOUNITS", ValueFields::STATION_DIFFUSE, 216},
    {"LABEL_LINKTROUBLE", ValueFields::STATION_LINKE, 216},
    {"LABEL_AIRTEMPERATURE_NOUNITS", ValueFields::STATION_AIR_TEMPERATURE, 216},
    {"LABEL_WINDSPEED_NOUNITS", ValueFields::STATION_WIND_SPEED, 216},
};

// Items selected until a station is shown. They are positions in the name lists, so they depend on
// the order of those lists.
const int COUNTRY_ITEM_AT_START = 66;
const int CLIMATE_ITEM_AT_START = 4;

double sum(const std::vector<double>& values)
{
    // The start value 0.0 makes the addition run in double; an integer 0 would cut the fraction at
    // each month. An empty series gives 0.
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// Position of name in list, or -1.
int positionIn(const std::vector<std::string>& list, const std::string& name)
{
    // With duplicate names the first one wins. The -1 of a missing name goes on to selectItem,
    // which then shows no item.
    const auto found = std::find(list.begin(), list.end(), name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Selects item index of a choice, or no item when index is not one of its items.
void selectItem(Fl_Choice* choice, int index)
{
    // FLTK counts the closing empty entry of a menu in size(), hence the - 1: with 5 names size()
    // is 6, so index 4 is accepted and 5 is not. With no item selected value() returns -1, which
    // updateObjectFromWidgets relies on to leave the country alone.
    if (index >= 0 && index < choice->size() - 1)
        choice->value(index);
    else
        choice->value(static_cast<const Fl_Menu_Item*>(nullptr));
}

// The new widget joins whichever FLTK group is open, so this must be called between the creation
// of a page and its end().
Widget<Fl_Choice>* makeChoice(int y)
{
    auto* choice = new Widget<Fl_Choice>(150, y, 210, 25);
    choice->align(FL_ALIGN_LEFT);
    return choice;
}
} // namespace

// FLTK adds a new widget to the group that is open, so the order of creation and of the end()
// calls below decides what belongs to which page. The images are loaded first because the widgets
// take their pointers, and their paths depend on the working directory of the process.
C_MeteoStationIhm::C_MeteoStationIhm()
    : m_Tabs(nullptr), m_LocationPage(nullptr), m_DataPage(nullptr), m_NameInput(nullptr), m_CountryChoice(nullptr),
      m_TimeOffsetChoice(nullptr), m_ClimateChoice(nullptr), m_CommentInput(nullptr), m_CoordinatesInput(nullptr), m_WorldMap(nullptr), m_GlobalTotal(nullptr),
      m_DirectTotal(nullptr), m_DiffuseTotal(nullptr), m_AboveClearSkyNotice(nullptr), m_LoadButton(nullptr), m_SaveButton(nullptr),
      m_WorldImage(new Fl_PNG_Image("../Data/Images/world.png")),
      m_ChartImage(new Fl_PNG_Image("../Data/Images/chart_bar.png")),
      m_DiskImage(new Fl_PNG_Image("../Data/Images/disk.png")),
      m_DriveImage(new Fl_PNG_Image("../Data/Images/drive_go.png"))
{
    // Child coordinates in FLTK count from the window, not from the group. Building at (0, 0) lets
    // the fixed positions below hold, and a later move of the editor carries the children with it.
    position(0, 0);
    size(990, 550);
    begin();

    m_Tabs = new Widget<Fl_Tabs>(0, 0, 990, 485);
    m_Tabs->box(FL_PLASTIC_UP_BOX);

    // The page starts 25 pixels below the top of the tabs, which leaves FLTK the strip where it
    // draws the tab labels.
    m_LocationPage = new Widget<Fl_Group>(0, 25, 990, 505);
    m_LocationPage->labeltype(IMAGE_AND_TEXT_LABEL);
    m_LocationPage->image(m_WorldImage);
    m_LocationPage->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);

    // The callback runs at each change of the text, so the name reaches the station at every
    // keystroke without waiting for the field to be left.
    m_NameInput = new Widget<Fl_Input>(150, 40, 210, 25);
    m_NameInput->when(FL_WHEN_CHANGED);

    m_CountryChoice = makeChoice(70);
    // Items follow the order of the list because updateObjectFromWidgets uses the item number as a
    // position in that same list.
    for (const std::string& name : C_Country::getCountryNamesList())
        m_CountryChoice->addItem(name);
    selectItem(m_CountryChoice, COUNTRY_ITEM_AT_START);

    // The base built the type choice hidden; this page shows it.
    m_LocationPage->add(m_TypeChoice);
    // The add() above also took the widget out of its former group, so it now moves, hides and is
    // deleted with this page.
    m_TypeChoice->resize(150, 100, 210, 25);
    m_TypeChoice->align(FL_ALIGN_LEFT);
    m_TypeChoice->show();

    m_TimeOffsetChoice = new C_TimeOffsetChoiceWidget(150, 130, 210, 25);
    m_TimeOffsetChoice->align(FL_ALIGN_LEFT);

    m_ClimateChoice = makeChoice(160);
    for (const std::string& name : C_Climate::getClimateNamesList())
        m_ClimateChoice->addItem(name);
    selectItem(m_ClimateChoice, CLIMATE_ITEM_AT_START);

    m_CommentInput = new Widget<Fl_Multiline_Input>(150, 190, 210, 70);
    m_CommentInput->align(FL_ALIGN_LEFT);
    TextBoxes::wrapLines(*m_CommentInput);
    m_NameInput->align(FL_ALIGN_LEFT);

    // The coordinates widget places itself relative to the page it is built
    // in; it belongs at (280, 355) of the editor.
    m_CoordinatesInput = new C_CoordinatesInputWidget(0, 0);
    m_CoordinatesInput->position(x() + 280, y() + 355);
    m_CoordinatesInput->setAltitudeEditable(true);
    m_WorldMap = new C_WorldMapWidget(x() + 380, y() + 40);
    // The map is given the address of the point held by the coordinates widget, so that widget has
    // to be built first.
    m_WorldMap->setGeoPoint(&m_CoordinatesInput->getGeoPoint());

    // Without this the data page would be created inside the location page instead of beside it.
    m_LocationPage->end();

    m_DataPage = new Widget<Fl_Group>(0, 25, 990, 505);
    m_DataPage->labeltype(IMAGE_AND_TEXT_LABEL);
    m_DataPage->image(m_ChartImage);
    m_DataPage->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    for (int i = 0; i < SERIES_COUNT; ++i)
    {
        auto* button = new Widget<Fl_Round_Button>(20, 45 + 30 * i, 200, 25);
        button->when(FL_WHEN_CHANGED);
        m_SeriesButtons.push_back(button);
    }
    for (int i = 0; i < SERIES_COUNT; ++i)
    {
        // All the histograms lie at the same place and only the first is left visible;
        // onSeriesButton swaps them.
        auto* histogram = new C_YearHistogramWidget(490, 55);
        histogram->setBarColor(SERIES[i].m_Colour);
        histogram->setEditable(true);
        // A month refused is named by its series and its month.
        const C_ValueField& series = SERIES[i].m_Field;
        // The lambda refers to the field in ValueFields, not to a variable of the loop, so it
        // stays valid after it. The label is looked up at each call and so follows the current
        // language.
        histogram->giveMonths(series, [this, &series] { return getString(series.m_LabelKey); });
        if (i != 0)
            histogram->hide();
        m_Histograms.push_back(histogram);
    }
    m_SeriesButtons[0]->value(1);
    // The yearly totals stand beside the buttons of their series: total k is at 75 + 30 * k, the
    // height of button k + 1, so k = 0 lines up with the global series in row 1.
    C_ValueOutputWidget** totals[3] = {&m_GlobalTotal, &m_DirectTotal, &m_DiffuseTotal};
    for (int k = 0; k < 3; ++k)
    {
        *totals[k] = new C_ValueOutputWidget(270, 75 + 30 * k, 90, 25);
        (*totals[k])->setPrecision(0);
        (*totals[k])->align(FL_ALIGN_RIGHT);
    }
    m_DataPage->end();
    m_Tabs->end();
    // Fl_Tabs shows the page given and hides its other children, so both pages must already be in
    // it.
    m_Tabs->value(m_LocationPage);

    // Below the location page's inputs and the data page's series, on both.
    m_AboveClearSkyNotice = new Widget<Fl_Box>(20, 270, 250, 85);
    // Created after the tabs were closed, the notice is a child of the editor itself and is drawn
    // after them, over whichever page is open. The load and save buttons below follow the same
    // rule.
    m_AboveClearSkyNotice->box(FL_DOWN_BOX);
    m_AboveClearSkyNotice->color(FL_RED);
    m_AboveClearSkyNotice->labelcolor(FL_WHITE);
    m_AboveClearSkyNotice->labelsize(12);
    m_AboveClearSkyNotice->align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    m_AboveClearSkyNotice->hide();

    m_LoadButton = new Widget<Fl_Button>(20, 365, 170, 40);
    m_LoadButton->box(FL_PLASTIC_UP_BOX);
    m_LoadButton->image(m_DriveImage);
    m_LoadButton->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    m_SaveButton = new Widget<Fl_Button>(20, 415, 170, 40);
    m_SaveButton->box(FL_PLASTIC_UP_BOX);
    m_SaveButton->image(m_DiskImage);
    m_SaveButton->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    end();

    // Fields that need only a write and a fresh display share onValueChanged; the climate asks a
    // question first and the position also moves the map. The comment field gets no callback here:
    // its text goes into the station with the next updateObjectFromWidgets. A callback at each key
    // would send its caret back to the start through updateWidgetsFromObject.
    setCallBack(m_NameInput, &C_MeteoStationIhm::onValueChanged);
    setCallBack(m_TypeChoice, &C_MeteoStationIhm::onValueChanged);
    setCallBack(m_CountryChoice, &C_MeteoStationIhm::onValueChanged);
    setCallBack(m_TimeOffsetChoice, &C_MeteoStationIhm::onValueChanged);
    for (C_YearHistogramWidget* histogram : m_Histograms)
        setCallBack(histogram, &C_MeteoStationIhm::onValueChanged);
    setCallBack(m_ClimateChoice, &C_MeteoStationIhm::onClimateChanged);
    setCallBack(m_CoordinatesInput, &C_MeteoStationIhm::onPositionChanged);
    for (Widget<Fl_Round_Button>* button : m_SeriesButtons)
        setCallBack(button, &C_MeteoStationIhm::onSeriesButton);
    setCallBack(m_LoadButton, &C_MeteoStationIhm::loadObjectFromFile);
    setCallBack(m_SaveButton, &C_MeteoStationIhm::saveObjectToFile);

    // Registered before setLabels, so that the strings of this file are there when the labels are
    // looked up.
    addStringsFileName("MonthsNames.xml");
    setLabels();
}

C_MeteoStationIhm::~C_MeteoStationIhm()
{
    // The widgets go with the group; the images outlive no widget that draws.
    delete m_WorldImage;
    // FLTK widgets keep only the pointer passed to image() and do not delete it, so the editor
    // owns these images.
    delete m_ChartImage;
    delete m_DiskImage;
    delete m_DriveImage;
}

// Can be called again after a change of language. The notice is rebuilt too, because its text
// contains translated month names.
void C_MeteoStationIhm::setLabels()
{
    m_LocationPage->setLabel(getString("LABEL_LOCATION_PAGE"));
    m_DataPage->setLabel(getString("LABEL_DATA_PAGE"));
    m_NameInput->setLabel(getString("LABEL_STATION_NAME"));
    m_CountryChoice->setLabel(getString("LABEL_COUNTRY"));
    m_TypeChoice->setLabel(getString("LABEL_TYPE"));
    m_TimeOffsetChoice->setLabel(getString("LABEL_TIMEOFFSET"));
    m_ClimateChoice->setLabel(getString("LABEL_CLIMATETYPE"));
    m_CommentInput->setLabel(getString("LABEL_COMMENT"));
    for (int i = 0; i < SERIES_COUNT; ++i)
    {
        m_SeriesButtons[i]->setLabel(getString(SERIES[i].m_ButtonKey));
        m_Histograms[i]->setTitle(getString(SERIES[i].m_Field.m_LabelKey));
    }
    m_GlobalTotal->setLabel(getString("LABEL_KWHYR"));
    m_DirectTotal->setLabel(getString("LABEL_KWHYR"));
    m_DiffuseTotal->setLabel(getString("LABEL_KWHYR"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
    showAboveClearSky();
}

void C_MeteoStationIhm::showAboveClearSky()
{
    // Without a station the list stays empty and the notice is hidden. Months 5 and 6 above the
    // limit give their two names joined by one comma.
    std::string months;
    if (hasObject())
        for (int m = 0; m < 12; ++m)
            if (m_Object->isMonthAboveClearSky(m))
                months += (months.empty() ? "" : ", ") + getString(ChartTexts::MONTH_KEYS[m]);
    if (months.empty())
    {
        m_AboveClearSkyNotice->hide();
        return;
    }
    boost::format text(getString("LABEL_ABOVE_CLEAR_SKY"));
    // A translation that has no place for the months is then shown as it is, where boost would
    // otherwise throw for the unused argument.
    text.exceptions(boost::io::no_error_bits);
    m_AboveClearSkyNotice->setLabel((text % months).str());
    m_AboveClearSkyNotice->show();
}

// Shows the station without firing the editor's callback. With no station the widgets keep what
// they show.
void C_MeteoStationIhm::updateWidgetsFromObject()
{
    if (!hasObject())
        return;
    const C_MeteoStation& station = *m_Object;
    m_NameInput->setValue(station.getName());
    m_CommentInput->setValue(station.getComment());
    m_CommentInput->position(0); // shown from its start

    // A name missing from the lists (saved under another language) shows no item.
    selectItem(m_CountryChoice, positionIn(C_Country::getCountryNamesList(), station.getCountry().getName()));
    selectItem(m_ClimateChoice, positionIn(C_Climate::getClimateNamesList(), station.getClimate().getName()));

    // The coordinates widget takes the point first, because the map on the next line is given that
    // widget's point and not the station's.
    m_CoordinatesInput->setGeoPoint(station.getGeoPoint());
    m_WorldMap->setGeoPoint(&m_CoordinatesInput->getGeoPoint());

    m_TimeOffsetChoice->showOffset(station.getGMT_Offset());

    m_TypeChoice->value(station.getTypeIndex());

    // Pointers to the station's own vectors, in the order of SERIES.
    const std::vector<double>* series[SERIES_COUNT] = {
        &station.getSolarFractionData(),  &station.getGlobalInsolationData(), &station.getDirectRadiationData(),
        &station.getDiffuseRadiationData(), &station.getLinkTroubleData(),     &station.getAirTemperatureData(),
        &station.getWindSpeedData()};
    for (int i = 0; i < SERIES_COUNT; ++i)
        m_Histograms[i]->showStored(*series[i]);

    // Summed from the station, not from the histograms, so the totals match what was really
    // stored, including series just copied from a climate.
    m_GlobalTotal->setValue(sum(station.getGlobalInsolationData()));
    m_DirectTotal->setValue(sum(station.getDirectRadiationData()));
    m_DiffuseTotal->setValue(sum(station.getDiffuseRadiationData()));
    showAboveClearSky();
}

// Writes every field of the editor except the climate, which onClimateChanged sets.
void C_MeteoStationIhm::updateObjectFromWidgets()
{
    if (!hasObject())
        return;
    C_MeteoStation& station = *m_Object;
    station.setName(m_NameInput->getValue());
    station.setComment(m_CommentInput->getValue());
    // The type's id travels in the user data of the menu item, so the item's position does not
    // matter; with no item selected the type is kept. The cast passes through an integer as wide
    // as a pointer, since a direct cast to the narrower unsigned int is refused on 64-bit
    // platforms.
    if (m_TypeChoice->mvalue() != nullptr)
        station.setTypeId(static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(m_TypeChoice->mvalue()->user_data())));

    double offset = 0.0;
    if (m_TimeOffsetChoice->changedOffset(offset))
        station.setGMT_Offset(offset);

    // This is -1 when the station's country is not in the list, and the country then stays as it
    // was instead of being replaced at the next edit.
    const int countryItem = m_CountryChoice->value();
    const std::vector<std::string>& countries = C_Country::getCountryNamesList();
    if (countryItem >= 0 && countryItem < static_cast<int>(countries.size()))
        station.setCountry(C_Country::getCodeFromName(countries[countryItem]));

    station.setGeoPoint(m_CoordinatesInput->getGeoPoint()); // the station recomputes its sun tables

    // The flag is the one copyClimateSeries raises for a southern latitude. The histograms already
    // hold the station's own months, so it is false here.
    station.setSolarFractionData(m_Histograms[0]->storedValues(), false);
    station.setGlobalInsolationData(m_Histograms[1]->storedValues(), false);
    station.setDirectRadiationData(m_Histograms[2]->storedValues(), false);
    station.setDiffuseRadiationData(m_Histograms[3]->storedValues(), false);
    station.setLinkTroubleData(m_Histograms[4]->storedValues(), false);
    station.setAirTemperatureData(m_Histograms[5]->storedValues(), false);
    station.setWindSpeedData(m_Histograms[6]->storedValues(), false);
}

void C_MeteoStationIhm::applyEdit(bool withClimateSeries)
{
    // Must come before the climate's series: the histograms still show the old values, and writing
    // them afterwards would undo the copy. It also stores the position, whose latitude
    // copyClimateSeries reads.
    updateObjectFromWidgets();
    // The owner is told once the change is complete: with the climate's
    // series when they were asked for.
    if (withClimateSeries)
        copyClimateSeries();
    // Shows what the station really holds and brings the totals and the notice up to date before
    // the owner reads the station.
    updateWidgetsFromObject();
    do_callback();
}

// runCommand returns false when the command failed. Showing the station again may fail as well, so
// it gets a runCommand of its own.
void C_MeteoStationIhm::onValueChanged()
{
    // A refused value: the series show the station as it stayed.
    if (!UserDialogs::runCommand([this] { applyEdit(); }))
        UserDialogs::runCommand([this] { updateWidgetsFromObject(); });
}

void C_MeteoStationIhm::onClimateChanged()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        const int item = m_ClimateChoice->value();
        const std::vector<std::string>& climates = C_Climate::getClimateNamesList();
        if (item < 0 || item >= static_cast<int>(climates.size()))
            return;
        // Set before applyEdit, because copyClimateSeries takes the series from the station's
        // climate and updateObjectFromWidgets does not write it.
        m_Object->setClimate(C_Climate::getCodeFromName(C_CaracterSetConversions::Latin1ToLocal(climates[item])));
        // The first button, yes, returns 0; any other answer keeps the present series. The new
        // climate is applied in both cases.
        const bool replace = UserDialogs::choice(getString("LABEL_CHANGE_METEO_FROM_CLIMATE"), getString("LABEL_YES"),
                                                 getString("LABEL_NO")) == 0;
        applyEdit(replace);
    });
}

// Needs a station, which onClimateChanged has checked. Six of the series copied here, such as rain
// and water temperature, have no histogram in this editor.
void C_MeteoStationIhm::copyClimateSeries()
{
    C_MeteoStation& station = *m_Object;
    const C_Climate climate = station.getClimate();
    // The equator itself counts as north: -0.1 gives true, 0.0 gives false.
    const bool south = station.getGeoPoint().get_Lat() < 0.0;
    station.setAirTemperatureData(climate.getAirTemperatureData(), south);
    station.setWaterTemperatureData(climate.getWaterTemperatureData(), south);
    station.setMonthInsolationData(climate.getMonthInsolationData(), south);
    station.setGlobalInsolationData(climate.getGlobalInsolationData(), south);
    station.setSolarFractionData(climate.getSolarFractionData(), south);
    station.setWindSpeedData(climate.getWindSpeedData(), south);
    station.setParameter_cData(climate.getParameter_cData(), south);
    station.setParameter_aData(climate.getParameter_aData(), south);
    station.setParameter_D10Data(climate.getParameter_D10Data(), south);
    station.setLinkTroubleData(climate.getLinkTroubleData(), south);
    station.setRainData(climate.getRainData(), south);
    station.setDirectRadiationData(climate.getDirectRadiationData(), south);
    station.setDiffuseRadiationData(climate.getDiffuseRadiationData(), south);
}

void C_MeteoStationIhm::onPositionChanged()
{
    // Moves the mark even when no station is held, a case in which updateWidgetsFromObject returns
    // before it reaches the map.
    m_WorldMap->setGeoPoint(&m_CoordinatesInput->getGeoPoint());
    redraw();
    onValueChanged();
}

void C_MeteoStationIhm::onSeriesButton()
{
    for (int i = 0; i < SERIES_COUNT; ++i)
    {
        // The button clicked is known by the keyboard focus, which FLTK gives it on the click
        // while visible focus is on.
        const bool chosen = Fl::focus() == m_SeriesButtons[i];
        // Setting every button gives them radio behaviour: a click on the one already lit would
        // switch it off, and this lights it again. value() runs no callback, so the loop does not
        // call itself.
        m_SeriesButtons[i]->value(chosen ? 1 : 0);
        if (chosen)
            m_Histograms[i]->show();
        else
            m_Histograms[i]->hide();
    }
    redraw();
}

// The one list used for both locking and unlocking, so that whatever is locked is also released.
// The series buttons are left out, which lets the user look through the charts of a locked
// station.
std::vector<Fl_Widget*> C_MeteoStationIhm::lockableWidgets() const
{
    std::vector<Fl_Widget*> widgets = {m_NameInput,        m_CountryChoice, m_TypeChoice,   m_CommentInput,
                                       m_TimeOffsetChoice, m_ClimateChoice, m_CoordinatesInput};
    widgets.insert(widgets.end(), m_Histograms.begin(), m_Histograms.end());
    return widgets;
}

void C_MeteoStationIhm::lockEdition()
{
    for (Fl_Widget* widget : lockableWidgets())
        TextBoxes::lockControl(*widget, true);
    // Hidden, not just disabled; unlockEdition must show them again.
    m_LoadButton->hide();
    m_SaveButton->hide();
}

void C_MeteoStationIhm::unlockEdition()
{
    for (Fl_Widget* widget : lockableWidgets())
        TextBoxes::lockControl(*widget, false);
    m_LoadButton->show();
    m_SaveButton->show();
}
