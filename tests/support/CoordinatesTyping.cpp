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

void pickFormat(C_AngleInputWidget& angle, int item)
{
    angle.formatChoice().value(item);
    angle.formatChoice().do_callback();
}

Fl_Input_* textInput(C_CoordinatesInputWidget& input, Field f)
{
    if (f == Field::ALTITUDE)
        return FltkTest::innerInput(&input.altitudeInput());
    C_AngleInputWidget& angle = isLatitude(f) ? static_cast<C_AngleInputWidget&>(input.latitudeInput())
                                              : static_cast<C_AngleInputWidget&>(input.longitudeInput());
    return FltkTest::innerInput(&angleField(angle, f));
}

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
    return (isLatitude(f) ? p.get_Lat() : p.get_Lon()) * Units::RAD_TO_DEG;
}
} // namespace

const std::vector<Case>& cases()
{
    static const std::vector<Case> table = {
        // Degrees, minutes and seconds.
        {"degrees 43 typed over 45", Field::LATITUDE_DEGREES, WHOLE, 0, "43", "43", "43", 43.5},
        {"degrees 50 typed over 45", Field::LATITUDE_DEGREES, WHOLE, 0, "50", "50", "50", 50.5},
        {"minutes 11 typed over 30", Field::LATITUDE_MINUTES, WHOLE, 0, "11", "11", "11", 45.0 + 11.0 / 60.0},
        {"seconds with decimals", Field::LATITUDE_SECONDS, WHOLE, 0, "7.25", "7.25", "07.2500",
         45.5 + 7.25 / 3600.0},
        {"seconds from their point", Field::LATITUDE_SECONDS, WHOLE, 0, ".5", "0.5", "00.5000", 45.5 + 0.5 / 3600.0},
        {"Ctrl+A then one digit", Field::LATITUDE_DEGREES, 0, 0, "\x01" "4", "4", "04", 4.5},
        {"backspace then a digit", Field::LATITUDE_DEGREES, AT_END, 0, "\b4", "44", "44", 44.5},
        {"minutes emptied", Field::LATITUDE_MINUTES, WHOLE, 0, "\b", "", "00", 45.0},
        {"minus refused", Field::LATITUDE_DEGREES, 0, 0, "-", "45", "45", 45.5},
        {"longitude degrees", Field::LONGITUDE_DEGREES, WHOLE, 0, "2", "2", "002", 2.0 + LON_MINUTES_SECONDS},
        {"longitude degrees 123", Field::LONGITUDE_DEGREES, WHOLE, 0, "123", "123", "123",
         123.0 + LON_MINUTES_SECONDS},
        {"longitude minus refused", Field::LONGITUDE_DEGREES, WHOLE, 0, "-", "001", "001", START_LONGITUDE},
        // Decimal degrees.
        {"decimal latitude typed whole", Field::LATITUDE_DECIMAL, WHOLE, 0, "43.25", "43.25", "43.25000000", 43.25},
        {"decimal degrees typed over", Field::LATITUDE_DECIMAL, 0, 2, "43", "43.50000000", "43.50000000", 43.5},
        {"decimal typed, corrected", Field::LATITUDE_DECIMAL, WHOLE, 0, "43\b7", "47", "47.00000000", 47.0},
        {"decimal from its point", Field::LATITUDE_DECIMAL, WHOLE, 0, ".5", "0.5", "00.50000000", 0.5},
        {"decimal minus refused", Field::LATITUDE_DECIMAL, WHOLE, 0, "-", "45.50000000", "45.50000000", 45.5},
        {"decimal third integer digit refused", Field::LATITUDE_DECIMAL, WHOLE, 0, "431", "43", "43.00000000",
         43.0},
        {"decimal longitude typed whole", Field::LONGITUDE_DECIMAL, WHOLE, 0, "2.35", "2.35", "002.35000000", 2.35},
        {"decimal longitude after Ctrl+A", Field::LONGITUDE_DECIMAL, 0, 0, "\x01" "123.5", "123.5", "123.50000000",
         123.5},
        // Altitude above sea level.
        {"altitude typed whole", Field::ALTITUDE, WHOLE, 0, "850", "850", "850.0", 850.0},
        {"altitude backspaced", Field::ALTITUDE, AT_END, 0, "\b\b\b", "112", "112.0", 112.0},
        {"altitude above 10000 refused", Field::ALTITUDE, WHOLE, 0, "12345", "1234", "1234.0", 1234.0},
        {"altitude from its point", Field::ALTITUDE, WHOLE, 0, ".5", "0.5", "000.5", 0.5},
        {"altitude after Ctrl+A", Field::ALTITUDE, 0, 0, "\x01" "15", "15", "015.0", 15.0},
        {"altitude minus refused", Field::ALTITUDE, WHOLE, 0, "-", "1120.0", "1120.0", 1120.0},
        // Keys refused one after the other: the field keeps the last accepted text.
        {"degrees 44, then 4 and 5", Field::LATITUDE_DEGREES, WHOLE, 0, "4445", "44", "44", 44.5},
        {"degrees 44, a refused 4, then a backspace", Field::LATITUDE_DEGREES, WHOLE, 0, "444\b", "4", "04", 4.5},
        {"minutes 30, End, 7 and 7", Field::LATITUDE_MINUTES, AT_END, 0, ">77", "30", "30", 45.5},
        {"seconds 59, Home, 9 and 9", Field::LATITUDE_SECONDS, WHOLE, 0, "59<99", "59", "59.0000",
         45.5 + 59.0 / 3600.0},
        {"decimal 25.5, Home, 9 and 9", Field::LATITUDE_DECIMAL, WHOLE, 0, "25.5<99", "25.5", "25.50000000", 25.5},
        {"decimal 44, Home, 9, 9 and 9", Field::LATITUDE_DECIMAL, WHOLE, 0, "44<999", "44", "44.00000000", 44.0},
        {"longitude degrees 170, End, 9 and 9", Field::LONGITUDE_DEGREES, WHOLE, 0, "170>99", "170", "170",
         170.0 + LON_MINUTES_SECONDS},
        {"decimal longitude 179.5, Home, 9 and 9", Field::LONGITUDE_DECIMAL, WHOLE, 0, "179.5<99", "179.5",
         "179.50000000", 179.5},
        {"altitude 9999, then 9 and 9", Field::ALTITUDE, WHOLE, 0, "999999", "9999", "9999.0", 9999.0},
    };
    return table;
}

void typeEveryCase(C_CoordinatesInputWidget& input, const std::function<void(double, double, double)>& reset,
                   const std::function<Geo::C_GeoPoint()>& held)
{
    for (const Case& c : cases())
    {
        Fl::focus(nullptr);
        reset(START_LATITUDE, START_LONGITUDE, START_ALTITUDE);
        const int format = isDecimal(c.field) ? DECIMAL_FORMAT : DMS_FORMAT;
        pickFormat(input.latitudeInput(), format);
        pickFormat(input.longitudeInput(), format);

        Fl_Input_* field = textInput(input, c.field);
        select(field, c.from, c.to);
        ASSERT_NE(field->window(), nullptr) << c.name;
        FltkTest::pressKeysInWindow(*field->window(), c.keys);
        EXPECT_EQ(c.typedText, std::string(field->value())) << c.name;
        EXPECT_NEAR(c.value, coordinate(c.field, held()), 1e-9) << c.name;
        EXPECT_NEAR(c.value, coordinate(c.field, input.getGeoPoint()), 1e-9) << c.name;

        Fl::focus(nullptr); // the designer moves on
        EXPECT_EQ(c.leftText, std::string(field->value())) << c.name;
        EXPECT_NEAR(c.value, coordinate(c.field, held()), 1e-9) << c.name;
    }
}
} // namespace CoordinatesTyping
