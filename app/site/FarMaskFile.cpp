#include "app/site/FarMaskFile.h"

#include "catalogue/CSVNumericCell.h"
#include "catalogue/FileErrors.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Directions.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <utility>
#include <vector>

namespace FarMaskFile
{
const char* const HEADER = "Fichier de masques lointains calcul\xE9 avec Quintarn v0.6";

namespace
{
// A line of this many characters or more is no line of the tool's.
constexpr std::size_t LINE_LIMIT = 511;
// Lines before the first point line (header and skipped lines).
constexpr std::size_t FIRST_POINT_LINE = 20;

// What reading a line found.
enum class LineRead
{
    LINE,      // a line, in line
    OVER_LONG, // a line of LINE_LIMIT characters or more, not held
    END        // nothing left
};

// Reads the next line: up to a line feed, or up to the end of the file for
// a last line that no line feed ends, without a carriage return just before
// its end. An over-long line is read to its end, and no more of its
// characters are held than it takes to know it is one.
LineRead readLine(std::istream& in, std::string& line)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof())
        return LineRead::END;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer->sbumpc())
        if (line.size() <= LINE_LIMIT)
            line.push_back(static_cast<char>(c));
    if (line.size() > LINE_LIMIT)
        return LineRead::OVER_LONG;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line.size() < LINE_LIMIT ? LineRead::LINE : LineRead::OVER_LONG;
}

// A path as the texts of the system hold it (Windows-1252).
std::string shownPath(const std::string& path) { return C_CaracterSetConversions::LocalToLatin1(path); }

// The text of key in the mask editor's label file, with its arguments.
std::string told(const char* key, const std::vector<std::string>& arguments)
{
    return LabelTexts::message("BasicMaskEditorIhm.xml", key, arguments);
}

bool isBlank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

// The next word of line from position `from` (words are separated by blanks
// and tabs); empty when none is left.
std::string nextWord(const std::string& line, std::size_t& from)
{
    const std::size_t start = line.find_first_not_of(" \t", from);
    if (start == std::string::npos)
    {
        from = line.size();
        return std::string();
    }
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    from = end;
    return line.substr(start, end - start);
}

// Reads a word that is a number, wholly: a '.', or a ',' between two digits,
// is its decimal mark, as a cell of the CSV files (CSVNumericCell). False for
// a word that holds no number or goes on after it ("2,5,1", "2.5abc"): its
// number is never taken in part.
bool readNumber(const std::string& word, double& number)
{
    const CSVNumericCell::C_Cell cell = CSVNumericCell::read(word);
    if (cell.m_Kind != CSVNumericCell::C_Cell::NUMBER || cell.m_TextAfter)
        return false;
    number = cell.m_Value;
    return true;
}

// Why a point line is not a point of the horizon, or empty when it is one: its
// first two words are the azimuth and the elevation; the words after them are
// left unread.
std::string pointLineFault(const std::string& line, double& azimuth, double& elevation)
{
    std::size_t from = 0;
    const std::string first = nextWord(line, from);
    const std::string second = nextWord(line, from);
    if (!readNumber(first, azimuth) || !readNumber(second, elevation))
        return told("LABEL_MASKFILE_NOT_A_POINT", {line});
    // A number too large for a double is no number and NaN none at all, but
    // the range tests are written so that neither could pass them.
    if (!(azimuth >= MIN_AZIMUTH && azimuth <= MAX_AZIMUTH))
        return told("LABEL_MASKFILE_AZIMUTH_OUTSIDE",
                    {ShownNumbers::shown(azimuth), ShownNumbers::shown(MIN_AZIMUTH),
                     ShownNumbers::shown(MAX_AZIMUTH)});
    const C_ValueRange& elevations = ValueFields::SITE_MASK_ELEVATION.m_Range;
    if (!elevations.contains(elevation))
        return told("LABEL_MASKFILE_ELEVATION_OUTSIDE",
                    {ShownNumbers::shown(elevation), ShownNumbers::shown(elevations.m_Low),
                     ShownNumbers::shown(elevations.m_High)});
    return std::string();
}

// The lines of a file in the system's Windows-1252, whatever the encoding the
// file was saved in: a file in UTF-8 (C_CaracterSetConversions::isUtf8Text)
// is converted, without its byte-order mark.
void asWindows1252(std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    if (!C_CaracterSetConversions::isUtf8Text(text))
        return;
    const std::string converted = C_CaracterSetConversions::fileTextToLatin1(text);
    lines.clear();
    for (std::size_t start = 0, end; (end = converted.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(converted.substr(start, end - start));
}

// A point line of the file: its azimuth (from north) and elevation, and its
// number in the file.
struct FilePoint
{
    double m_Azimuth;
    double m_Elevation;
    std::size_t m_Number;
};
} // namespace

double maskAzimuth(double fileAzimuth)
{
    // A turn written from -180 gives azimuths below the mask's turn, one
    // written from 0 reaches its upper end: the same directions within it.
    const C_ValueRange& turn = ValueFields::SITE_MASK_AZIMUTH.m_Range;
    return Directions::wrapped(fileAzimuth - 180.0, turn.m_High - turn.m_Low);
}

namespace
{
// The points of the file, one for each direction: of two point lines that
// give one direction, the first is taken and the later one added to skipped
// (kept in the order of the file), naming the line taken, as a project's
// load keeps the first of two points at one azimuth.
std::vector<const FilePoint*> firstOfEachDirection(const std::vector<FilePoint>& points,
                                                   std::vector<SkippedLine>& skipped)
{
    std::map<double, const FilePoint*> first;
    std::vector<const FilePoint*> taken;
    for (const FilePoint& point : points)
    {
        const auto placed = first.emplace(maskAzimuth(point.m_Azimuth), &point);
        if (placed.second)
            taken.push_back(&point);
        else
            skipped.push_back({point.m_Number,
                               told("LABEL_MASKFILE_SAME_DIRECTION",
                                    {ShownNumbers::shown(point.m_Azimuth),
                                     std::to_string(placed.first->second->m_Number)})});
    }
    std::sort(skipped.begin(), skipped.end(),
              [](const SkippedLine& a, const SkippedLine& b) { return a.m_Number < b.m_Number; });
    return taken;
}
} // namespace

std::vector<SkippedLine> importMaskFile(const std::string& path, std::map<double, double>& maskData)
{
    // The file and the system's reason, in the user's words. A folder opens
    // as a stream here, and would read as an empty file.
    struct stat status;
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        throw C_ZarkelException(FileErrors::notRead(path, FileErrors::systemCause(EISDIR)));
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw C_ZarkelException(FileErrors::notRead(path, FileErrors::systemCause(errno != 0 ? errno : ENOENT)));

    // The lines are read first, and their encoding decided once for the file;
    // an over-long line stands as an empty one, its number kept.
    std::vector<std::string> lines;
    std::vector<bool> overLong;
    std::string read;
    for (LineRead found; (found = readLine(in, read)) != LineRead::END;)
    {
        lines.push_back(found == LineRead::LINE ? read : std::string());
        overLong.push_back(found == LineRead::OVER_LONG);
    }
    asWindows1252(lines);

    // The points are collected first: a file refused as a whole changes nothing.
    std::vector<FilePoint> points;
    std::vector<SkippedLine> skipped;
    std::size_t lineCount = 0;
    for (const std::string& line : lines)
    {
        ++lineCount;
        if (lineCount == 1)
        {
            if (line != HEADER)
                throw C_ZarkelException(told("LABEL_MASKFILE_NOT_HEADER", {shownPath(path), HEADER}));
            continue;
        }
        if (lineCount < FIRST_POINT_LINE)
            continue;
        if (lineCount <= overLong.size() && overLong[lineCount - 1])
        {
            skipped.push_back({lineCount, told("LABEL_MASKFILE_LINE_TOO_LONG",
                                               {ShownNumbers::shown(static_cast<double>(LINE_LIMIT)),
                                                ShownNumbers::shown(static_cast<double>(LINE_LIMIT - 1))})});
            continue;
        }
        if (isBlank(line))
            continue;
        double azimuth = 0.0, elevation = 0.0;
        const std::string fault = pointLineFault(line, azimuth, elevation);
        if (fault.empty())
            points.push_back({azimuth, elevation, lineCount});
        else
            skipped.push_back({lineCount, fault});
    }
    if (lineCount <= FIRST_POINT_LINE)
        throw C_ZarkelException(
            told("LABEL_MASKFILE_TOO_SHORT", {shownPath(path), ShownNumbers::shown(static_cast<double>(lineCount))}));
    for (const FilePoint* point : firstOfEachDirection(points, skipped))
        maskData[maskAzimuth(point->m_Azimuth)] = point->m_Elevation;
    return skipped;
}

std::string describeSkippedLines(const std::string& intro, const std::string& path,
                                 const std::vector<SkippedLine>& skipped, std::size_t maxListed)
{
    std::string text = intro + "\n" + shownPath(path);
    const std::size_t listed = std::min(skipped.size(), maxListed);
    for (std::size_t i = 0; i < listed; ++i)
        text += "\n" + told("LABEL_MASKFILE_LINE", {std::to_string(skipped[i].m_Number), skipped[i].m_Reason});
    if (skipped.size() > listed)
        text += "\n" + told("LABEL_MASKFILE_MORE", {ShownNumbers::shown(static_cast<double>(skipped.size() - listed))});
    return text;
}
} // namespace FarMaskFile
