#pragma once
// Checks on the values an object reads from a file (object file, bundle,
// project): a value that the model cannot compute with, or that has no
// physical sense, is refused before it reaches the model, as the setters
// refuse it from a screen. The loads read into a fresh object, so a refused
// value leaves the target as it was.

#include "catalogue/ValueRanges.h"
#include "foundation/C_ImplausibleValue.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace LoadedValues
{
// The value as the messages show it ("nan", "inf", "-1e+308", "0.25").
std::string format(double value);

// Refuse value (named what) unless it is finite and low <= value <= high.
void checkRange(const std::string& what, double value, double low, double high);

// The catalogue's mark of a value that its source did not give.
constexpr double NOT_GIVEN = -1.0;
// Whether value is NOT_GIVEN or lies in low .. high.
bool inRangeOrNotGiven(double value, double low, double high);
// checkRange for a catalogue value that may be NOT_GIVEN.
void checkRangeOrNotGiven(const std::string& what, double value, double low, double high);
// Refuse value unless the range holds it.
void checkIn(const std::string& what, double value, const C_ValueRange& range);
// checkIn for a catalogue value that may be NOT_GIVEN.
void checkInOrNotGiven(const std::string& what, double value, const C_ValueRange& range);
// A value read from a file with the name the messages give it and its range.
struct C_LoadedItem
{
    const char* m_Name;
    double m_Value;
    C_ValueRange m_Range;
};
// checkIn for each item, named "the <owner>'s <name>".
void checkEachIn(const std::string& owner, std::initializer_list<C_LoadedItem> items);
// checkInOrNotGiven for each item, named "the <owner>'s <name>".
void checkEachInOrNotGiven(const std::string& owner, std::initializer_list<C_LoadedItem> items);
// Refuse value unless it is finite and value >= low.
void checkAtLeast(const std::string& what, double value, double low);
// Refuse value unless it is finite.
void checkFinite(const std::string& what, double value);
// checkRange for every value of a monthly series; the message names the month (from 1).
void checkMonthly(const std::string& what, const std::vector<double>& values, double low, double high);
void checkMonthly(const std::string& what, const std::vector<double>& values, const C_ValueRange& range);

// Latitude and longitude in radians as C_GeoPoint holds them, altitude in
// metres: the surface of the Earth and what lies just above or below it.
void checkLatitude(const std::string& what, double latitudeRad);
void checkLongitude(const std::string& what, double longitudeRad);
void checkAltitude(const std::string& what, double altitude);
// Offset from universal time in hours: -12 to +14, the time zones in use.
void checkTimeOffset(const std::string& what, double hours);

// Coded values: a value that stands for an entry of a table (a type id, a
// climate, a tracking type, a tariff class) is taken only when its table holds
// it; the model and the screens look it up there.
// Refuses code (named what); mustBe says what it must be ("an entry of
// MeteoStationsTypesList.xml").
[[noreturn]] void refuseCode(const std::string& what, long long code, const std::string& mustBe);
// Refuses code unless it lies in 0 .. count - 1, the codes of the table named
// by codes ("tracking types").
void checkCode(const std::string& what, unsigned int code, unsigned int count, const std::string& codes);

// Every check throws C_ImplausibleValue naming the value.
// The readers of files (CatalogueFiles::readFile) report it again with the
// file's name.
} // namespace LoadedValues
