/*
 * Drives the coordinates input through a table of typing cases and checks it against the position
 * its owner holds. For each case the runner resets the position, picks the angle format that shows
 * the field, selects text, presses the keys, then takes the focus away. It checks twice: while the
 * field has the focus, when the owner must be unchanged, and after it is left, when the value is
 * either taken or refused. The small helpers map a Field to its widget, its text and its
 * coordinate, so that one loop serves angles and altitude alike.
 */
#include "support/CoordinatesTyping.h"

#include "foundation/Units.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "geodesy/GeoStandards.h"
#include "screens/results/widgets/C_CoordinatesInputWidget.h"

#include <gtest/gtest.h>

#include <string>

namespace CoordinatesTyping
{
namespace
{
constexpr int DECIMAL_FORMAT = 0;
constexpr int DMS_FORMAT = 1;

// 1 deg 26' 37.32" = 1.4437 deg: the longitude's minutes and seconds.
constexpr double LON_MINUTES_SECONDS = 26.0 / 60.0 + 37.32 / 3600.0;

bool isLatitude(Field f)
{
    return f == Field::LATITUDE_DEGREES || f == Field::LATITUDE_MINUTES || f == Field::LATITUDE_SECONDS
        || f == Field::LATITUDE_DECIMAL;
}

bool isDecimal(Field f)
{
    return f == Field::LATITUDE_DECIMAL || f == Field::LONGITUDE_DECIMAL;
}

// The default branch stands for both decimal fields. ALTITUDE would land there too, so textInput
// deals with it before coming here. Longitude has no case for minutes or seconds because Field has
// none.
Fl_Group& angleField(C_AngleInputWidget& angle, Field f)
{
    switch (f)
    {
    case Field::LATITUDE_DEGREES:
    case Field::LONGITUDE_DEGREES:
        return angle.degreesInput();
    case Field::LATITUDE_MINUTES:
        return angle.minutesInput();
    case Field::LATITUDE_SECONDS:
        return angle.secondsInput();
    default:
        return angle.decimalInput();
    }
}

// In FLTK, setting a choice's value does not run its callback; without do_callback() the widget
// would not hear of the new format.
void pickFormat(C_AngleInputWidget& angle, int item)
{
    angle.formatChoice().value(item);
    angle.formatChoice().do_callback();
}

// The casts give both branches of the conditional one type, since the latitude and longitude
// inputs are reached through their common base. The result is the text field inside the widget,
// whose raw text the cases compare.
Fl_Input_* textInput(C_CoordinatesInputWidget& input, Field f)
{
    if (f == Field::ALTITUDE)
        return FltkTest::innerInput(&input.altitudeInput());
    C_AngleInputWidget& angle = isLatitude(f) ? static_cast<C_AngleInputWidget&>(input.latitudeInput())
                                              : static_cast<C_AngleInputWidget&>(input.longitudeInput());
    return FltkTest::innerInput(&angleField(angle, f));
}

// The focus comes first because an FLTK input may move its cursor on receiving it, which would
// undo the selection. With WHOLE or AT_END the argument to is ignored. Otherwise from and to are
// character offsets: 0 to 2 in "45.50000000" selects "45", so typing 43 gives "43.50000000", while
// 0 to 0 only puts the cursor before the first character.
void select(Fl_Input_* field, int from, int to)
{
    Fl::focus(field);
    if (from == WHOLE)
        field->position(0, field->size());
    else if (from == AT_END)
        field->position(field->size(), field->size());
    else
        field->position(from, to);
}

// The coordinate a case types into, read from a point in degrees or metres.
double coordinate(Field f, const Geo::C_GeoPoint& p)
{
    if (f == Field::ALTITUDE)
        return p.get_Alt(Geo::GEO_ALT_MSL);
    // Angles are held in radians and the table is in degrees, hence the conversion; the altitude
    // is returned as it is, in metres.
    return (isLatitude(f) ? p.get_Lat() : p.get_Lon()) * Units::RAD_TO_DEG;
}
} // namespace

// The refusals, as the table of ranges words them.
#define REFUSED(name, typed, low, high)                                                                             \
    name ": " typed " is refused, the value must lie between " low " and " high ". The previous value is kept."
// These macros join string literals at compile time, so typed must be a literal and not a
// variable. The degree sign is the single Windows-1252 byte B0, and the parenthesis after it ends
// the hexadecimal escape.
#define LATITUDE_REFUSED(typed) REFUSED("Latitude (\xB0)", typed, "-90", "90")
#define LONGITUDE_REFUSED(typed) REFUSED("Longitude (\xB0)", typed, "-180", "180")
#define ALTITUDE_REFUSED(typed) REFUSED("Altitude (m)", typed, "-1000", "10000")

// The table is built on the first call and shared afterwards. Each row is played from the same
// starting position, so rows can be added or reordered freely. A row that expects a refusal must
// give the starting text and value as its outcome, with the exact message in told.
const std::vector<Case>& cases()
{
    // An angle's expected value includes the parts left untouched: 11 typed over the 30 minutes
    // gives 45 + 11/60 = 45.1833, and longitude degrees -1 gives -(1 + 0.4437) = -1.4437, the sign
    // covering the minutes and seconds too. Latitude degrees 90 is the exception: the 30 minutes
    // would make 90.5, and the row expects exactly 90. Key strings such as "\x01" "4" are split
    // because a hexadecimal escape would otherwise take the digit that follows as part of itself.
    static const std::vector<Case> table = {
        // Degrees, minutes and seconds.
        {"degrees 43 typed over 45", Field::LATITUDE_DEGREES, WHOLE, 0, "43", "43", "43", 43.5, nullptr},
        {"degrees 50 typed over 45", Field::LATITUDE_DEGREES, WHOLE, 0, "50", "50", "50", 50.5, nullptr},
        {"minutes 11 typed over 30", Field::LATITUDE_MINUTES, WHOLE, 0, "11", "11", "11", 45.0 + 11.0 / 60.0,
         nullptr},
        {"seconds with decimals", Field::LATITUDE_SECONDS, WHOLE, 0, "7.25", "7.25", "07.2500",
         45.5 + 7.25 / 3600.0, nullptr},
        {"seconds from their point", Field::LATITUDE_SECONDS, WHOLE, 0, ".5", ".5", "00.5000", 45.5 + 0.5 / 3600.0,
         nullptr},
        {"Ctrl+A then one digit", Field::LATITUDE_DEGREES, 0, 0, "\x01" "4", "4", "4", 4.5, nullptr},
        {"backspace then a digit", Field::LATITUDE_DEGREES, AT_END, 0, "\b4", "44", "44", 44.5, nullptr},
        {"minutes emptied: nothing typed", Field::LATITUDE_MINUTES, WHOLE, 0, "\b", "", "30", 45.5, nullptr},
        // A minus before the degrees: the coordinate signed as maps write it,
        // in the southern (western) hemisphere, shown by the N/S (E/W) choice.
        {"a minus before the degrees: south", Field::LATITUDE_DEGREES, 0, 0, "-", "-45", "45", -45.5, nullptr},
        {"latitude degrees -91", Field::LATITUDE_DEGREES, WHOLE, 0, "-91", "-91", "45", 45.5,
         LATITUDE_REFUSED("-91")},
        {"longitude degrees", Field::LONGITUDE_DEGREES, WHOLE, 0, "2", "2", "2", 2.0 + LON_MINUTES_SECONDS,
         nullptr},
        {"longitude degrees 123", Field::LONGITUDE_DEGREES, WHOLE, 0, "123", "123", "123",
         123.0 + LON_MINUTES_SECONDS, nullptr},
        {"longitude degrees -1: west", Field::LONGITUDE_DEGREES, WHOLE, 0, "-1", "-1", "1",
         -(1.0 + LON_MINUTES_SECONDS), nullptr},
        {"latitude degrees 90, the limit", Field::LATITUDE_DEGREES, WHOLE, 0, "90", "90", "90", 90.0, nullptr},
        {"latitude degrees 91", Field::LATITUDE_DEGREES, WHOLE, 0, "91", "91", "45", 45.5, LATITUDE_REFUSED("91")},
        // Decimal degrees.
        {"decimal latitude typed whole", Field::LATITUDE_DECIMAL, WHOLE, 0, "43.25", "43.25", "43.25000000", 43.25,
         nullptr},
        {"decimal degrees typed over", Field::LATITUDE_DECIMAL, 0, 2, "43", "43.50000000", "43.50000000", 43.5,
         nullptr},
        {"decimal typed, corrected", Field::LATITUDE_DECIMAL, WHOLE, 0, "43\b7", "47", "47.00000000", 47.0, nullptr},
        {"decimal from its point", Field::LATITUDE_DECIMAL, WHOLE, 0, ".5", ".5", "0.50000000", 0.5, nullptr},
        {"decimal latitude -33.9: south", Field::LATITUDE_DECIMAL, WHOLE, 0, "-33.9", "-33.9", "33.90000000", -33.9,
         nullptr},
        {"decimal latitude -90.5", Field::LATITUDE_DECIMAL, WHOLE, 0, "-90.5", "-90.5", "45.50000000", 45.5,
         LATITUDE_REFUSED("-90.5")},
        {"decimal latitude 431", Field::LATITUDE_DECIMAL, WHOLE, 0, "431", "431", "45.50000000", 45.5,
         LATITUDE_REFUSED("431")},
        {"decimal longitude typed whole", Field::LONGITUDE_DECIMAL, WHOLE, 0, "2.35", "2.35", "2.35000000", 2.35,
         nullptr},
        {"decimal longitude -0.57: west", Field::LONGITUDE_DECIMAL, WHOLE, 0, "-0.57", "-0.57", "0.57000000", -0.57,
         nullptr},
        {"decimal longitude after Ctrl+A", Field::LONGITUDE_DECIMAL, 0, 0, "\x01" "123.5", "123.5", "123.50000000",
         123.5, nullptr},
        // Altitude above sea level, from below the deepest dry land to above the highest summit.
        {"altitude typed whole", Field::ALTITUDE, WHOLE, 0, "850", "850", "850.0", 850.0, nullptr},
        {"altitude backspaced", Field::ALTITUDE, AT_END, 0, "\b\b\b", "112", "112.0", 112.0, nullptr},
        {"altitude 20000", Field::ALTITUDE, WHOLE, 0, "20000", "20000", "1120.0", 1120.0, ALTITUDE_REFUSED("20000")},
        {"altitude 10000, the limit", Field::ALTITUDE, WHOLE, 0, "10000", "10000", "10000.0", 10000.0, nullptr},
        {"altitude from its point", Field::ALTITUDE, WHOLE, 0, ".5", ".5", "0.5", 0.5, nullptr},
        {"altitude after Ctrl+A", Field::ALTITUDE, 0, 0, "\x01" "15", "15", "15.0", 15.0, nullptr},
        {"altitude 35", Field::ALTITUDE, WHOLE, 0, "35", "35", "35.0", 35.0, nullptr},
        {"altitude below sea level", Field::ALTITUDE, WHOLE, 0, "-5", "-5", "-5.0", -5.0, nullptr},
        {"altitude -1000, the limit", Field::ALTITUDE, WHOLE, 0, "-1000", "-1000", "-1000.0", -1000.0, nullptr},
        {"altitude -1500", Field::ALTITUDE, WHOLE, 0, "-1500", "-1500", "1120.0", 1120.0, ALTITUDE_REFUSED("-1500")},
        {"altitude, a lone minus: no number", Field::ALTITUDE, WHOLE, 0, "-", "-", "1120.0", 1120.0,
         "Altitude (m): - is refused, it is not a number: a comma separates thousands (1,500), a point marks the "
         "decimals (2.5) and a minus or a plus sign may lead (-2.5, +3). The previous value is kept."},
        {"altitude, a plus sign leads", Field::ALTITUDE, WHOLE, 0, "+35.5", "+35.5", "35.5", 35.5, nullptr},
        {"altitude with a decimal more than shown", Field::ALTITUDE, WHOLE, 0, "35.25", "35.25", "35.25", 35.25,
         nullptr},
        // Numbers outside their range: told once the field is left, the value kept.
        {"degrees 4445", Field::LATITUDE_DEGREES, WHOLE, 0, "4445", "4445", "45", 45.5, LATITUDE_REFUSED("4445")},
        {"degrees 44, a 4, then a backspace", Field::LATITUDE_DEGREES, WHOLE, 0, "444\b", "44", "44", 44.5, nullptr},
        {"minutes 30, End, 7 and 7", Field::LATITUDE_MINUTES, AT_END, 0, ">77", "3077", "30", 45.5,
         REFUSED("Minutes of arc (')", "3077", "0", "59")},
        {"seconds 59, Home, 9 and 9", Field::LATITUDE_SECONDS, WHOLE, 0, "59<99", "9959", "00.0000", 45.5,
         REFUSED("Seconds of arc (\")", "9959", "0", "59.9999")},
        {"decimal 25.5, Home, 9 and 9", Field::LATITUDE_DECIMAL, WHOLE, 0, "25.5<99", "9925.5", "45.50000000", 45.5,
         LATITUDE_REFUSED("9925.5")},
        {"longitude degrees 170, End, 9 and 9", Field::LONGITUDE_DEGREES, WHOLE, 0, "170>99", "17099", "1",
         START_LONGITUDE, LONGITUDE_REFUSED("17099")},
        {"decimal longitude 179.5, Home, 9 and 9", Field::LONGITUDE_DECIMAL, WHOLE, 0, "179.5<99", "99179.5",
         "1.44370000", START_LONGITUDE, LONGITUDE_REFUSED("99179.5")},
        {"altitude 999999", Field::ALTITUDE, WHOLE, 0, "999999", "999999", "1120.0", 1120.0,
         ALTITUDE_REFUSED("999999")},
    };
    return table;
}

void typeEveryCase(C_CoordinatesInputWidget& input, const std::function<void(double, double, double)>& reset,
                   const std::function<Geo::C_GeoPoint()>& held, const std::function<std::size_t()>& moves,
                   const std::vector<std::string>& alerts)
{
    // The widget and the owner are reused from case to case, so each turn first restores what the
    // last one changed.
    for (const Case& c : cases())
    {
        // The previous case's field is left before the reset, so that a late focus change cannot
        // write its text over the fresh starting position.
        Fl::focus(nullptr);
        FltkTest::settle();
        reset(START_LATITUDE, START_LONGITUDE, START_ALTITUDE);
        // Both angles are switched, not just the one under test. The altitude is neither decimal
        // nor sexagesimal and simply runs with the DMS format.
        const int format = isDecimal(c.field) ? DECIMAL_FORMAT : DMS_FORMAT;
        pickFormat(input.latitudeInput(), format);
        pickFormat(input.longitudeInput(), format);
        // Read back from the owner and not taken from the constants: the trip through radians may
        // change the last bits, and the check made while typing compares exactly.
        const double start = coordinate(c.field, held());
        // The alerts and the move counter keep growing over the whole run, so each case remembers
        // where they stood and looks at the difference.
        const std::size_t toldBefore = alerts.size();
        const std::size_t movesBefore = moves();

        Fl_Input_* field = textInput(input, c.field);
        select(field, c.from, c.to);
        // The keys are sent through the window, so a field without one cannot be tested. A failed
        // ASSERT returns from the function, which also skips the remaining cases.
        ASSERT_NE(field->window(), nullptr) << c.name;
        FltkTest::pressKeysInWindow(*field->window(), c.keys);
        // The raw text as typed, before any formatting: "7.25" here becomes "07.2500" once the
        // field is left.
        EXPECT_EQ(c.typedText, std::string(field->value())) << c.name;
        // Nothing is judged while the designer types.
        EXPECT_EQ(start, coordinate(c.field, held())) << c.name;
        EXPECT_EQ(alerts.size(), toldBefore) << c.name;
        EXPECT_EQ(moves(), movesBefore) << c.name;

        // Losing the focus is what makes the input judge the text, so the outcome can be checked
        // only after this.
        Fl::focus(nullptr); // the designer moves on
        FltkTest::settle();
        EXPECT_EQ(c.leftText, std::string(field->value())) << c.name;
        // The tolerance absorbs the rounding of radians and of sums such as 45.5 + 7.25 / 3600. It
        // is still much finer than the last digit of the seconds shown: 0.0001 second is about
        // 2.8e-8 degree.
        EXPECT_NEAR(c.value, coordinate(c.field, held()), 1e-9) << c.name;
        // The input must agree with its owner: a refused value has to be gone from both.
        EXPECT_NEAR(c.value, coordinate(c.field, input.getGeoPoint()), 1e-9) << c.name;
        if (c.field != Field::ALTITUDE)
        {
            // The hemisphere the choice shows: S (W) for a coordinate below zero.
            C_AngleInputWidget& angle = isLatitude(c.field) ? static_cast<C_AngleInputWidget&>(input.latitudeInput())
                                                            : static_cast<C_AngleInputWidget&>(input.longitudeInput());
            // Item 1 is south or west, and zero counts as north or east. The texts expected after
            // leaving carry no minus for an angle, so this choice is where the sign is seen: -33.9
            // shows as "33.90000000" with item 1.
            EXPECT_EQ(angle.hemisphereChoice().value(), c.value < 0.0 ? 1 : 0) << c.name;
        }
        // The position moves once, to the value typed.
        EXPECT_EQ(moves() - movesBefore, c.value != start ? 1u : 0u) << c.name;
        // Just the messages added by this case. Comparing whole lists also catches a refusal told
        // twice, or one told for a value that should be accepted.
        const std::vector<std::string> told(alerts.begin() + static_cast<std::ptrdiff_t>(toldBefore), alerts.end());
        EXPECT_EQ(told, c.told != nullptr ? std::vector<std::string>{c.told} : std::vector<std::string>{}) << c.name;
    }
}
} // namespace CoordinatesTyping
