#pragma once
// Import of far-horizon mask files exported by Quintarn ("*.masque.txt").
//
// The file is text in Windows-1252 or in UTF-8, the encoding decided once for
// the whole file (C_CaracterSetConversions::isUtf8Text), in lines ended by a
// line feed (a carriage return before it is no part of the line), the last
// one whether or not a line feed ends it: line 1 is the tool's
// header, lines 2 to 19 are skipped, and every line from line 20 on holds an
// azimuth (degrees from north, clockwise) and a skyline elevation (degrees),
// each a word of its own whose decimal mark is a '.' or a ',' between two
// digits, as in the CSV files ("12,5 3,5" is 12.5 and 3.5). The mask uses
// azimuths from the south (0 = south, -90 = east) over one turn (the table of
// ranges, ValueFields::SITE_MASK_AZIMUTH), so the file's azimuth A becomes
// A - 180, brought into that turn as every direction is (Directions::wrapped:
// -180 up to 180, 180 itself being -180).

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace FarMaskFile
{
// Exact first line of an accepted file (0xE9 is the Latin-1 e acute).
extern const char* const HEADER;

// The azimuths (degrees from north) a point line may hold: one turn of the
// horizon written from -180 or from 0. Its elevation (degrees) lies within
// the mask's range in the table of ranges (ValueFields::SITE_MASK_ELEVATION).
constexpr double MIN_AZIMUTH = -180.0;
constexpr double MAX_AZIMUTH = 360.0;

// The mask azimuth (degrees from south, within the mask's turn) of a file's
// azimuth (degrees from north, MIN_AZIMUTH to MAX_AZIMUTH).
double maskAzimuth(double fileAzimuth);

// A point line that added nothing: its number in the file (from 1) and why.
struct SkippedLine
{
    std::size_t m_Number;
    std::string m_Reason;
};

// Reads the file at path and merges its points into maskData: the entry at
// maskAzimuth(A) gets E for every well-formed point line; blank lines are
// skipped. A point line of 511 characters or more, a point line whose first
// two words are not two numbers (a word that goes on after its number,
// "2,5,1", is none), or whose
// azimuth or elevation lies outside the ranges above, adds nothing and is
// returned with its number, and so is one whose direction an earlier line
// gave already (naming that line, whose point is taken, as a project's load
// takes the first of two points at one azimuth), in the order of the file. A file
// that cannot be opened, holds 20 lines or fewer or does not start with the
// header throws C_ZarkelException (naming the line and why) and leaves
// maskData as it was. The reasons write their figures as the messages of the
// program's language do (ShownNumbers::shown: "370,5" in French), the line
// numbers as the file numbers them.
std::vector<SkippedLine> importMaskFile(const std::string& path, std::map<double, double>& maskData);

// The text that tells the user which lines were skipped: intro (the label
// text), the file's path, then one line per skipped line ("line N: reason"),
// at most maxListed of them and a count of the others, written as the
// language writes figures.
std::string describeSkippedLines(const std::string& intro, const std::string& path,
                                 const std::vector<SkippedLine>& skipped, std::size_t maxListed = 10);
} // namespace FarMaskFile
