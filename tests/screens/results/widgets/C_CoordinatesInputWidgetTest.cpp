// The coordinates input: the point stays where it was put until the user edits
// it, in every system; a position typed through the window; UTM figures
// against an independent projection; altitude shown above sea level and kept
// above the ellipsoid.
#include <gtest/gtest.h>

#include "screens/results/widgets/C_CoordinatesInputWidget.h"

#include "foundation/I_StringsLocalizer.h"
#include "foundation/Units.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeodesicSystem.h"
#include "geodesy/GeoStandards.h"
#include "geodesy/I_GeoidCalculator.h"
#include "support/CoordinatesTyping.h"
#include "support/EnglishAfterwards.h"
#include "support/ScriptedUserDialogs.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <cmath>
#include <cstring>

namespace
{
const double DEG = M_PI / 180.0;

// A geoid 48.5 m above the ellipsoid everywhere.
class ConstantGeoid : public Geo::I_GeoidCalculator
{
public:
    double get_GeoidHeightWGS84_m(const Geo::C_GeoPoint&) const override { return 48.5; }
    std::valarray<double> get_Gravity_ms2(const Geo::C_GeoPoint&) const override { return {0.0, 0.0, 9.81}; }
};

class EarthWithGeoid : public Geo::C_Earth
{
public:
    EarthWithGeoid() { m_pGeoidCalculator = new ConstantGeoid; }
};

bool identical(const Geo::C_GeoPoint& a, const Geo::C_GeoPoint& b)
{
    const double la = a.get_Lat(), lb = b.get_Lat(), oa = a.get_Lon(), ob = b.get_Lon(), ha = a.get_Alt(),
                 hb = b.get_Alt();
    return std::memcmp(&la, &lb, sizeof la) == 0 && std::memcmp(&oa, &ob, sizeof oa) == 0
        && std::memcmp(&ha, &hb, sizeof ha) == 0;
}

void countCall(Fl_Widget*, void* data)
{
    ++*static_cast<int*>(data);
}

class CoordinatesInputWidget : public ::testing::Test
{
protected:
    CoordinatesInputWidget() : m_Window(0, 0, 460, 150, "Coordinates input")
    {
        m_Input = new C_CoordinatesInputWidget(15, 20);
        m_Window.end();
        m_Input->callback(&countCall, &m_Notified);
    }
    Geo::C_GeoPoint point(double latDeg, double lonDeg, double alt)
    {
        return Geo::C_GeoPoint(latDeg * DEG, lonDeg * DEG, alt, 0, Geo::WGS84_System, m_Earth);
    }
    void selectSystem(int index)
    {
        m_Input->systemChoice().value(index);
        m_Input->systemChoice().do_callback();
    }
    // The designer chooses a UTM zone.
    void chooseZone(int zone)
    {
        m_Input->zoneCounter().value(zone);
        m_Input->zoneCounter().set_changed();
        m_Input->zoneCounter().do_callback();
    }
    // What the user's "apply" does: a coordinate callback with nothing typed.
    void applyWithoutEdit()
    {
        m_Input->zoneCounter().set_changed();
        m_Input->zoneCounter().do_callback();
    }

    EarthWithGeoid m_Earth;
    Fl_Window m_Window;
    C_CoordinatesInputWidget* m_Input;
    int m_Notified = 0;
};

TEST(CoordinatesNearestMetre, TieGoesDown)
{
    const struct
    {
        double v;
        double shown;
    } cases[] = {{2.5, 2.0}, {2.49, 2.0}, {2.51, 3.0}, {3.0, 3.0}, {4654130.891323308, 4654131.0},
                 {251535.079287617, 251535.0}, {0.0, 0.0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, CoordinatesInput::nearestMetre(c.v)) << c.v;
}

TEST(CoordinatesNearestMetre, UnsignedInputsNeverWrapAround)
{
    EXPECT_EQ(0u, CoordinatesInput::unsignedInputValue(-12.0, 2000000));
    EXPECT_EQ(2000000u, CoordinatesInput::unsignedInputValue(3.5e6, 2000000));
    EXPECT_EQ(0u, CoordinatesInput::unsignedInputValue(std::nan(""), 2000000));
    EXPECT_EQ(17u, CoordinatesInput::unsignedInputValue(17.5, 2000000));
}

TEST_F(CoordinatesInputWidget, LayoutOfANewWidget)
{
    EXPECT_EQ(15, m_Input->x());
    EXPECT_EQ(20, m_Input->y());
    EXPECT_EQ(435, m_Input->w());
    EXPECT_EQ(115, m_Input->h());
    EXPECT_TRUE(m_Input->latitudeInput().visible());
    EXPECT_FALSE(m_Input->eastingInput().visible());
    EXPECT_FALSE(m_Input->altitudeInput().visible());
    EXPECT_TRUE(m_Input->altitudeOutput().visible());
    EXPECT_FALSE(m_Input->terrainButton().visible());
    EXPECT_EQ(0, m_Input->systemChoice().value());
    EXPECT_STREQ("Lat-Lon WGS84", m_Input->systemChoice().text(0));
    EXPECT_STREQ("Lat-Lon NTF", m_Input->systemChoice().text(1));
    EXPECT_STREQ("UTM WGS84", m_Input->systemChoice().text(2));
    EXPECT_EQ(31.0, m_Input->zoneCounter().value());
    EXPECT_EQ(1.0, m_Input->zoneCounter().minimum());
    EXPECT_EQ(60.0, m_Input->zoneCounter().maximum());
    EXPECT_EQ(&Geo::WGS84_System, &m_Input->getGeoPoint().get_GeodesicSystem());
}

TEST_F(CoordinatesInputWidget, ShowApplyShowLeavesThePointBitIdenticalInEverySystem)
{
    m_Input->setAltitudeEditable(true);
    const Geo::C_GeoPoint sites[] = {point(43.6043, 1.4437, 198.37), point(-33.8688, 151.2093, 58.123),
                                     point(48.8566, 2.3522, 35.0), point(0.0, 0.0, 0.0)};
    for (int system = 0; system < 3; ++system)
    {
        selectSystem(system);
        for (const auto& site : sites)
        {
            m_Input->setGeoPoint(site);
            EXPECT_TRUE(identical(site, m_Input->getGeoPoint())) << system;
            applyWithoutEdit();
            EXPECT_TRUE(identical(site, m_Input->getGeoPoint())) << system;
            m_Input->setGeoPoint(m_Input->getGeoPoint());
            applyWithoutEdit();
            EXPECT_TRUE(identical(site, m_Input->getGeoPoint())) << system;
            // Switching systems back and forth does not move it either.
            selectSystem((system + 1) % 3);
            selectSystem(system);
            EXPECT_TRUE(identical(site, m_Input->getGeoPoint())) << system;
        }
    }
}

TEST_F(CoordinatesInputWidget, ACallbackWithNoChangeDoesNotNotify)
{
    m_Input->setGeoPoint(point(45.0, 5.0, 300.0));
    m_Notified = 0;
    m_Input->latitudeInput().do_callback();
    EXPECT_EQ(0, m_Notified);
}

TEST_F(CoordinatesInputWidget, NtfSelectedShowsTheNtfValuesOfTheStoredPoint)
{
    const Geo::C_GeoPoint site = point(47.2184, -1.5536, 20.0);
    selectSystem(1);
    m_Input->setGeoPoint(site);
    const Geo::C_GeoPoint ntf = Geo::WGS84_System.convert_to_system(site, Geo::NTF_System);
    EXPECT_DOUBLE_EQ(ntf.get_Lat(), m_Input->latitudeInput().getLat());
    EXPECT_DOUBLE_EQ(ntf.get_Lon(), m_Input->longitudeInput().getLon());
    // The datum shift is some seconds of arc, never zero here.
    EXPECT_GT(std::fabs(ntf.get_Lon() - site.get_Lon()), 1e-6);
    EXPECT_TRUE(identical(site, m_Input->getGeoPoint()));
    selectSystem(0);
    EXPECT_EQ(site.get_Lat(), m_Input->latitudeInput().getLat());
    EXPECT_EQ(site.get_Lon(), m_Input->longitudeInput().getLon());
    EXPECT_TRUE(identical(site, m_Input->getGeoPoint()));
}

TEST_F(CoordinatesInputWidget, AnNtfEntryIsConvertedToWgs84)
{
    selectSystem(1);
    m_Input->setGeoPoint(point(47.0, -1.0, 20.0));
    const Geo::C_GeoPoint startNtf = Geo::WGS84_System.convert_to_system(point(47.0, -1.0, 20.0), Geo::NTF_System);
    const Geo::C_GeoPoint typedNtf(47.5 * DEG, 2.0 * DEG, startNtf.get_Alt(), 0, Geo::NTF_System, m_Earth);
    const Geo::C_GeoPoint expected = Geo::NTF_System.convert_to_system(typedNtf, Geo::WGS84_System);
    m_Notified = 0;
    m_Input->latitudeInput().setLat(47.5 * DEG);
    m_Input->longitudeInput().setLon(2.0 * DEG);
    m_Input->longitudeInput().do_callback();
    EXPECT_EQ(1, m_Notified);
    EXPECT_NEAR(expected.get_Lat(), m_Input->getGeoPoint().get_Lat(), 1e-10);
    EXPECT_NEAR(expected.get_Lon(), m_Input->getGeoPoint().get_Lon(), 1e-10);
    EXPECT_DOUBLE_EQ(20.0, m_Input->getGeoPoint().get_Alt()); // the typed position, the altitude kept
}

// Reference: tests/reference/geodesy_projections.tsv (PROJ and GeoConvert, zone 31).
TEST_F(CoordinatesInputWidget, UtmShowsEastingAndNorthingToTheNearestMetre)
{
    const struct
    {
        double lat, lon;
        unsigned int x, y;
        int hemisphere;
    } cases[] = {{42.0, 0.0, 251535, 4654131, 0},   // 251535.079, 4654130.891
                 {42.0, 3.0, 500000, 4649776, 0},   // 500000.000, 4649776.225
                 {-40.0000005, 0.0, 243900, 5567931, 1}, // 243900.354, 5567930.888 (false northing 10 000 km)
                 {-80.0, 6.0, 558132, 1116915, 1}}; // 558132.215, 1116915.044
    selectSystem(2);
    chooseZone(31); // the designer's zone, kept for every point shown
    for (const auto& c : cases)
    {
        m_Input->setGeoPoint(point(c.lat, c.lon, 0.0));
        EXPECT_EQ(c.x, m_Input->eastingInput().getValue()) << c.lat;
        EXPECT_EQ(c.y, m_Input->northingInput().getValue()) << c.lat;
        EXPECT_EQ(c.hemisphere, m_Input->hemisphereChoice().value()) << c.lat;
    }
    EXPECT_TRUE(m_Input->eastingInput().visible());
    EXPECT_TRUE(m_Input->zoneCounter().visible());
    EXPECT_FALSE(m_Input->latitudeInput().visible());
}

// Switched to UTM, a point shows in its own zone: 13.5 N, 170.9 E in zone 59,
// whose meridian is 171 E. The designer can still choose another zone: the
// point stays where it is and shows in that zone, or shows no easting nor
// northing where the zone cannot give them as figures of its grid (zone 60
// would give a negative easting; zone 31's meridian lies 168 degrees away,
// where the projection folds back).
// Reference: tests/reference/utm_other_zones.tsv (PROJ, cct +proj=utm).
TEST_F(CoordinatesInputWidget, SwitchedToUtmAPointShowsInItsOwnZoneAndNoFigureAZoneCannotGive)
{
    const Geo::C_GeoPoint site = point(13.5, 170.9, 0.0);
    m_Input->setGeoPoint(site);
    selectSystem(2);
    EXPECT_EQ(59.0, m_Input->zoneCounter().value());
    EXPECT_EQ(0, m_Input->hemisphereChoice().value());
    EXPECT_EQ(489178u, m_Input->eastingInput().getValue());   // 489177.978
    EXPECT_EQ(1492432u, m_Input->northingInput().getValue()); // 1492432.119

    const struct
    {
        int zone;
        const char* easting; // as shown; empty: no figure
        const char* northing;
    } zones[] = {{58, "1139513", "1500137"}, // 1139513.382, 1500136.508
                 {60, "", ""},               // -161264.275, 1500670.227
                 {31, "", ""},               // 168 degrees from the meridian
                 {59, "489178", "1492432"}};
    for (const auto& z : zones)
    {
        SCOPED_TRACE(z.zone);
        m_Notified = 0;
        chooseZone(z.zone);
        EXPECT_STREQ(z.easting, FltkTest::innerInput(&m_Input->eastingInput())->value());
        EXPECT_STREQ(z.northing, FltkTest::innerInput(&m_Input->northingInput())->value());
        EXPECT_TRUE(identical(site, m_Input->getGeoPoint())) << "the point stays";
        EXPECT_EQ(0, m_Notified);
    }

    // Back to latitude and longitude, then to UTM in another zone: its own again.
    m_Input->zoneCounter().value(31);
    selectSystem(0);
    selectSystem(2);
    EXPECT_EQ(59.0, m_Input->zoneCounter().value());
    EXPECT_EQ(489178u, m_Input->eastingInput().getValue());
}

TEST_F(CoordinatesInputWidget, AUtmEntryMovesThePointAndKeepsTheAltitude)
{
    m_Input->setAltitudeEditable(true);
    selectSystem(2);
    chooseZone(31);
    const struct
    {
        unsigned int x, y;
        int hemisphere;
        double lat, lon;
    } cases[] = {{500000, 4649776, 0, 42.0, 3.0}, {243900, 5567931, 1, -40.0000005, 0.0}};
    for (const auto& c : cases)
    {
        m_Input->setGeoPoint(point(10.0, 10.0, 151.5));
        m_Notified = 0;
        m_Input->hemisphereChoice().value(c.hemisphere);
        m_Input->eastingInput().setValue(c.x);
        m_Input->northingInput().setValue(c.y);
        m_Input->northingInput().set_changed();
        m_Input->northingInput().do_callback();
        EXPECT_EQ(1, m_Notified);
        // a metre is about 1e-5 degree
        EXPECT_NEAR(c.lat, m_Input->getGeoPoint().get_Lat() / DEG, 1e-5);
        EXPECT_NEAR(c.lon, m_Input->getGeoPoint().get_Lon() / DEG, 1e-5);
        EXPECT_DOUBLE_EQ(151.5, m_Input->getGeoPoint().get_Alt());
    }
}

TEST_F(CoordinatesInputWidget, AltitudeIsShownAboveSeaLevelAndStoredAboveTheEllipsoid)
{
    m_Input->setAltitudeEditable(true);
    EXPECT_TRUE(m_Input->altitudeInput().visible());
    EXPECT_FALSE(m_Input->altitudeOutput().visible());
    m_Input->setGeoPoint(point(45.0, 6.0, 1248.5)); // 1200.0 m above the geoid at 48.5 m
    EXPECT_DOUBLE_EQ(1200.0, m_Input->altitudeInput().getValue());
    m_Notified = 0;
    m_Input->altitudeInput().setValue(1300.0);
    m_Input->altitudeInput().do_callback();
    EXPECT_EQ(1, m_Notified);
    EXPECT_DOUBLE_EQ(1348.5, m_Input->getGeoPoint().get_Alt());
    EXPECT_DOUBLE_EQ(1300.0, m_Input->getGeoPoint().get_Alt(Geo::GEO_ALT_MSL));
}

TEST_F(CoordinatesInputWidget, TerrainButtonWithoutTerrainModel)
{
    m_Input->setGeoPoint(point(45.0, 6.0, 500.0));
    EXPECT_TRUE(m_Input->terrainButton().visible());
    m_Notified = 0;
    m_Input->terrainButton().do_callback();
    EXPECT_EQ(0, m_Notified);
    EXPECT_STREQ("   0", m_Input->altitudeOutput().value());
    EXPECT_DOUBLE_EQ(48.5, m_Input->getGeoPoint().get_Alt()); // terrain 0 + geoid height
    EXPECT_FALSE(m_Input->terrainButton().visible());
    // The button never acts while the altitude is editable.
    m_Input->setAltitudeEditable(true);
    m_Input->setGeoPoint(point(45.0, 6.0, 500.0));
    m_Input->terrainButton().do_callback();
    EXPECT_DOUBLE_EQ(500.0, m_Input->getGeoPoint().get_Alt());
}

// Nothing is judged while the designer types: the point moves once, when the
// field is left, to the value typed, and a value outside its range is told
// and leaves the point where it was.
TEST_F(CoordinatesInputWidget, APositionTypedIsJudgedWhenItsFieldIsLeft)
{
    TestSupport::ScriptedUserDialogs dialogs;
    m_Input->setAltitudeEditable(true);
    CoordinatesTyping::typeEveryCase(
        *m_Input,
        [this](double lat, double lon, double altitude) {
            m_Input->setGeoPoint(point(lat, lon, altitude + 48.5)); // the geoid is 48.5 m above the ellipsoid
        },
        [this] { return m_Input->getGeoPoint(); }, [this] { return static_cast<std::size_t>(m_Notified); },
        dialogs.m_Alerts);
}

// A UTM figure is a distance, not a count: an easting or a northing typed
// with decimals of a metre is kept as typed and shown back with them, in
// English and in French (its decimal comma). Half a metre east of the false
// easting of zone 31 lies east of its central meridian, 3 deg E.
TEST_F(CoordinatesInputWidget, UTMFiguresTakeDecimalsOfAMetre)
{
    const TestSupport::EnglishAfterwards back;
    TestSupport::ScriptedUserDialogs dialogs;
    FltkTest::showAndWait(m_Window);
    const struct
    {
        const char* language;
        const char* easting;
        const char* northing;
    } cases[] = {{"English", "500000.5", "4649776.25"}, {"Francais", "500000,5", "4649776,25"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        I_StringsLocalizer::setLanguage(c.language);
        selectSystem(2);
        chooseZone(31);
        m_Input->setGeoPoint(point(42.0, 0.0, 0.0));
        for (const auto& typed : {std::make_pair(&m_Input->eastingInput(), c.easting),
                                  std::make_pair(&m_Input->northingInput(), c.northing)})
        {
            Fl_Input_* text = FltkTest::innerInput(typed.first);
            Fl::focus(text);
            text->position(0, text->size());
            FltkTest::pressKeysInWindow(m_Window, std::string(typed.second) + "\t");
            FltkTest::settle();
        }
        EXPECT_TRUE(dialogs.m_Alerts.empty()) << dialogs.m_Alerts.front();
        EXPECT_STREQ("500000.5", FltkTest::innerInput(&m_Input->eastingInput())->value());
        EXPECT_STREQ("4649776.25", FltkTest::innerInput(&m_Input->northingInput())->value());
        EXPECT_DOUBLE_EQ(500000.5, m_Input->eastingInput().getValue());
        EXPECT_DOUBLE_EQ(4649776.25, m_Input->northingInput().getValue());
        EXPECT_GT(m_Input->getGeoPoint().get_Lon() / DEG, 3.0);
        EXPECT_LT(m_Input->getGeoPoint().get_Lon() / DEG, 3.0 + 1e-5);
        TestSupport::writeScreenshot(m_Window, std::string("coordinates-utm-decimals-") + c.language);
        dialogs.m_Alerts.clear();
    }
}

// 500000 m is the false easting of the zone's central meridian, 3 deg E in zone
// 31. The easting typed key by key moves nothing until the field is left; a
// figure beyond the grid's is told and the point stays.
TEST_F(CoordinatesInputWidget, AnEastingTypedIsJudgedWhenItsFieldIsLeft)
{
    TestSupport::ScriptedUserDialogs dialogs;
    FltkTest::showAndWait(m_Window);
    selectSystem(2);
    chooseZone(31);
    m_Input->setGeoPoint(point(42.0, 0.0, 0.0));
    m_Notified = 0;
    Fl_Input_* easting = FltkTest::innerInput(&m_Input->eastingInput());
    Fl::focus(easting);
    easting->position(0, easting->size());
    FltkTest::pressKeysInWindow(m_Window, "500000");
    EXPECT_STREQ("500000", easting->value());
    EXPECT_NEAR(0.0, m_Input->getGeoPoint().get_Lon() / DEG, 1e-9);
    EXPECT_EQ(0, m_Notified);
    FltkTest::pressKeysInWindow(m_Window, "\t");
    FltkTest::settle();
    EXPECT_NEAR(3.0, m_Input->getGeoPoint().get_Lon() / DEG, 1e-9);
    EXPECT_EQ(500000u, m_Input->eastingInput().getValue());
    EXPECT_EQ(1, m_Notified);
    EXPECT_STREQ("500000", easting->value());

    const Geo::C_GeoPoint before = m_Input->getGeoPoint();
    Fl::focus(easting);
    easting->position(0, easting->size());
    FltkTest::pressKeysInWindow(m_Window, "2500000\r");
    FltkTest::settle();
    EXPECT_EQ(dialogs.m_Alerts,
              std::vector<std::string>{"UTM easting X (m): 2500000 is refused, the value must lie between 0 and "
                                       "2,000,000. The previous value is kept."});
    EXPECT_STREQ("500000", easting->value());
    EXPECT_TRUE(identical(before, m_Input->getGeoPoint()));
    EXPECT_EQ(1, m_Notified);
    m_Window.hide();
}

// Degrees typed without a sign beside a hemisphere are refused in the words
// the designer typed them: 95 beside S is "95° S", never the signed -95 the
// rule judged; 200 beside W is "200° W". Degrees typed with a minus are named
// as typed. Keys through the window, in decimal degrees and in degrees,
// minutes and seconds, in English and in French; the position stays.
TEST_F(CoordinatesInputWidget, ADegreesFigureOutsideItsRangeIsNamedWithItsHemisphere)
{
    TestSupport::ScriptedUserDialogs dialogs;
    FltkTest::showAndWait(m_Window);
    const TestSupport::EnglishAfterwards back;
    struct Case
    {
        const char* name;
        double lat, lon; // where the position stands: the hemispheres shown
        bool latitude;
        const char* keys;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"95 beside S", -33.0, -70.0, true, "95",
         "Latitude (\xB0): 95\xB0 S is refused, the value must lie between -90 and 90. The previous value is kept.",
         "Latitude (\xB0)\xA0: 95\xB0 S est refus\xE9, la valeur doit \xEAtre comprise entre -90 et 90. La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
        {"200 beside W", -33.0, -70.0, false, "200",
         "Longitude (\xB0): 200\xB0 W is refused, the value must lie between -180 and 180. The previous value is "
         "kept.",
         "Longitude (\xB0)\xA0: 200\xB0 W est refus\xE9, la valeur doit \xEAtre comprise entre -180 et 180. La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
        {"95 beside N", 45.0, 6.0, true, "95",
         "Latitude (\xB0): 95\xB0 N is refused, the value must lie between -90 and 90. The previous value is kept.",
         "Latitude (\xB0)\xA0: 95\xB0 N est refus\xE9, la valeur doit \xEAtre comprise entre -90 et 90. La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
        {"200 beside E", 45.0, 6.0, false, "200",
         "Longitude (\xB0): 200\xB0 E is refused, the value must lie between -180 and 180. The previous value is "
         "kept.",
         "Longitude (\xB0)\xA0: 200\xB0 E est refus\xE9, la valeur doit \xEAtre comprise entre -180 et 180. La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
        {"-95 typed with its minus", 45.0, 6.0, true, "-95",
         "Latitude (\xB0): -95 is refused, the value must lie between -90 and 90. The previous value is kept.",
         "Latitude (\xB0)\xA0: -95 est refus\xE9, la valeur doit \xEAtre comprise entre -90 et 90. La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
    };
    for (const char* language : {"English", "Francais"})
        for (const bool decimal : {true, false})
            for (const Case& c : cases)
            {
                const bool english = std::string(language) == "English";
                SCOPED_TRACE(std::string(language) + (decimal ? ", decimal degrees, " : ", degrees, ") + c.name);
                I_StringsLocalizer::setLanguage(std::string(language));
                Fl::focus(nullptr);
                FltkTest::settle();
                m_Input->setGeoPoint(point(c.lat, c.lon, 0.0));
                C_AngleInputWidget& angle = c.latitude ? static_cast<C_AngleInputWidget&>(m_Input->latitudeInput())
                                                       : static_cast<C_AngleInputWidget&>(m_Input->longitudeInput());
                angle.formatChoice().value(decimal ? 0 : 1);
                angle.formatChoice().do_callback();
                const Geo::C_GeoPoint before = m_Input->getGeoPoint();
                m_Notified = 0;
                dialogs.m_Alerts.clear();
                Fl_Input_* typed = FltkTest::innerInput(decimal ? static_cast<Fl_Group*>(&angle.decimalInput())
                                                                : static_cast<Fl_Group*>(&angle.degreesInput()));
                Fl::focus(typed);
                typed->position(0, typed->size());
                FltkTest::pressKeysInWindow(m_Window, std::string(c.keys) + "\t");
                FltkTest::settle();
                EXPECT_EQ(dialogs.m_Alerts, std::vector<std::string>{english ? c.english : c.french});
                EXPECT_TRUE(identical(before, m_Input->getGeoPoint()));
                EXPECT_EQ(0, m_Notified);
            }
    Fl::focus(nullptr);
    m_Window.hide();
}

// Every refusal of a figure typed in an angle's fields names its field (the
// minutes and the seconds as the degrees), quotes what was typed and writes
// its numbers as the language writes them (a decimal comma in French). The
// minutes are a count, as their entry in the table of values says: a
// fraction is refused, and a text that is no number is told in the words of
// a whole number, which has no decimals to explain.
TEST_F(CoordinatesInputWidget, EveryRefusalOfAnAngleNamesItsFieldAndQuotesWhatWasTyped)
{
    TestSupport::ScriptedUserDialogs dialogs;
    FltkTest::showAndWait(m_Window);
    const TestSupport::EnglishAfterwards back;
    enum Field
    {
        DECIMAL,
        MINUTES,
        SECONDS
    };
    const struct
    {
        const char* language;
        Field field;
        const char* keys;
        const char* told;
    } cases[] = {
        {"English", MINUTES, "54.5",
         "Minutes of arc ('): 54.5 is refused, the value must be a whole number. The previous value is kept."},
        {"English", MINUTES, "75",
         "Minutes of arc ('): 75 is refused, the value must lie between 0 and 59. The previous value is kept."},
        {"English", MINUTES, "abc",
         "Minutes of arc ('): abc is refused, it is not a whole number: digits, with a comma between thousands "
         "(1,500); a plus sign may lead (+3). The previous value is kept."},
        {"English", SECONDS, "-",
         "Seconds of arc (\"): - is refused, it is not a number: a comma separates thousands (1,500), a point marks "
         "the decimals (2.5) and a minus or a plus sign may lead (-2.5, +3). The previous value is kept."},
        {"English", SECONDS, "75.5",
         "Seconds of arc (\"): 75.5 is refused, the value must lie between 0 and 59.9999. The previous value is "
         "kept."},
        {"English", DECIMAL, "95.5",
         "Latitude (\xB0): 95.5\xB0 N is refused, the value must lie between -90 and 90. The previous value is "
         "kept."},
        {"Francais", MINUTES, "54,5",
         "Minutes d'arc (')\xA0: 54,5 est refus\xE9, la valeur doit \xEAtre un nombre entier. La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
        {"Francais", MINUTES, "abc",
         "Minutes d'arc (')\xA0: abc est refus\xE9, ce n'est pas un nombre entier\xA0: des chiffres, avec une espace "
         "entre les milliers (20\xA0" "000)\xA0; un signe plus peut pr\xE9" "c\xE9" "der le nombre (+3). La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
        {"Francais", SECONDS, "-",
         "Secondes d'arc (\")\xA0: - est refus\xE9, ce n'est pas un nombre\xA0: une virgule ou un point marque les "
         "d\xE9" "cimales, une seule fois (2,5), une espace s\xE9pare les milliers (20\xA0" "000) et un signe moins "
         "ou plus peut pr\xE9" "c\xE9" "der le nombre (-2,5, +3). La valeur pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
        {"Francais", SECONDS, "75,5",
         "Secondes d'arc (\")\xA0: 75,5 est refus\xE9, la valeur doit \xEAtre comprise entre 0 et 59,9999. La "
         "valeur pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
        {"Francais", DECIMAL, "95,5",
         "Latitude (\xB0)\xA0: 95,5\xB0 N est refus\xE9, la valeur doit \xEAtre comprise entre -90 et 90. La valeur "
         "pr\xE9" "c\xE9" "dente est conserv\xE9" "e."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + ", " + c.keys);
        I_StringsLocalizer::setLanguage(std::string(c.language));
        Fl::focus(nullptr);
        FltkTest::settle();
        m_Input->setGeoPoint(point(45.5, 6.25, 0.0));
        C_AngleInputWidget& angle = m_Input->latitudeInput();
        angle.formatChoice().value(c.field == DECIMAL ? 0 : 1);
        angle.formatChoice().do_callback();
        const Geo::C_GeoPoint before = m_Input->getGeoPoint();
        m_Notified = 0;
        dialogs.m_Alerts.clear();
        Fl_Group* const field = c.field == DECIMAL   ? static_cast<Fl_Group*>(&angle.decimalInput())
                                : c.field == MINUTES ? static_cast<Fl_Group*>(&angle.minutesInput())
                                                     : static_cast<Fl_Group*>(&angle.secondsInput());
        Fl_Input_* typed = FltkTest::innerInput(field);
        Fl::focus(typed);
        typed->position(0, typed->size());
        FltkTest::pressKeysInWindow(m_Window, std::string(c.keys) + "\t");
        FltkTest::settle();
        EXPECT_EQ(dialogs.m_Alerts, std::vector<std::string>{c.told});
        EXPECT_TRUE(identical(before, m_Input->getGeoPoint()));
        EXPECT_EQ(0, m_Notified);
    }
    Fl::focus(nullptr);
    m_Window.hide();
}

TEST_F(CoordinatesInputWidget, HelpGoesThroughTheDialogs)
{
    TestSupport::ScriptedUserDialogs dialogs;
    m_Input->helpButton().do_callback();
    ASSERT_EQ(1u, dialogs.m_Choices.size());
    EXPECT_EQ(m_Input->getString("LABEL_HELPMESSAGE"), dialogs.m_Choices[0]);
}

TEST_F(CoordinatesInputWidget, Screenshots)
{
    m_Input->setAltitudeEditable(true);
    m_Input->setGeoPoint(point(43.6043, 1.4437, 198.4));
    FltkTest::showAndWait(m_Window);
    TestSupport::writeScreenshot(m_Window, "CoordinatesInputWidget_LatLon");
    // Halfway through typing 43 deg 36' 15.5" N over the shown latitude: the
    // degrees left, the seconds being typed.
    Fl_Input_* degrees = FltkTest::innerInput(&m_Input->latitudeInput().degreesInput());
    Fl::focus(degrees);
    degrees->position(0, degrees->size());
    FltkTest::type(degrees, "43");
    Fl_Input_* seconds = FltkTest::innerInput(&m_Input->latitudeInput().secondsInput());
    Fl::focus(seconds);
    seconds->position(0, seconds->size());
    FltkTest::type(seconds, "15.5");
    FltkTest::settle();
    TestSupport::writeScreenshot(m_Window, "CoordinatesInputWidget_Typing");
    m_Window.hide();
}

// Santiago typed as maps write it, 33 deg 27' S, 70 deg 40' W: the degrees
// with a minus, then the minutes, in each field through the window; shown
// without sign beside S and W. The point is the one of the arithmetic of
// degrees and minutes: -(33 + 27/60) = -33.45 and -(70 + 40/60) degrees.
TEST_F(CoordinatesInputWidget, SantiagoTypedInDegreesAndMinutes)
{
    m_Input->setAltitudeEditable(true);
    m_Input->setGeoPoint(point(10.0, 10.0, 548.5)); // whole degrees, 500 m above the geoid
    FltkTest::showAndWait(m_Window);
    m_Notified = 0;
    const struct
    {
        C_AngleInputWidget* angle;
        const char* keys;
        const char* degrees;
        const char* minutes;
    } typed[] = {{&m_Input->latitudeInput(), "-33\t27\t", "33", "27"},
                 {&m_Input->longitudeInput(), "-70\t40\t", "70", "40"}};
    for (const auto& t : typed)
    {
        Fl_Input_* degrees = FltkTest::innerInput(&t.angle->degreesInput());
        Fl::focus(degrees);
        degrees->position(0, degrees->size());
        FltkTest::pressKeysInWindow(m_Window, t.keys);
        FltkTest::settle();
        EXPECT_STREQ(t.degrees, degrees->value());
        EXPECT_STREQ(t.minutes, FltkTest::innerInput(&t.angle->minutesInput())->value());
        EXPECT_EQ(1, t.angle->hemisphereChoice().value()) << "S, W";
    }
    Fl::focus(nullptr);
    FltkTest::settle();
    const double latitude = -(33.0 + 27.0 / 60.0) * DEG;
    const double longitude = -(70.0 + 40.0 / 60.0) * DEG;
    EXPECT_NEAR(latitude, m_Input->latitudeInput().getLat(), 1e-12);
    EXPECT_NEAR(longitude, m_Input->longitudeInput().getLon(), 1e-12);
    EXPECT_NEAR(latitude, m_Input->getGeoPoint().get_Lat(), 1e-12);
    EXPECT_NEAR(longitude, m_Input->getGeoPoint().get_Lon(), 1e-12);
    EXPECT_DOUBLE_EQ(548.5, m_Input->getGeoPoint().get_Alt()); // the altitude kept
    EXPECT_EQ(&Geo::WGS84_System, &m_Input->getGeoPoint().get_GeodesicSystem());
    EXPECT_GE(m_Notified, 1);
    TestSupport::writeScreenshot(m_Window, "CoordinatesInputWidget_SouthWest");

    // The same point in UTM, its own zone 19 south.
    // Reference: tests/reference/utm_santiago.tsv (345093.459, 6297582.109).
    selectSystem(2);
    FltkTest::settle();
    EXPECT_EQ(19.0, m_Input->zoneCounter().value());
    EXPECT_EQ(1, m_Input->hemisphereChoice().value());
    EXPECT_EQ(345093u, m_Input->eastingInput().getValue());
    EXPECT_EQ(6297582u, m_Input->northingInput().getValue());
    TestSupport::writeScreenshot(m_Window, "CoordinatesInputWidget_UTM");
    m_Window.hide();
}
} // namespace
