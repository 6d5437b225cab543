/*
 * Keeps one WGS84 point and shows it in two forms, latitude and longitude or UTM figures, of which
 * one is visible at a time. Each edit of a position input ends in onCoordinatesChanged, which
 * compares the inputs with the values last shown, converts only the form that was edited into the
 * point, refreshes the other form and then tells the owner. The m_Shown members are what makes
 * this work, so whatever writes an input must record it afterwards. Altitude is stored above the
 * ellipsoid and shown above sea level, the geoid height being the difference.
 */
#include "screens/results/widgets/C_CoordinatesInputWidget.h"

#include "catalogue/ShownNumbers.h"
#include "catalogue/ValueFields.h"
#include "foundation/widgets/GroupOrigin.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeodesicSystem.h"
#include "geodesy/C_UTM_Map.h"
#include "geodesy/GeoStandards.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/generic/TypedRanges.h"

#include <FL/fl_draw.H>

#include <boost/format.hpp>

#include <cmath>
#include <valarray>

namespace
{
// The largest figures of a UTM grid, as the table of ranges gives them.
const unsigned int EASTING_MAX = static_cast<unsigned int>(ValueFields::POSITION_UTM_EASTING.m_Range.m_High);
const unsigned int NORTHING_MAX = static_cast<unsigned int>(ValueFields::POSITION_UTM_NORTHING.m_Range.m_High);
// One Latin-1 byte, like the other texts of this widget, not the two bytes of UTF-8.
const char* const DEGREE_SIGN = "\xB0";

// The latitude or longitude fields judge what is typed against the table's
// range of the coordinate, and the minutes and seconds fields are given their
// own entries of the table: their range, their kind (the minutes are a
// count) and their names. A refusal names the degrees as the designer typed
// them, with the hemisphere chosen beside them ("95\xB0 S"), never the
// signed coordinate judged.
void giveRules(C_AngleInputWidget& angle, const C_ValueField& coordinate)
{
    // The lambdas below keep this pointer as long as the angle widget keeps its rule, so the
    // coordinate must outlive the widget; a temporary must not be passed.
    const C_ValueField* const named = &coordinate;
    const std::function<std::string(double)> judged = TypedRanges::rule(coordinate);
    const C_AngleInputWidget::DegreesRule degreesRule =
        [named, judged](double signedDegrees, double typed, const std::string& hemisphere)
    {
        // An empty text means accepted, both in the rule asked here and in the one returned. The
        // signed value is judged, so 95 typed with S is judged as -95.
        if (judged(signedDegrees).empty())
            return std::string();
        const std::string degrees = ShownNumbers::typed(typed);
        // Without a hemisphere the number stands alone, with no degree sign after it.
        return TypedRanges::refusal(TypedRanges::tableName(*named),
                                    hemisphere.empty() ? degrees : degrees + DEGREE_SIGN + " " + hemisphere,
                                    named->m_Range, named->m_ShownScale);
    };
    angle.setDegreesRule(degreesRule, [named] { return TypedRanges::tableName(*named); });
    TypedRanges::give(angle.minutesInput().field(), ValueFields::POSITION_ARC_MINUTES);
    TypedRanges::give(angle.secondsInput().field(), ValueFields::POSITION_ARC_SECONDS);
}
// Zone 31 has its central meridian at 6 * 31 - 183 = 3 degrees east.
const int DEFAULT_ZONE = 31;
// The text size of the UTM figures: seven digits and two decimals fit.
constexpr Fl_Fontsize UTM_FIGURE_TEXT_SIZE = 12;
} // namespace

namespace CoordinatesInput
{
// The comparison is strict, so 2.5, as far from 2 as from 3, gives 2, while 2.6 gives 3. Below
// zero a tie also goes down: -0.5 gives -1, which zoneGivesFigures refuses, while -0.4 gives zero
// and is accepted.
double nearestMetre(double v)
{
    const double c = std::ceil(v);
    const double f = std::floor(v);
    return std::fabs(v - f) > std::fabs(c - v) ? c : f;
}

unsigned int unsignedInputValue(double v, unsigned int maxValue)
{
    // NaN would pass both comparisons below as false and reach the cast, where converting it to an
    // unsigned integer is undefined.
    if (!std::isfinite(v))
        return 0;
    const double metres = nearestMetre(v);
    if (metres <= 0.0)
        return 0;
    // Both bounds are tested on the double, before the cast, since a negative or too large value
    // has no defined unsigned result.
    if (metres >= maxValue)
        return maxValue;
    return static_cast<unsigned int>(metres);
}

bool zoneGivesFigures(double degreesFromMeridian, double x, double y)
{
    // The remainder brings the difference into -180 to 180, so that neighbours across the date
    // line stay close: longitude 179 against the meridian -177 of zone 1 differs by 356, which
    // becomes -4 and counts as 4 degrees.
    const double fromMeridian = std::fabs(std::remainder(degreesFromMeridian, 360.0));
    // The figures are rounded before they are compared, so the test is on the whole metres that
    // would be shown, and a value a fraction above the maximum that rounds down to it still
    // passes.
    return fromMeridian < 90.0 && std::isfinite(x) && std::isfinite(y) && nearestMetre(x) >= 0.0 &&
           nearestMetre(x) <= EASTING_MAX && nearestMetre(y) >= 0.0 && nearestMetre(y) <= NORTHING_MAX;
}
} // namespace CoordinatesInput

// Children created before end() join this group. The order matters: the group is placed first,
// then the children are made, then rules and callbacks are attached, and last the values shown are
// recorded and the labels set, which needs every child to exist.
C_CoordinatesInputWidget::C_CoordinatesInputWidget(int x, int y)
    : I_StringsLocalizer("CoordinatesInputWidget.xml")
    , Widget<Fl_Group>(0, 0, 435, 115)
    , m_GeoPoint(0.0, 0.0, 0.0, 0, Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth)
    , m_UTMMap(new Geo::C_UTM_Map(Geo::UTM_WGS84_Map))
    , m_AltitudeEditable(false)
    , m_ShownLat(0.0)
    , m_ShownLon(0.0)
    , m_ShownEasting(0.0)
    , m_ShownNorthing(0.0)
    , m_ShownFigures(true)
    , m_ShownZone(DEFAULT_ZONE)
    , m_ShownHemisphere(0)
    , m_ShownAltitude(0.0)
{
    addStringsFileName("StandartLabels.xml");
    // Moved while the group is still empty, so that X and Y below are its final place. The plain
    // FLTK children get window coordinates built from them, whereas the latitude, longitude and
    // figure inputs are passed offsets within the group.
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));
    align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    const int X = this->x();
    const int Y = this->y();
    const Fl_Color fieldColour = fl_color_average(FL_WHITE, FL_BLACK, 0.7f);

    m_pLatitudeInput = new C_LatitudeInputWidget(100, 0);
    m_pLongitudeInput = new C_LongitudeInputWidget(100, 30);
    // Each figure wide enough for the widest value of its range, with every
    // decimal it may show.
    m_pEastingInput = new C_FloatInputWidget(100, 0, 90, 25, nullptr, EASTING_MAX, 7, 7, "%|1$.0f|", 7);
    // The UTM inputs start hidden because the system choice starts at latitude and longitude.
    m_pEastingInput->hide();
    m_pEastingInput->setValue(0.0);
    m_pNorthingInput = new C_FloatInputWidget(100, 30, 90, 25, nullptr, NORTHING_MAX, 7, 7, "%|1$.0f|", 7);
    m_pNorthingInput->hide();
    m_pNorthingInput->setValue(0.0);
    // The axes' letters, in every language; the colon never parts from its
    // letter.
    m_pEastingInput->setLabel("X\xA0:");
    m_pNorthingInput->setLabel("Y\xA0:");
    // A figure typed with decimals of a metre fits whole, one size smaller.
    for (C_FloatInputWidget* figure : {m_pEastingInput, m_pNorthingInput})
        figure->field().textsize(UTM_FIGURE_TEXT_SIZE);
    // Zone and hemisphere sit beside easting and northing, so that the help
    // button of the last row stays reachable in every system.
    m_pZoneCounter = new Widget<Fl_Counter>(X + 285, Y, 120, 25);
    m_pZoneCounter->align(FL_ALIGN_LEFT);
    m_pZoneCounter->range(1, 60);
    m_pZoneCounter->step(1);
    m_pZoneCounter->lstep(10);
    m_pZoneCounter->value(DEFAULT_ZONE);
    m_pZoneCounter->hide();
    m_pHemisphereChoice = new Widget<Fl_Choice>(X + 285, Y + 30, 45, 25);
    m_pHemisphereChoice->align(FL_ALIGN_LEFT);
    // The order gives the index used elsewhere: 0 is north, and 1 is south, passed to the map as
    // -1.
    m_pHemisphereChoice->addItem("N");
    m_pHemisphereChoice->addItem("S");
    m_pHemisphereChoice->value(0);
    m_pHemisphereChoice->hide();
    // Output and input share the same place in the third row; setAltitudeEditable shows one and
    // hides the other.
    m_pAltitudeOutput = new Widget<Fl_Output>(X + 100, Y + 60, 80, 25);
    m_pAltitudeOutput->align(FL_ALIGN_LEFT);
    m_pAltitudeOutput->color(fieldColour);
    m_pAltitudeInput = new C_FloatInputWidget(100, 60, 105, 25, nullptr,
                                              ValueFields::POSITION_ALTITUDE.m_Range.m_High, 6, 6, "%|1$.1f|", 4);
    m_pAltitudeInput->align(FL_ALIGN_LEFT);
    m_pAltitudeInput->color(fieldColour);
    m_pAltitudeInput->setValue(0.0);
    m_pAltitudeInput->hide();
    m_pTerrainButton = new Widget<Fl_Button>(X + 250, Y + 60, 150, 25);
    m_pTerrainButton->hide();
    m_pSystemChoice = new Widget<Fl_Choice>(X + 100, Y + 90, 150, 25);
    m_pSystemChoice->align(FL_ALIGN_LEFT);
    // The items must be added in the order of the System enum, because the chosen index is
    // compared with its values directly.
    m_pSystemChoice->addItem("Lat-Lon WGS84");
    m_pSystemChoice->addItem("Lat-Lon NTF");
    m_pSystemChoice->addItem("UTM WGS84");
    m_pSystemChoice->value(0);
    m_pSystemChoice->when(FL_WHEN_CHANGED);
    m_pHelpButton = new Widget<Fl_Button>(X + 265, Y + 90, 170, 25);
    m_pHelpButton->box(FL_PLASTIC_UP_BOX);
    end();

    // Every value typed is judged against the table of ranges when its field
    // is left, and a refused one told in the designer's words.
    giveRules(*m_pLatitudeInput, ValueFields::POSITION_LATITUDE);
    giveRules(*m_pLongitudeInput, ValueFields::POSITION_LONGITUDE);
    m_pEastingInput->setRule(TypedRanges::rule(ValueFields::POSITION_UTM_EASTING));
    m_pNorthingInput->setRule(TypedRanges::rule(ValueFields::POSITION_UTM_NORTHING));
    TypedRanges::give(m_pAltitudeInput->field(), ValueFields::POSITION_ALTITUDE);

    // The position inputs share one handler, which does not ask which of them called but finds out
    // by comparing values.
    setCallBack(m_pLatitudeInput, &C_CoordinatesInputWidget::onCoordinatesChanged);
    setCallBack(m_pLongitudeInput, &C_CoordinatesInputWidget::onCoordinatesChanged);
    setCallBack(m_pEastingInput, &C_CoordinatesInputWidget::onCoordinatesChanged);
    setCallBack(m_pNorthingInput, &C_CoordinatesInputWidget::onCoordinatesChanged);
    setCallBack(m_pHemisphereChoice, &C_CoordinatesInputWidget::onCoordinatesChanged);
    setCallBack(m_pZoneCounter, &C_CoordinatesInputWidget::onCoordinatesChanged);
    setCallBack(m_pAltitudeInput, &C_CoordinatesInputWidget::onAltitudeChanged);
    setCallBack(m_pTerrainButton, &C_CoordinatesInputWidget::onUpdateAltitude);
    setCallBack(m_pSystemChoice, &C_CoordinatesInputWidget::onSystemChanged);
    setCallBack(m_pHelpButton, &C_CoordinatesInputWidget::onHelp);

    // Read back from the fields instead of assumed to be zero, so that the first callback sees no
    // difference unless the user made one.
    m_ShownLat = m_pLatitudeInput->getLat();
    m_ShownLon = m_pLongitudeInput->getLon();
    setLabels();
    show();
}

C_CoordinatesInputWidget::~C_CoordinatesInputWidget()
{
    // Only the map is deleted by hand: an FLTK group deletes its own children.
    delete m_UTMMap;
}

// Both altitude fields get the same label, since either may stand in that place.
void C_CoordinatesInputWidget::setLabels()
{
    setTooltip(getString("LABEL_GEOGRAPHICCOORDINATES"));
    m_pZoneCounter->setLabel(getString("LABEL_UTMAREA"));
    m_pHemisphereChoice->setTooltip(getString("LABEL_HEMISPHERE"));
    m_pAltitudeOutput->setLabel(getString("LABEL_ALTITUDE"));
    m_pAltitudeInput->setLabel(getString("LABEL_ALTITUDE"));
    m_pAltitudeOutput->setTooltip(getString("LABEL_TERRAIN_AMSL"));
    m_pTerrainButton->setTooltip(getString("LABEL_UPDATEFROMDB"));
    m_pSystemChoice->setTooltip(getString("LABEL_COORDINATESSYSTEM"));
    m_pTerrainButton->setLabel(getString("LABEL_UPDATEALT"));
    m_pSystemChoice->setLabel(getString("LABEL_SYSTEM"));
    m_pHelpButton->setLabel(getString("LABEL_HELPBUTTON"));
    m_pLatitudeInput->setLabels(getString("LABEL_LATITUDE"), getString("LABEL_HEMISPHERE"),
                                getString("LABEL_DECIMALDEGREES"), getString("LABEL_ARCDEGREES"),
                                getString("LABEL_ARCMINUTES"), getString("LABEL_ARCSECONDS"),
                                getString("LABEL_LATITUDEFORMAT"));
    m_pLongitudeInput->setLabels(getString("LABEL_LONGITUDE"), getString("LABEL_HEMISPHERE"),
                                 getString("LABEL_DECIMALDEGREES"), getString("LABEL_ARCDEGREES"),
                                 getString("LABEL_ARCMINUTES"), getString("LABEL_ARCSECONDS"),
                                 getString("LABEL_LONGITUDEFORMAT"));
}

void C_CoordinatesInputWidget::setAltitudeEditable(bool editable)
{
    m_AltitudeEditable = editable;
    if (editable)
    {
        m_pAltitudeInput->show();
        m_pAltitudeOutput->hide();
        // The other branch does not bring the button back; markPositionShown does, the next time a
        // position is shown.
        m_pTerrainButton->hide();
    }
    else
    {
        m_pAltitudeInput->hide();
        m_pAltitudeOutput->show();
    }
}

// Changes visibility only, neither the values nor the system choice, so the inputs about to appear
// must be filled first, as onSystemChanged does.
void C_CoordinatesInputWidget::showLatLonInputs(bool show)
{
    if (show)
    {
        m_pLatitudeInput->show();
        m_pLongitudeInput->show();
        m_pEastingInput->hide();
        m_pNorthingInput->hide();
        m_pZoneCounter->hide();
        m_pHemisphereChoice->hide();
    }
    else
    {
        m_pLatitudeInput->hide();
        m_pLongitudeInput->hide();
        m_pEastingInput->show();
        m_pNorthingInput->show();
        m_pZoneCounter->show();
        m_pHemisphereChoice->show();
    }
}

// Fills the hidden form as well as the visible one. Otherwise its old values would stay on record
// for a point that has moved.
void C_CoordinatesInputWidget::showPosition()
{
    showLatLon();
    showUTM();
}

void C_CoordinatesInputWidget::showLatLon()
{
    double lat = m_GeoPoint.get_Lat();
    double lon = m_GeoPoint.get_Lon();
    if (m_pSystemChoice->value() == LAT_LON_NTF)
    {
        // The conversion changes its argument, so it works on a copy and m_GeoPoint stays in
        // WGS84. The altitude goes along because a change of geodetic system is made in three
        // dimensions.
        Geo::C_GeoPoint ntf(lat, lon, m_GeoPoint.get_Alt(), 0, Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth);
        Geo::WGS84_System.convert_to_system(ntf, Geo::NTF_System);
        lat = ntf.get_Lat();
        lon = ntf.get_Lon();
    }
    m_pLatitudeInput->setLat(lat);
    m_pLongitudeInput->setLon(lon);
    // Records what the fields return, not lat and lon themselves: if a field rounds what it is
    // given, the rounding must not look like an edit.
    recordLatLonShown();
}

void C_CoordinatesInputWidget::recordLatLonShown()
{
    m_ShownLat = m_pLatitudeInput->getLat();
    m_ShownLon = m_pLongitudeInput->getLon();
}

void C_CoordinatesInputWidget::showUTM()
{
    // A point on the equator counts as north.
    m_pHemisphereChoice->value(m_GeoPoint.get_Lat() >= 0.0 ? 0 : 1);
    showUTMFigures();
}

void C_CoordinatesInputWidget::showUTMFigures()
{
    const unsigned int zone = static_cast<unsigned int>(m_pZoneCounter->value());
    // The map keeps zone and hemisphere between calls, so both must be set before get_XY.
    m_UTMMap->set_Zone(zone);
    m_UTMMap->set_Hemisphere(m_pHemisphereChoice->value() == 1 ? -1 : 1);
    const std::valarray<double> xy = m_UTMMap->get_XY(m_GeoPoint);
    // Central meridian in degrees: zone 1 gives -177, zone 31 gives 3 and zone 60 gives 177. The
    // point's longitude is in radians and is converted to match.
    const double meridian = 6.0 * zone - 183.0;
    if (CoordinatesInput::zoneGivesFigures(m_GeoPoint.get_Lon() * 180.0 / M_PI - meridian, xy[0], xy[1]))
    {
        m_pEastingInput->setValue(CoordinatesInput::unsignedInputValue(xy[0], EASTING_MAX));
        m_pNorthingInput->setValue(CoordinatesInput::unsignedInputValue(xy[1], NORTHING_MAX));
    }
    else
    {
        // Empty fields tell the user that this zone has no figures for the point; recordUTMShown
        // then notes them as such, so that they are not taken for an edit.
        m_pEastingInput->setEmpty();
        m_pNorthingInput->setEmpty();
    }
    recordUTMShown();
}

void C_CoordinatesInputWidget::recordUTMShown()
{
    // One empty field is enough for the pair to count as not given.
    m_ShownFigures = !m_pEastingInput->isEmpty() && !m_pNorthingInput->isEmpty();
    m_ShownEasting = m_pEastingInput->getValue();
    m_ShownNorthing = m_pNorthingInput->getValue();
    m_ShownZone = static_cast<int>(m_pZoneCounter->value());
    m_ShownHemisphere = m_pHemisphereChoice->value();
}

double C_CoordinatesInputWidget::geoidHeight() const
{
    // Looked up at the point's present position, so a caller that moves the point must do so
    // before asking.
    const Geo::C_Earth* earth = m_GeoPoint.get_Earth();
    return earth == nullptr ? 0.0 : earth->get_GeoidHeightWGS84_m(m_GeoPoint);
}

void C_CoordinatesInputWidget::showAltitude()
{
    if (!m_AltitudeEditable)
        return;
    // Height above the ellipsoid less the geoid height gives height above sea level: 145 m stored
    // over a geoid at 45 m is shown as 100 m.
    m_pAltitudeInput->setValue(m_GeoPoint.get_Alt() - geoidHeight());
    m_ShownAltitude = m_pAltitudeInput->getValue();
}

bool C_CoordinatesInputWidget::utmFiguresChanged()
{
    // An empty field holds no number: it stays as it was shown.
    const auto changed = [](double held, double shown) {
        // NaN differs from itself, so without the second test two empty fields would count as
        // changed at each callback.
        return held != shown && !(std::isnan(held) && std::isnan(shown));
    };
    const bool figures = !m_pEastingInput->isEmpty() && !m_pNorthingInput->isEmpty();
    return figures != m_ShownFigures || changed(m_pEastingInput->getValue(), m_ShownEasting)
        || changed(m_pNorthingInput->getValue(), m_ShownNorthing);
}

bool C_CoordinatesInputWidget::utmGridChanged()
{
    // The counter holds a double; it is cut to a whole zone as in recordUTMShown, so that both
    // sides compare alike.
    return static_cast<int>(m_pZoneCounter->value()) != m_ShownZone
        || m_pHemisphereChoice->value() != m_ShownHemisphere;
}

// Takes over the coordinates alone, so that whatever else m_GeoPoint holds stays. As everywhere in
// this class, each set is followed by update_T_RGL_Geo before the point is used again.
void C_CoordinatesInputWidget::copyPosition(const Geo::C_GeoPoint& from, bool withAltitude)
{
    m_GeoPoint.set_Lat(from.get_Lat());
    m_GeoPoint.update_T_RGL_Geo();
    m_GeoPoint.set_Lon(from.get_Lon());
    m_GeoPoint.update_T_RGL_Geo();
    if (withAltitude)
    {
        m_GeoPoint.set_Alt(from.get_Alt());
        m_GeoPoint.update_T_RGL_Geo();
    }
}

void C_CoordinatesInputWidget::notifyOwner()
{
    // Runs the callback the owner has set on this group. setGeoPoint does not come here, so an
    // owner that answers by setting the point again starts no loop.
    do_callback();
}

void C_CoordinatesInputWidget::onCoordinatesChanged()
{
    // Exact comparison of doubles is right here, because the values on record were read from these
    // same fields.
    const bool latLonEdited
        = m_pLatitudeInput->getLat() != m_ShownLat || m_pLongitudeInput->getLon() != m_ShownLon;
    const bool utmEdited = utmFiguresChanged();
    // Only what the user typed counts: the inputs' own change flags also stay
    // set after a display.
    if (!latLonEdited && !utmEdited && !utmGridChanged())
        return;
    // A zone or hemisphere chosen with the figures as shown: the point stays,
    // shown in that grid; and until the designer has typed both figures of a
    // grid that could not give them, the point stays too.
    if (m_pSystemChoice->value() == UTM_WGS84 && !latLonEdited &&
        (!utmEdited || m_pEastingInput->isEmpty() || m_pNorthingInput->isEmpty()))
    {
        // With untouched figures the same point is written in the new grid. With one figure still
        // empty, the other is only recorded; once the second is typed, the pair goes from not
        // given to given, which counts as an edit and moves the point.
        if (!utmEdited)
            showUTMFigures();
        else
            recordUTMShown();
        markPositionShown();
        // The owner is not told, as the point has not moved.
        return;
    }

    switch (m_pSystemChoice->value())
    {
    case LAT_LON_WGS84:
        if (latLonEdited)
        {
            m_GeoPoint.set_Lat(m_pLatitudeInput->getLat());
            m_GeoPoint.update_T_RGL_Geo();
            m_GeoPoint.set_Lon(m_pLongitudeInput->getLon());
            m_GeoPoint.update_T_RGL_Geo();
        }
        break;
    case LAT_LON_NTF:
        if (latLonEdited)
        {
            // The typed NTF position at the point's height taken to NTF; the
            // point keeps its own altitude, as after a UTM entry.
            Geo::C_GeoPoint wgs84(m_GeoPoint.get_Lat(), m_GeoPoint.get_Lon(), m_GeoPoint.get_Alt(), 0,
                                  Geo::WGS84_System, Geo::C_GeoPoint::m_pDefaultEarth);
            Geo::WGS84_System.convert_to_system(wgs84, Geo::NTF_System);
            // wgs84 has been converted by now, so its altitude is the point's height in NTF, which
            // belongs with the typed NTF position.
            Geo::C_GeoPoint ntf(m_pLatitudeInput->getLat(), m_pLongitudeInput->getLon(), wgs84.get_Alt(), 0,
                                Geo::NTF_System, Geo::C_GeoPoint::m_pDefaultEarth);
            Geo::NTF_System.convert_to_system(ntf, Geo::WGS84_System);
            copyPosition(ntf, false);
        }
        break;
    case UTM_WGS84:
        if (utmEdited)
        {
            // Set again before the inverse projection, because the zone or hemisphere may have
            // been changed since the map was last used.
            m_UTMMap->set_Zone(static_cast<unsigned int>(m_pZoneCounter->value()));
            m_UTMMap->set_Hemisphere(m_pHemisphereChoice->value() == 1 ? -1 : 1);
            const Geo::C_GeoPoint p =
                m_UTMMap->get_Point(m_pEastingInput->getValue(), m_pNorthingInput->getValue(), 0.0, 0);
            // The point keeps its altitude: the projection gives none.
            copyPosition(p, false);
        }
        break;
    default:
        break;
    }
    // The altitude shown above sea level is kept above the ellipsoid, at the new position.
    if (m_AltitudeEditable && m_pAltitudeInput->getValue() != m_ShownAltitude)
    {
        // This also takes an altitude typed but not yet applied. The point has already been moved,
        // so the geoid height is that of the new place.
        m_GeoPoint.set_Alt(m_pAltitudeInput->getValue() + geoidHeight());
        m_GeoPoint.update_T_RGL_Geo();
    }
    // The inputs typed in keep their text, cursor and selection: only the
    // hidden form of the position follows the point.
    if (latLonEdited)
    {
        recordLatLonShown();
        // The zone chosen is kept even when the point has left it; the hemisphere follows the
        // point, and the figures go empty if the zone cannot give them.
        showUTM();
    }
    if (utmEdited)
    {
        recordUTMShown();
        showLatLon();
    }
    // A move keeps the height above the ellipsoid but may change the geoid height: 145 m stored
    // shows 100 m over a geoid at 45 m, and 95 m over one at 50 m.
    showAltitude();
    markPositionShown();
    // Comes last, when point, inputs and records agree, because the owner's callback may call back
    // into this widget.
    notifyOwner();
}

void C_CoordinatesInputWidget::markPositionShown()
{
    m_pLatitudeInput->clear_changed();
    m_pLongitudeInput->clear_changed();
    m_pEastingInput->clear_changed();
    m_pNorthingInput->clear_changed();
    m_pZoneCounter->clear_changed();
    m_pHemisphereChoice->clear_changed();
    // A terrain altitude belongs to one position, so the button is offered again whenever a
    // position has been shown.
    if (!m_AltitudeEditable)
        m_pTerrainButton->show();
}

// Changes only how the point is shown: the point stays and the owner is not told.
void C_CoordinatesInputWidget::onSystemChanged()
{
    if (m_pSystemChoice->value() == UTM_WGS84)
    {
        // The point's own zone; the designer may choose another.
        const unsigned int zone = m_UTMMap->get_Zone(m_GeoPoint);
        // Zone 0 stands for no zone and lies outside the counter's range of 1 to 60, so the
        // counter then keeps its value.
        if (zone != 0)
            m_pZoneCounter->value(zone);
        // Must follow the change of zone, since the figures are computed from the counter.
        showUTM();
        showLatLonInputs(false);
    }
    else
    {
        // Refilled also between the two latitude and longitude systems, because the same point has
        // other degrees in NTF than in WGS84.
        showPosition();
        showLatLonInputs(true);
    }
}

void C_CoordinatesInputWidget::setGeoPoint(const Geo::C_GeoPoint& point)
{
    // Compared before the assignment, after which the two would no longer differ.
    const bool moved = point != m_GeoPoint;
    m_GeoPoint = point;
    // Owners show their object again after every edit it reported: the point
    // the inputs already show leaves them, and the text being typed, alone.
    if (!moved)
        return;
    showPosition();
    showAltitude();
    markPositionShown();
}

void C_CoordinatesInputWidget::onAltitudeChanged()
{
    if (!m_AltitudeEditable)
        return;
    const double shown = m_pAltitudeInput->getValue();
    // An untouched figure leaves the stored height as it is, instead of rebuilding it from what
    // the field shows.
    if (shown != m_ShownAltitude)
    {
        m_GeoPoint.set_Alt(shown + geoidHeight());
        m_GeoPoint.update_T_RGL_Geo();
        // Recorded so that onCoordinatesChanged does not take the same altitude for a new edit.
        m_ShownAltitude = shown;
    }
    notifyOwner();
}

void C_CoordinatesInputWidget::onUpdateAltitude()
{
    if (m_AltitudeEditable)
        return;
    const Geo::C_Earth* earth = m_GeoPoint.get_Earth();
    const double terrain = earth == nullptr ? 0.0 : earth->get_TerrainAltMSL_m(m_GeoPoint);
    const double geoid = earth == nullptr ? 0.0 : earth->get_GeoidHeightWGS84_m(m_GeoPoint);
    // The terrain model gives height above sea level and the point needs height above the
    // ellipsoid: terrain at 120 m over a geoid at 45 m is stored as 165 m, while the output shows
    // 120.
    m_GeoPoint.set_Alt(terrain + geoid);
    m_GeoPoint.update_T_RGL_Geo();
    // The bound keeps the cast within the range of int. The fraction is dropped toward zero, so
    // 120.9 shows as 120 and -3.7 as -3; a height that fails the test leaves the output empty.
    m_TerrainText = std::isfinite(terrain) && std::fabs(terrain) < 1e9
        ? (boost::format("%|1$ #4d|") % static_cast<int>(std::trunc(terrain))).str()
        : std::string();
    m_pAltitudeOutput->value(C_CaracterSetConversions::Latin1ToLocal(m_TerrainText).c_str());
    // Hidden once used, until markPositionShown offers it again.
    m_pTerrainButton->hide();
}

void C_CoordinatesInputWidget::onHelp()
{
    UserDialogs::runCommand([this] { UserDialogs::choice(getString("LABEL_HELPMESSAGE"), getString("LABEL_OK")); });
}
