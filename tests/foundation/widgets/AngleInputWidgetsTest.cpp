// Latitude and longitude fields: value in signed radians, shown in decimal
// degrees or in degrees/minutes/seconds, driven by keys through the window and
// the choices' callbacks. Each numeric field is judged when left, by the rules
// its owner gives.
#include "foundation/widgets/C_LatitudeInputWidget.h"
#include "foundation/widgets/C_LongitudeInputWidget.h"

#include "foundation/Units.h"

#include "FltkTestSupport.h"

#include <FL/Fl_Choice.H>
#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>
#include <string>

namespace
{
using namespace FltkTest;

// Children in construction order.
enum Child
{
    HEMISPHERE = 0,
    DECIMAL = 1,
    DEGREES = 2,
    MINUTES = 3,
    SECONDS = 4,
    FORMAT = 5
};

double radians(double degrees)
{
    return degrees * Units::DEG_TO_RAD;
}

class AngleFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window.reset(new Fl_Window(0, 0, 500, 120));
        m_Group = new Fl_Group(10, 20, 480, 80);
        m_Lat = new C_LatitudeInputWidget(90, 5);
        m_Lon = new C_LongitudeInputWidget(90, 40);
        m_Group->end();
        m_Window->end();
        m_LatCalls.attach(m_Lat);
        m_LonCalls.attach(m_Lon);
        m_TellerBefore = I_ValueField::setTeller([this](const std::string& message) { m_Told.push_back(message); });
        for (C_AngleInputWidget* angle : {static_cast<C_AngleInputWidget*>(m_Lat), static_cast<C_AngleInputWidget*>(m_Lon)})
        {
            angle->setDegreesRule(withinDegrees(angle == m_Lat ? 90.0 : 180.0));
            angle->minutesInput().setRule(within(59.0));
            angle->secondsInput().setRule(within(59.9999));
        }
    }
    void TearDown() override
    {
        m_Window.reset();
        I_ValueField::setTeller(std::move(m_TellerBefore));
    }

    // A rule refusing a number beyond limit either way.
    static C_AngleInputWidget::Rule within(double limit)
    {
        return [limit](double v) { return std::fabs(v) <= limit ? std::string() : "refused " + std::to_string(v); };
    }

    // The degrees' rule: the same limit on the coordinate signed; each call's
    // typed degrees and hemisphere are kept.
    C_AngleInputWidget::DegreesRule withinDegrees(double limit)
    {
        return [this, limit](double signedDegrees, double typed, const std::string& hemisphere)
        {
            m_Typed.push_back(std::to_string(typed) + hemisphere);
            return within(limit)(signedDegrees);
        };
    }

    static Fl_Group* field(C_AngleInputWidget* w, Child c) { return static_cast<Fl_Group*>(w->child(c)); }
    static Fl_Choice* choice(C_AngleInputWidget* w, Child c) { return static_cast<Fl_Choice*>(w->child(c)); }
    static std::string shown(C_AngleInputWidget* w, Child c) { return innerInput(field(w, c))->value(); }
    static std::string dms(C_AngleInputWidget* w)
    {
        return shown(w, DEGREES) + " " + shown(w, MINUTES) + " " + shown(w, SECONDS) + " " +
               choice(w, HEMISPHERE)->text();
    }
    // Picks an item of a choice as the user does: the item, then the callback.
    static void pick(C_AngleInputWidget* w, Child c, int item)
    {
        choice(w, c)->value(item);
        choice(w, c)->do_callback();
    }
    // The latitude (or longitude) field in that format (0 decimal degrees,
    // 1 degrees/minutes/seconds), showing the coordinate of those degrees.
    C_AngleInputWidget* startAt(bool latitude, int format, double degrees)
    {
        C_AngleInputWidget* w = latitude ? static_cast<C_AngleInputWidget*>(m_Lat) : m_Lon;
        pick(w, FORMAT, format);
        if (latitude)
            m_Lat->setLat(radians(degrees));
        else
            m_Lon->setLon(radians(degrees));
        return w;
    }
    // Selects characters from..to of a field, types text over them through
    // the window, and leaves the field.
    void typeOver(C_AngleInputWidget* w, Child c, int from, int to, const std::string& text)
    {
        Fl_Input_* input = innerInput(field(w, c));
        Fl::focus(input);
        input->position(from, to);
        pressKeysInWindow(*m_Window, text);
        Fl::focus(nullptr);
        settle();
    }
    // Replaces the whole text of a field by typing, and leaves it.
    void retype(C_AngleInputWidget* w, Child c, const std::string& text)
    {
        typeOver(w, c, 0, innerInput(field(w, c))->size(), text);
    }

    std::unique_ptr<Fl_Window> m_Window;
    Fl_Group* m_Group = nullptr;
    C_LatitudeInputWidget* m_Lat = nullptr;
    C_LongitudeInputWidget* m_Lon = nullptr;
    CallbackCounter m_LatCalls;
    CallbackCounter m_LonCalls;
    std::vector<std::string> m_Told;
    // The teller installed before the test, put back after it.
    I_ValueField::Teller m_TellerBefore;
    std::vector<std::string> m_Typed;
};

TEST_F(AngleFields, LayoutTextsAndStartingState)
{
    EXPECT_EQ(100, m_Lat->x());
    EXPECT_EQ(25, m_Lat->y());
    EXPECT_EQ(365, m_Lat->w());
    EXPECT_EQ(25, m_Lat->h());
    EXPECT_EQ("Latitude :", m_Lat->getLabel());
    EXPECT_EQ("Longitude :", m_Lon->getLabel());
    EXPECT_EQ(FL_ALIGN_LEFT, m_Lat->align());
    ASSERT_EQ(6, m_Lat->children());

    struct Geometry
    {
        Child child;
        int x, w;
    };
    // The seconds wide enough for every decimal they may show.
    for (const Geometry& g : {Geometry{HEMISPHERE, 0, 45}, Geometry{DECIMAL, 45, 100}, Geometry{DEGREES, 45, 25},
                              Geometry{MINUTES, 90, 25}, Geometry{SECONDS, 125, 90}, Geometry{FORMAT, 225, 140}})
    {
        EXPECT_EQ(m_Lat->x() + g.x, m_Lat->child(g.child)->x()) << g.child;
        EXPECT_EQ(m_Lat->y(), m_Lat->child(g.child)->y()) << g.child;
        EXPECT_EQ(g.w, m_Lat->child(g.child)->w()) << g.child;
        EXPECT_EQ(25, m_Lat->child(g.child)->h()) << g.child;
    }
    EXPECT_EQ(35, m_Lon->child(DEGREES)->w());

    // Degrees/minutes/seconds shown, decimal hidden, zero and north.
    EXPECT_FALSE(m_Lat->child(DECIMAL)->visible());
    EXPECT_TRUE(m_Lat->child(DEGREES)->visible());
    EXPECT_EQ("0 00 00.0000 N", dms(m_Lat));
    EXPECT_EQ("0 00 00.0000 E", dms(m_Lon));
    EXPECT_EQ(1, choice(m_Lat, FORMAT)->value());
    EXPECT_STREQ("\"", m_Lat->child(FORMAT)->label());
    EXPECT_STREQ("\xC2\xB0", m_Lat->child(MINUTES)->label());
    EXPECT_STREQ("'", m_Lat->child(SECONDS)->label());
    EXPECT_STREQ("dd\xC2\xB0mm'ss.ssss\"", choice(m_Lat, FORMAT)->menu()[1].text);
    EXPECT_STREQ("ddd.dddddddd", choice(m_Lon, FORMAT)->menu()[0].text);
    EXPECT_STREQ("W", choice(m_Lon, HEMISPHERE)->menu()[1].text);
    EXPECT_STREQ("H\xC3\xA9misph\xC3\xA8re", m_Lat->child(HEMISPHERE)->tooltip());
    EXPECT_STREQ("Format d'entr\xC3\xA9" "e de la longitude", m_Lon->child(FORMAT)->tooltip());
    EXPECT_DOUBLE_EQ(0.0, m_Lat->getLat());
    EXPECT_FALSE(m_Lat->changed());

    m_Lat->setLabels("Lat :", "Hemisphere", "Decimal degrees", "Degrees", "Minutes", "Seconds", "Input format");
    EXPECT_EQ("Lat :", m_Lat->getLabel());
    EXPECT_STREQ("Hemisphere", m_Lat->child(HEMISPHERE)->tooltip());
    EXPECT_STREQ("Decimal degrees", m_Lat->child(DECIMAL)->tooltip());
    EXPECT_STREQ("Seconds", m_Lat->child(SECONDS)->tooltip());
    EXPECT_STREQ("Input format", m_Lat->child(FORMAT)->tooltip());
    EXPECT_EQ(0, m_LatCalls.calls);
}

struct Shown
{
    double degrees;
    const char* dms;
    const char* decimal;
};

// Worked by hand: 48.8566 deg = 48 deg 51.396' = 48 deg 51' 23.76".
TEST_F(AngleFields, SetValueFillsBothFormsWithoutFiring)
{
    const Shown latitudes[] = {
        {45.5, "45 30 00.0000 N", "45.50000000"},
        {-0.5, "0 30 00.0000 S", "0.50000000"},
        {48.8566, "48 51 23.7600 N", "48.85660000"},
        {-33.925, "33 55 30.0000 S", "33.92500000"},
        {10.0 + 59.0 / 60.0 + 59.99999 / 3600.0, "11 00 00.0000 N", "11.00000000"}, // seconds round to 60
        {89.0 + 59.0 / 60.0 + 59.99996 / 3600.0, "90 00 00.0000 N", "89.99999999"},
        {90.0, "90 00 00.0000 N", "90.00000000"},
        {12.0 + 34.0 / 60.0 + 56.78901 / 3600.0, "12 34 56.7890 N", "12.58244139"},
    };
    for (const Shown& s : latitudes)
    {
        pick(m_Lat, FORMAT, 1);
        m_Lat->setLat(radians(s.degrees));
        EXPECT_EQ(s.dms, dms(m_Lat)) << s.degrees;
        pick(m_Lat, FORMAT, 0);
        EXPECT_EQ(s.decimal, shown(m_Lat, DECIMAL)) << s.degrees;
        EXPECT_TRUE(m_Lat->child(DECIMAL)->visible());
        EXPECT_FALSE(m_Lat->child(SECONDS)->visible());
        EXPECT_STREQ("", m_Lat->child(FORMAT)->label());
        EXPECT_EQ(s.degrees < 0 ? 1 : 0, choice(m_Lat, HEMISPHERE)->value());
        EXPECT_DOUBLE_EQ(radians(s.degrees), m_Lat->getLat()); // switching loses nothing
    }
    const Shown longitudes[] = {
        {2.3522, "2 21 07.9200 E", "2.35220000"},
        {-122.4194, "122 25 09.8400 W", "122.41940000"},
        {-180.0, "180 00 00.0000 W", "180.00000000"},
    };
    for (const Shown& s : longitudes)
    {
        pick(m_Lon, FORMAT, 1);
        m_Lon->setLon(radians(s.degrees));
        EXPECT_EQ(s.dms, dms(m_Lon)) << s.degrees;
        pick(m_Lon, FORMAT, 0);
        EXPECT_EQ(s.decimal, shown(m_Lon, DECIMAL)) << s.degrees;
        EXPECT_DOUBLE_EQ(radians(s.degrees), m_Lon->getLon());
    }
    EXPECT_EQ(0, m_LatCalls.calls);
    EXPECT_EQ(0, m_LonCalls.calls);
}

TEST_F(AngleFields, TypedDegreesMinutesSecondsGiveTheValue)
{
    retype(m_Lat, DEGREES, "45");
    retype(m_Lat, MINUTES, "30");
    retype(m_Lat, SECONDS, "15.5");
    EXPECT_EQ("15.5000", shown(m_Lat, SECONDS));
    EXPECT_DOUBLE_EQ(radians(45.0 + (30.0 + 15.5 / 60.0) / 60.0), m_Lat->getLat());
    EXPECT_TRUE(m_Lat->changed());
    EXPECT_EQ(3, m_LatCalls.calls); // once for each field left with a new value

    pick(m_Lat, HEMISPHERE, 1); // south negates the value and fires
    EXPECT_DOUBLE_EQ(-radians(45.0 + (30.0 + 15.5 / 60.0) / 60.0), m_Lat->getLat());
    EXPECT_TRUE(m_Lat->changed());
    EXPECT_EQ(4, m_LatCalls.calls);

    // Minutes beyond their rule are told when the field is left, and leave the value as it was.
    typeOver(m_Lat, MINUTES, 0, 0, "9"); // 930 minutes
    EXPECT_EQ("30", shown(m_Lat, MINUTES));
    EXPECT_EQ(std::vector<std::string>{"refused 930.000000"}, m_Told);
    EXPECT_DOUBLE_EQ(-radians(45.0 + (30.0 + 15.5 / 60.0) / 60.0), m_Lat->getLat());
    EXPECT_EQ(4, m_LatCalls.calls);

    pick(m_Lat, FORMAT, 0); // switching format fires nothing
    EXPECT_EQ(4, m_LatCalls.calls);
    EXPECT_EQ("45.50430556", shown(m_Lat, DECIMAL)); // 45 + 30/60 + 15.5/3600
    typeOver(m_Lat, DECIMAL, 0, 1, "1");
    EXPECT_EQ("15.50430556", shown(m_Lat, DECIMAL));
    EXPECT_DOUBLE_EQ(-radians(15.50430556), m_Lat->getLat());
    EXPECT_EQ(5, m_LatCalls.calls);
    typeOver(m_Lat, DECIMAL, 0, 11, "1"); // a new value typed over the whole text is taken as typed
    EXPECT_EQ("1.00000000", shown(m_Lat, DECIMAL));
    EXPECT_DOUBLE_EQ(-radians(1.0), m_Lat->getLat());
    EXPECT_EQ(6, m_LatCalls.calls);
    // A lone minus is no number, refused and told as typed; a number beyond
    // the limit is judged with the hemisphere's sign.
    typeOver(m_Lat, DECIMAL, 0, 10, "-");
    EXPECT_EQ("1.00000000", shown(m_Lat, DECIMAL));
    typeOver(m_Lat, DECIMAL, 0, 10, "91");
    EXPECT_EQ("1.00000000", shown(m_Lat, DECIMAL));
    EXPECT_EQ((std::vector<std::string>{"refused 930.000000", ": - is refused, it is not a number.",
                                        "refused -91.000000"}),
              m_Told);
    EXPECT_DOUBLE_EQ(-radians(1.0), m_Lat->getLat());
    EXPECT_EQ(6, m_LatCalls.calls);
}

// A coordinate typed with a minus, as maps write a southern latitude or a
// western longitude, is taken as such, whichever hemisphere was chosen: the
// N/S (E/W) choice then shows S (W) and the field the degrees without sign;
// the value moves once. Beyond the limit it is refused as typed, judged
// with its own sign.
TEST_F(AngleFields, ACoordinateTypedWithAMinusIsInTheSouthernOrWesternHemisphere)
{
    const struct
    {
        const char* name;
        bool latitude;
        int format; // 0 decimal degrees, 1 degrees/minutes/seconds
        double start;
        const char* keys; // typed over the degrees
        double value;
        const char* shown; // the degrees, once left
        const char* told;
    } cases[] = {
        {"latitude -33.5 in decimal degrees", true, 0, 45.5, "-33.5", -33.5, "33.50000000", nullptr},
        {"latitude -33 over 45 30'", true, 1, 45.5, "-33", -33.5, "33", nullptr},
        {"latitude -33 where S is chosen", true, 0, -10.0, "-33", -33.0, "33.00000000", nullptr},
        {"longitude -122.4194", false, 0, 2.35, "-122.4194", -122.4194, "122.41940000", nullptr},
        {"longitude -1 over 2 deg 30' E", false, 1, 2.5, "-1", -1.5, "1", nullptr},
        {"latitude -95", true, 0, 45.5, "-95", 45.5, "45.50000000", "refused -95.000000"},
        {"longitude -181 over 2 deg 30' E", false, 1, 2.5, "-181", 2.5, "2", "refused -181.000000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Told.clear();
        C_AngleInputWidget* w = startAt(c.latitude, c.format, c.start);
        CallbackCounter& calls = c.latitude ? m_LatCalls : m_LonCalls;
        calls.calls = 0;
        const Child degrees = c.format == 0 ? DECIMAL : DEGREES;
        retype(w, degrees, c.keys);
        const double value = c.latitude ? m_Lat->getLat() : m_Lon->getLon();
        EXPECT_NEAR(radians(c.value), value, 1e-12);
        EXPECT_EQ(c.shown, shown(w, degrees));
        EXPECT_EQ(c.value < 0.0 ? 1 : 0, choice(w, HEMISPHERE)->value());
        EXPECT_EQ(c.told != nullptr ? 0 : 1, calls.calls);
        EXPECT_EQ(m_Told, c.told != nullptr ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    }
}

// The degrees' rule is told what the designer typed, so that its words can
// name it: the degrees typed without sign with the hemisphere chosen beside
// them, or the degrees typed with their minus and no hemisphere; the number
// it judges is the coordinate signed.
TEST_F(AngleFields, TheDegreesRuleIsToldTheDegreesTypedAndTheirHemisphere)
{
    const struct
    {
        const char* name;
        bool latitude;
        int format; // 0 decimal degrees, 1 degrees/minutes/seconds
        double start;
        const char* keys; // typed over the degrees
        const char* typed;
        const char* told;
    } cases[] = {
        {"95 beside S, decimal", true, 0, -33.0, "95", "95.000000S", "refused -95.000000"},
        {"95 beside S, degrees", true, 1, -33.0, "95", "95.000000S", "refused -95.000000"},
        {"95 beside N", true, 0, 45.0, "95", "95.000000N", "refused 95.000000"},
        {"200 beside W", false, 1, -70.0, "200", "200.000000W", "refused -200.000000"},
        {"200.5 beside E", false, 0, 6.0, "200.5", "200.500000E", "refused 200.500000"},
        {"-95 typed with its minus", true, 0, 45.0, "-95", "-95.000000", "refused -95.000000"},
        {"33 beside S, kept", true, 0, -10.0, "33", "33.000000S", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_AngleInputWidget* w = startAt(c.latitude, c.format, c.start);
        m_Told.clear();
        m_Typed.clear();
        retype(w, c.format == 0 ? DECIMAL : DEGREES, c.keys);
        EXPECT_EQ(m_Typed, std::vector<std::string>{c.typed});
        EXPECT_EQ(m_Told, c.told != nullptr ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    }
}

TEST_F(AngleFields, WholeDegreeLimitGreysOutMinutesAndSeconds)
{
    m_Lat->setLat(radians(45.5));
    retype(m_Lat, DEGREES, "90");
    EXPECT_EQ("90 00 00.0000 N", dms(m_Lat));
    EXPECT_FALSE(m_Lat->child(MINUTES)->active());
    EXPECT_FALSE(m_Lat->child(SECONDS)->active());
    EXPECT_DOUBLE_EQ(radians(90.0), m_Lat->getLat());
    typeOver(m_Lat, DEGREES, 1, 2, "9"); // 99: refused, still at the limit
    EXPECT_EQ("90", shown(m_Lat, DEGREES));
    EXPECT_DOUBLE_EQ(radians(90.0), m_Lat->getLat());
    EXPECT_FALSE(m_Lat->child(MINUTES)->active());
    retype(m_Lat, DEGREES, "89");
    EXPECT_TRUE(m_Lat->child(MINUTES)->active());
    EXPECT_TRUE(m_Lat->child(SECONDS)->active());
    EXPECT_DOUBLE_EQ(radians(89.0), m_Lat->getLat());

    retype(m_Lon, DEGREES, "180");
    EXPECT_FALSE(m_Lon->child(MINUTES)->active());
    retype(m_Lon, DEGREES, "179");
    retype(m_Lon, MINUTES, "59");
    pick(m_Lon, HEMISPHERE, 1);
    EXPECT_DOUBLE_EQ(-radians(179.0 + 59.0 / 60.0), m_Lon->getLon());
    pick(m_Lon, HEMISPHERE, 0);
    EXPECT_DOUBLE_EQ(radians(179.0 + 59.0 / 60.0), m_Lon->getLon());
}

// The angle the fields of a widget show, in degrees, signed by the hemisphere.
double shownDegrees(C_AngleInputWidget* w)
{
    const bool decimal = w->child(DECIMAL)->visible();
    const double magnitude = decimal ? w->decimalInput().getValue()
                                     : w->degreesInput().getValue()
                                           + (w->minutesInput().getValue() + w->secondsInput().getValue() / 60.0) / 60.0;
    return static_cast<Fl_Choice*>(w->child(HEMISPHERE))->value() == 1 ? -magnitude : magnitude;
}

// Whatever keys a user presses, in whichever field and format, and whenever a
// field is left, the widget holds a latitude within 90 deg (a longitude within
// 180 deg), minutes and seconds stay below 60, and the value held is the angle
// the fields hold. The keys are drawn at random from a fixed seed: every run
// presses the same ones.
TEST_F(AngleFields, AnyKeysKeepAnAngleThatTheFieldsShow)
{
    const std::string keys = "0123456789.-+e\b\x7f<>\t\r\x01";
    std::mt19937 random(1122);
    struct Kind
    {
        C_AngleInputWidget* widget;
        double maxDegrees;
    };
    for (const Kind& kind : {Kind{m_Lat, 90.0}, Kind{m_Lon, 180.0}})
    {
        C_AngleInputWidget* w = kind.widget;
        for (int format : {0, 1})
        {
            SCOPED_TRACE(std::string(w->getLabel()) + (format == 0 ? " decimal" : " dms"));
            Fl::focus(nullptr);
            pick(w, FORMAT, format);
            // A start that both formats show exactly.
            if (w == m_Lat)
                m_Lat->setLat(radians(45.5));
            else
                m_Lon->setLon(radians(-120.25));
            const std::vector<Child> fields = format == 0 ? std::vector<Child>{DECIMAL}
                                                          : std::vector<Child>{DEGREES, MINUTES, SECONDS};
            std::string pressed;
            for (int n = 0; n < 600; ++n)
            {
                std::vector<Fl_Input_*> active;
                for (Child c : fields)
                    if (field(w, c)->active_r())
                        active.push_back(innerInput(field(w, c)));
                // Now and then, or when a Tab took it away, the focus goes to a field.
                const bool inField = std::find(active.begin(), active.end(), Fl::focus()) != active.end();
                if (!inField || random() % 8 == 0)
                    Fl::focus(active[random() % active.size()]);
                const char key = keys[random() % keys.size()];
                pressed += key;
                pressKeysInWindow(*m_Window, std::string(1, key));

                const double held = (w == m_Lat ? m_Lat->getLat() : m_Lon->getLon()) / Units::DEG_TO_RAD;
                ASSERT_LE(std::fabs(held), kind.maxDegrees) << pressed;
                ASSERT_NEAR(held, shownDegrees(w), 1e-9) << pressed;
                if (format == 1)
                {
                    ASSERT_LT(w->minutesInput().getValue(), 60u) << pressed;
                    ASSERT_LT(w->secondsInput().getValue(), 60.0) << pressed;
                }
            }
        }
    }
}
} // namespace
