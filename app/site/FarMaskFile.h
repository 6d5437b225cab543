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
// A - 180 gets E for every readable point line. A file that cannot be opened,
// holds 20 lines or fewer, or does not start with the header leaves maskData
// as it was; unreadable point lines add nothing. Nothing is reported.
void importMaskFile(const std::string& path, std::map<double, double>& maskData);
} // namespace FarMaskFile
