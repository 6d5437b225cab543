#pragma once
// Entry of one geographic position: latitude and longitude in WGS84 or NTF, or
// UTM easting and northing (WGS84) with zone and hemisphere, plus an altitude
// typed above sea level or taken from the terrain model. The position is kept
// as one WGS84 point whatever system the user types in.
//
// The inputs show the point in the selected system; only what the user
// actually changed is converted back, so showing a point and applying it
// without an edit leaves it exactly as it was.
//
// Every input is a value field: what the designer types is judged when the
// field is left or at Return, never while typing, against the range of its
// value in the table of ranges (catalogue/ValueFields.h: latitude, longitude,
// minutes and seconds of arc, UTM figures, altitude above sea level). A
// refused value is told and the point stays where it was; a kept one moves
// the point once, and the owner hears of it once.

#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/C_FloatInputWidget.h"
#include "foundation/widgets/C_LatitudeInputWidget.h"
#include "foundation/widgets/C_LongitudeInputWidget.h"
#include "geodesy/C_GeoPoint.h"
#include "screens/generic/ProgramWidgets.h"

#include <string>

namespace Geo
{
class C_UTM_Map;
}

namespace CoordinatesInput
{
// Whole metres shown for v: the nearer of floor and ceiling, a tie going down.
double nearestMetre(double v);
// The nearest metre as an unsigned input value, held in [0, maxValue].
unsigned int unsignedInputValue(double v, unsigned int maxValue);
// Whether a UTM zone gives a point's easting x and northing y as figures of
// its grid, for a point degreesFromMeridian of longitude from the zone's
// central meridian: less than 90 degrees (beyond, the projection folds back
// and gives the figures of another point), and figures the inputs hold,
// from 0 to their largest.
bool zoneGivesFigures(double degreesFromMeridian, double x, double y);
} // namespace CoordinatesInput

class C_CoordinatesInputWidget : public I_StringsLocalizer,
                                 public Widget<Fl_Group>,
                                 public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    enum System
    {
        LAT_LON_WGS84 = 0,
        LAT_LON_NTF = 1,
        UTM_WGS84 = 2
    };

    C_CoordinatesInputWidget(int x, int y);
    ~C_CoordinatesInputWidget() override;

    void setLabels() override;

    const Geo::C_GeoPoint& getGeoPoint() const { return m_GeoPoint; }
    void setGeoPoint(const Geo::C_GeoPoint& point);
    void setAltitudeEditable(bool editable);
    bool isAltitudeEditable() const { return m_AltitudeEditable; }
    void showLatLonInputs(bool show);

    void onCoordinatesChanged();
    void onAltitudeChanged();
    void onSystemChanged();
    void onUpdateAltitude();
    void onHelp();

    // Children, for the owner's layout and for tests.
    C_LatitudeInputWidget& latitudeInput() { return *m_pLatitudeInput; }
    C_LongitudeInputWidget& longitudeInput() { return *m_pLongitudeInput; }
    C_FloatInputWidget& eastingInput() { return *m_pEastingInput; }
    C_FloatInputWidget& northingInput() { return *m_pNorthingInput; }
    Widget<Fl_Choice>& hemisphereChoice() { return *m_pHemisphereChoice; }
    Widget<Fl_Counter>& zoneCounter() { return *m_pZoneCounter; }
    Widget<Fl_Output>& altitudeOutput() { return *m_pAltitudeOutput; }
    C_FloatInputWidget& altitudeInput() { return *m_pAltitudeInput; }
    Widget<Fl_Button>& terrainButton() { return *m_pTerrainButton; }
    Widget<Fl_Choice>& systemChoice() { return *m_pSystemChoice; }
    Widget<Fl_Button>& helpButton() { return *m_pHelpButton; }

private:
    // Fills the position inputs from the point in the selected system and
    // records what they show.
    void showPosition();
    void showLatLon();
    // The point in the zone chosen and its own hemisphere.
    void showUTM();
    // The point in the zone and hemisphere chosen: its easting and northing,
    // or none where the zone cannot give them.
    void showUTMFigures();
    // The position inputs' values as they stand, taken as shown.
    void recordLatLonShown();
    void recordUTMShown();
    void showAltitude();
    // The inputs now show the point: no edit is pending, and the terrain
    // button is offered again where the altitude comes from the terrain.
    void markPositionShown();
    // Geoid height above the ellipsoid at the point; 0 without an Earth model.
    double geoidHeight() const;
    // Whether the easting or northing differ from what was last shown.
    bool utmFiguresChanged();
    // Whether the zone or hemisphere differ from what was last shown.
    bool utmGridChanged();
    void copyPosition(const Geo::C_GeoPoint& from, bool withAltitude);
    void notifyOwner();

    Geo::C_GeoPoint m_GeoPoint;
    Geo::C_UTM_Map* m_UTMMap;
    bool m_AltitudeEditable;

    // What the inputs were last given, to tell a user edit from a display.
    double m_ShownLat;
    double m_ShownLon;
    double m_ShownEasting;
    double m_ShownNorthing;
    bool m_ShownFigures; // false: easting and northing shown empty
    int m_ShownZone;
    int m_ShownHemisphere;
    double m_ShownAltitude;

    C_LatitudeInputWidget* m_pLatitudeInput;
    C_LongitudeInputWidget* m_pLongitudeInput;
    // UTM figures, metres: a position computed shows them to the metre, a
    // figure typed keeps its decimals.
    C_FloatInputWidget* m_pEastingInput;
    C_FloatInputWidget* m_pNorthingInput;
    Widget<Fl_Choice>* m_pHemisphereChoice;
    Widget<Fl_Counter>* m_pZoneCounter;
    Widget<Fl_Output>* m_pAltitudeOutput;
    C_FloatInputWidget* m_pAltitudeInput;
    Widget<Fl_Button>* m_pTerrainButton;
    Widget<Fl_Choice>* m_pSystemChoice;
    Widget<Fl_Button>* m_pHelpButton;

    std::string m_TerrainText;
};
