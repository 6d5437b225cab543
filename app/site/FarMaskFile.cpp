#include "app/site/FarMaskFile.h"

#include "foundation/C_ZarkelException.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace FarMaskFile
{
const char* const HEADER = "Fichier de masques lointains calcul\xE9 avec Quintarn v0.6";

namespace
{
// A line of this many characters or more ends the reading.
constexpr std::size_t LINE_LIMIT = 511;
// Lines before the first point line (header and skipped lines).
constexpr std::size_t FIRST_POINT_LINE = 20;

// Reads the next line ended by a line feed, without a carriage return just
// before it. False at the end of the file, on a line not ended by a line feed
// and on a line of LINE_LIMIT characters or more; the characters of an
// over-long line are never held.
bool readLine(std::istream& in, std::string& line)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;)
    {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            return false;
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
        if (line.size() > LINE_LIMIT)
            return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line.size() < LINE_LIMIT;
}

std::string describe(const std::string& path)
{
    return "Mask file \"" + path + "\"";
}

bool isBlank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}
} // namespace

void importMaskFile(const std::string& path, std::map<double, double>& maskData)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw C_ZarkelException(describe(path) + ": the file cannot be opened");

    // The points are collected first: a file refused on any line changes nothing.
    std::vector<std::pair<double, double>> points;
    std::string line;
    std::size_t lineCount = 0;
    while (readLine(in, line))
    {
        ++lineCount;
        if (lineCount == 1)
        {
            if (line != HEADER)
                throw C_ZarkelException(describe(path) + ", line 1: not the header of a Quintarn v0.6 mask file (\"" +
                                        std::string(HEADER) + "\")");
            continue;
        }
        if (lineCount < FIRST_POINT_LINE || isBlank(line))
            continue;
        std::istringstream numbers(line);
        numbers.imbue(std::locale::classic());
        double azimuth = 0.0, elevation = 0.0;
        if (!(numbers >> azimuth >> elevation))
            throw C_ZarkelException(describe(path) + ", line " + std::to_string(lineCount) +
                                    ": does not begin with an azimuth and an elevation (\"" + line + "\")");
        points.emplace_back(azimuth, elevation);
    }
    if (lineCount <= FIRST_POINT_LINE)
        throw C_ZarkelException(describe(path) + ": " + std::to_string(lineCount) +
                                " lines read; a mask file has a header of 19 lines and at least two points");
    for (const auto& point : points)
        maskData[point.first - 180.0] = point.second;
}
} // namespace FarMaskFile
