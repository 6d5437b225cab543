#pragma once
// Typing a position into the coordinates input as a designer does: key events
// into the latitude, longitude and altitude fields, in degrees/minutes/seconds
// and in decimal degrees. One table of typing sequences serves the input on its
// own and each editor that holds one; every case checks the text shown while
// typing (the owner's position unchanged: nothing is judged while typing), the
// text once the field is left, the value the owner then holds, and the one
// refusal told when the value typed lies outside its range (the previous
// value kept).

#include "geodesy/C_GeoPoint.h"

#include <functional>
#include <string>
#include <vector>

class C_CoordinatesInputWidget;

namespace CoordinatesTyping
{
enum class Field
{
    LATITUDE_DEGREES,
    LATITUDE_MINUTES,
    LATITUDE_SECONDS,
    LATITUDE_DECIMAL,
    LONGITUDE_DEGREES,
    LONGITUDE_DECIMAL,
    ALTITUDE
};

// Selection before typing: characters from..to, or one of these.
constexpr int WHOLE = -1;  // the whole text
constexpr int AT_END = -2; // the cursor after the last character

struct Case
{
    const char* name;
    Field field;
    int from;
    int to;
    // Keys pressed, through the window, in FltkTest::pressKeysInWindow's notation:
    // '\b' BackSpace, '<' Home, '>' End, '\x01' Ctrl+A, characters as they are.
    const char* keys;
    const char* typedText; // the field while it has the keyboard focus
    const char* leftText;  // the field once the focus has left it
    double value;          // held once left: degrees for an angle, metres above sea level for the altitude
    const char* told;      // the refusal told once the field is left (Windows-1252), or none
};

// Every case starts from 45 deg 30' N, 1 deg 26' 37.32" E (1.4437 deg), 1120 m
// above sea level.
constexpr double START_LATITUDE = 45.5;
constexpr double START_LONGITUDE = 1.4437;
constexpr double START_ALTITUDE = 1120.0;

const std::vector<Case>& cases();

// Runs every case: reset(lat, lon, alt in degrees and metres above sea level)
// puts the starting position into the owner and from there into the input;
// held() is the position the owner holds after the keys; moves() counts the
// owner's notifications of a new position, one for each value kept that
// changes the position, none for a refused one; alerts are the messages told
// to the designer (the scripted dialogs' alerts).
void typeEveryCase(C_CoordinatesInputWidget& input, const std::function<void(double, double, double)>& reset,
                   const std::function<Geo::C_GeoPoint()>& held, const std::function<std::size_t()>& moves,
                   const std::vector<std::string>& alerts);
} // namespace CoordinatesTyping
