#pragma once
// Import of far-horizon mask files exported by Quintarn ("*.masque.txt").
//
// The file is Latin-1 text: line 1 is the tool's header, lines 2 to 19 are
// skipped, and every line from line 20 on holds an azimuth (degrees from north,
// clockwise) and a skyline elevation (degrees). The mask uses azimuths from the
// south (0 = south, -90 = east), so the file's azimuth A becomes A - 180.

#include <map>
#include <string>

namespace FarMaskFile
{
// Exact first line of an accepted file (0xE9 is the Latin-1 e acute).
extern const char* const HEADER;

// Reads the file at path and merges its points into maskData: the entry at
// A - 180 gets E for every point line, later lines winning; blank lines are
// skipped. A file that cannot be opened, holds 20 lines or fewer, does not
// start with the header, or has a point line that does not begin with two
// numbers throws C_ZarkelException (naming the line and why) and leaves
// maskData as it was.
void importMaskFile(const std::string& path, std::map<double, double>& maskData);
} // namespace FarMaskFile
