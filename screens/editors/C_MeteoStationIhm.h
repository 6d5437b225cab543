#pragma once
// Editor of one meteo station: a location page (name, country, type, time
// offset, climate, comment) and a data page showing one monthly series at a
// time as an editable histogram, with the yearly radiation totals. Most edits
// apply at once: the widgets are written into the station, the station is
// shown again and the editor's own callback fires, so that the owner copies
// the station back into its catalogue entry.
//
// The position is typed in a coordinates widget and marked on a world map;
// each coordinate typed is judged when its field is left (or at Return), and a
// kept one is applied at once, like the other fields, so that it is not lost
// when the owner shows another station before the next apply: the station
// moves once, to the value typed.
//
// The time offset choice offers whole hours only; the station's stored offset
// is rewritten only when the user picks another hour, so that a half- or
// quarter-hour offset survives every other edit.

#include "screens/generic/C_GenericObjectIhmBase.h"
#include "screens/generic/C_TimeOffsetChoiceWidget.h"

#include "model/solar/C_MeteoStation.h"

#include <vector>

class C_CoordinatesInputWidget;
class C_ValueOutputWidget;
class C_WorldMapWidget;
class C_YearHistogramWidget;
class Fl_PNG_Image;

class C_MeteoStationIhm : public C_GenericObjectIhmBase<C_MeteoStation, Widget<Fl_Group>>
{
public:
    static constexpr int SERIES_COUNT = 7;

    C_MeteoStationIhm();
    ~C_MeteoStationIhm() override;

    void setLabels() override;
    void updateWidgetsFromObject() override;
    void updateObjectFromWidgets() override;

    void lockEdition();
    void unlockEdition();

    void onValueChanged();
    void onClimateChanged();
    void onSeriesButton();
    void onPositionChanged();

    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_LocationPage;
    Widget<Fl_Group>* m_DataPage;
    Widget<Fl_Input>* m_NameInput;
    Widget<Fl_Choice>* m_CountryChoice;
    C_TimeOffsetChoiceWidget* m_TimeOffsetChoice;
    Widget<Fl_Choice>* m_ClimateChoice;
    Widget<Fl_Multiline_Input>* m_CommentInput;
    C_CoordinatesInputWidget* m_CoordinatesInput;
    C_WorldMapWidget* m_WorldMap;
    std::vector<C_YearHistogramWidget*> m_Histograms;
    std::vector<Widget<Fl_Round_Button>*> m_SeriesButtons;
    C_ValueOutputWidget* m_GlobalTotal;
    C_ValueOutputWidget* m_DirectTotal;
    C_ValueOutputWidget* m_DiffuseTotal;
    // Names the months whose global irradiation is above the cloudless sky of
    // the station's place (C_MeteoStation::isMonthAboveClearSky), on both
    // pages; hidden when there is none.
    Widget<Fl_Box>* m_AboveClearSkyNotice;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Choice>* typeChoice() const { return m_TypeChoice; }

private:
    // Writes the widgets into the station, with the climate's series when
    // asked, shows the result and tells the owner.
    void applyEdit(bool withClimateSeries = false);
    void copyClimateSeries();
    std::vector<Fl_Widget*> lockableWidgets() const;
    // Shows or hides the notice of the months above the cloudless sky, in
    // the current language.
    void showAboveClearSky();

    Fl_PNG_Image* m_WorldImage;
    Fl_PNG_Image* m_ChartImage;
    Fl_PNG_Image* m_DiskImage;
    Fl_PNG_Image* m_DriveImage;
};
