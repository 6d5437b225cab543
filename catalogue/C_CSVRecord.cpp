#include "catalogue/C_CSVRecord.h"
#include "catalogue/ValueRanges.h"

#include "catalogue/CSVNumericCell.h"
#include "catalogue/C_Findings.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "catalogue/ShortenedTexts.h"
#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ImplausibleValue.h"

#include <boost/algorithm/string/trim.hpp>

#include <climits>
#include <cmath>

C_CSVRecord::C_CSVRecord(const C_CSVFileParser& parser, int record, bool recordsAreColumns,
                         const char* kindLabelFile, int nameField)
    : m_Parser(parser), m_Record(record), m_RecordsAreColumns(recordsAreColumns), m_KindLabelFile(kindLabelFile)
{
    // The notes name the object, shortened when its name is too long for a message.
    std::string name;
    if (cell(nameField, name))
        m_Owner = ShortenedTexts::elided(name, ShortenedTexts::NAME_MOST);
}

int C_CSVRecord::line(int field) const { return m_RecordsAreColumns ? field : m_Record; }

int C_CSVRecord::column(int field) const { return m_RecordsAreColumns ? m_Record : field; }

bool C_CSVRecord::cell(int field, std::string& text) const
{
    try
    {
        text = m_Parser.getElement(line(field), column(field));
        // Characters that the program cannot write (letters of a UTF-8 file
        // that Windows-1252 lacks, control characters): kept as "?", and
        // told once a cell.
        if (m_Parser.getLostCharacters(line(field), column(field)) > 0 && m_LostTold.insert(field).second)
            m_Remarks.push_back(owned(LabelTexts::rangesMessage("LABEL_CSV_CHARACTERS_LOST",
                                                                {ShortenedTexts::elided(text, ShortenedTexts::NAME_MOST)}),
                                      m_Remarks));
        return true;
    }
    catch (const std::exception&)
    {
        // A record that ends early: told once, at its first missing cell,
        // numbered as the spreadsheet shows it.
        if (!m_ShortNoted)
        {
            const char* const key = m_RecordsAreColumns ? "LABEL_CSV_NO_CELL_IN_ROW" : "LABEL_CSV_NO_CELL_IN_COLUMN";
            const std::string where = LabelTexts::rangesMessage(key, {std::to_string(field + 1)});
            m_Notes.push_back(owned(where, m_Notes));
            m_ShortNoted = true;
        }
        text.clear();
        return false;
    }
}

std::string C_CSVRecord::text(int field) const
{
    std::string text;
    cell(field, text);
    return text;
}

std::string C_CSVRecord::owned(const std::string& what, const std::vector<std::string>& told) const
{
    // The object is named once, before the record's first note (or remark).
    return m_Owner.empty() || !told.empty() ? what : m_Owner + ", " + what;
}

std::string C_CSVRecord::named(const char* labelFile, const char* labelKey, bool forRemark) const
{
    return owned(LabelTexts::of(labelFile, labelKey), forRemark ? m_Remarks : m_Notes);
}

std::string C_CSVRecord::named(const C_ValueField& field, bool forRemark) const
{
    return named(field.m_LabelFile != nullptr ? field.m_LabelFile : m_KindLabelFile, field.m_LabelKey, forRemark);
}

void C_CSVRecord::note(const char* key, const std::vector<std::string>& arguments) const
{
    m_Notes.push_back(LabelTexts::rangesMessage(key, arguments));
}

void C_CSVRecord::noteNotListed(const char* labelKey, const std::string& name) const
{
    note("LABEL_CSV_NOT_LISTED", {named(m_KindLabelFile, labelKey), name});
}

void C_CSVRecord::noteOutside(const C_ValueField& field, const std::string& cellText, bool inPercent,
                              double value) const
{
    // A number beyond what the model holds: told with the field's range where
    // it has one, as the load tells a value outside it.
    const C_ValueRange& range = field.m_Range;
    if (!std::isfinite(range.m_Low) || !std::isfinite(range.m_High))
    {
        note("LABEL_CSV_NOT_A_NUMBER", {named(field), cellText});
        return;
    }
    // The range in the editor's unit, as its label gives it; a cell that
    // writes the value in percent is told in percent, with the value it gives
    // in the editor's unit.
    const double scale = field.m_ShownScale;
    std::string read = cellText;
    if (inPercent)
    {
        read = LabelTexts::rangesMessage("LABEL_IN_PERCENT", {cellText});
        if (std::isfinite(value))
            read += " (" + ShownNumbers::shown(value * scale) + ")";
    }
    note(range.m_LowExcluded ? "LABEL_LOADED_ABOVE" : "LABEL_LOADED_BETWEEN",
         {named(field), read, ShownNumbers::shown(range.m_Low * scale), ShownNumbers::shown(range.m_High * scale)});
}

double C_CSVRecord::read(int field, const C_ValueField& what, double emptyValue, double scale, bool inPercent) const
{
    std::string text;
    if (!cell(field, text))
        return emptyValue;
    return judge(text, what, emptyValue, scale, inPercent);
}

double C_CSVRecord::judge(std::string& text, const C_ValueField& what, double emptyValue, double scale,
                          bool inPercent) const
{
    const CSVNumericCell::C_Cell value = CSVNumericCell::read(text);
    boost::algorithm::trim(text);
    switch (value.m_Kind)
    {
    case CSVNumericCell::C_Cell::NUMBER:
        if (std::isfinite(value.m_Value * scale))
        {
            // A value in percent is judged here, where the cell's own
            // unit is known, and told in it.
            if (inPercent && !what.m_Range.contains(value.m_Value * scale))
            {
                noteOutside(what, text, true, value.m_Value * scale);
                return emptyValue;
            }
            // A value that the load of the object then tells is told as the
            // cell writes it.
            LoadedValues::C_Findings::written(what, value.m_Value * scale, text, inPercent);
            // A comma that may group thousands ("12,345"), or a cell that goes
            // on after its number: the number read, and a word.
            if (value.m_CommaMayGroup)
                m_Remarks.push_back(LabelTexts::rangesMessage(
                    "LABEL_CSV_COMMA_DECIMAL", {named(what, true), text, ShownNumbers::shown(value.m_Value)}));
            else if (value.m_TextAfter)
                m_Remarks.push_back(LabelTexts::rangesMessage(
                    "LABEL_CSV_READ_AS", {named(what, true), text, ShownNumbers::shown(value.m_Value)}));
            return value.m_Value * scale;
        }
        // A number that the file's unit takes beyond the range of a double.
        noteOutside(what, text, inPercent);
        return emptyValue;
    case CSVNumericCell::C_Cell::EMPTY: return emptyValue;
    case CSVNumericCell::C_Cell::TOO_LARGE: noteOutside(what, text, inPercent); return emptyValue;
    case CSVNumericCell::C_Cell::NOT_A_NUMBER: break;
    }
    note("LABEL_CSV_NOT_A_NUMBER", {named(what), text});
    return emptyValue;
}

int C_CSVRecord::readCount(int field, const C_ValueField& what, int emptyValue) const
{
    std::string text;
    if (!cell(field, text))
        return emptyValue;
    const std::size_t notes = m_Notes.size();
    const double value = judge(text, what, emptyValue, 1.0);
    if (m_Notes.size() != notes)
        return emptyValue;
    if (value != std::floor(value))
    {
        note("LABEL_CSV_NOT_WHOLE", {named(what), text});
        return emptyValue;
    }
    // A count outside its range is told here, as the cell holds it ("1e9",
    // not the 1000000000 the load would tell of the count); "not given" is
    // the load's to judge.
    if (value < INT_MIN || value > INT_MAX || (value != ValueRanges::NOT_GIVEN && !what.m_Range.contains(value)))
    {
        noteOutside(what, text, false);
        return emptyValue;
    }
    return static_cast<int>(value);
}

double C_CSVRecord::number(int field, const C_ValueField& what, double scale) const
{
    return read(field, what, 0.0, scale);
}

double C_CSVRecord::numberOrNotGiven(int field, const C_ValueField& what, double scale) const
{
    return read(field, what, ValueRanges::NOT_GIVEN, scale);
}

double C_CSVRecord::percentOrNotGiven(int field, const C_ValueField& what) const
{
    return read(field, what, ValueRanges::NOT_GIVEN, 0.01, true);
}

void C_CSVRecord::dimensions(int field, const C_ValueField& width, const C_ValueField& height,
                             const C_ValueField& thickness, double scale, double& widthValue, double& heightValue,
                             double& thicknessValue) const
{
    widthValue = heightValue = thicknessValue = 0.0;
    std::string text;
    if (!cell(field, text) || CSVNumericCell::read(text).m_Kind == CSVNumericCell::C_Cell::EMPTY)
        return;
    // The text of each number: up to where it ends for the first two, then
    // past the separator; the rest of the cell for the last.
    std::string parts[3];
    std::size_t start = 0;
    for (int k = 0; k < 3; ++k)
    {
        const std::string rest = text.substr(start);
        // A thickness left empty after the height's separator is not given.
        if (k == 2 && rest.find_first_not_of(" \t\xA0") == std::string::npos)
            break;
        const CSVNumericCell::C_Cell number = CSVNumericCell::read(rest);
        const bool read = number.m_Kind == CSVNumericCell::C_Cell::NUMBER ||
                          number.m_Kind == CSVNumericCell::C_Cell::TOO_LARGE;
        const std::size_t separator = read ? text.find_first_not_of(" \t\xA0", start + number.m_End) : 0;
        if (!read || (k < 2 && separator == std::string::npos))
        {
            note("LABEL_CSV_NOT_DIMENSIONS",
                 {named(LabelTexts::RANGES_FILE, "LABEL_CSV_DIMENSIONS"), boost::algorithm::trim_copy(text)});
            return;
        }
        parts[k] = k < 2 ? rest.substr(0, number.m_End) : rest;
        start = separator + 1;
    }
    widthValue = judge(parts[0], width, 0.0, scale);
    heightValue = judge(parts[1], height, 0.0, scale);
    thicknessValue = judge(parts[2], thickness, ValueRanges::NOT_GIVEN, scale);
}

int C_CSVRecord::count(int field, const C_ValueField& what) const { return readCount(field, what, 0); }

int C_CSVRecord::countOrNotGiven(int field, const C_ValueField& what) const
{
    return readCount(field, what, static_cast<int>(ValueRanges::NOT_GIVEN));
}

void C_CSVRecord::finish() const
{
    if (!m_Notes.empty())
        throw C_ImplausibleValue(LabelTexts::joined(m_Notes));
    if (!m_Remarks.empty())
        LoadedValues::C_Findings::remarked(LabelTexts::joined(m_Remarks));
}

namespace
{
bool isBlankText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\xA0") == std::string::npos;
}

// A text of blanks and separators alone, ';' or ',': what a spreadsheet
// writes for an empty row, whichever separator it used.
bool isSeparatorsText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n\xA0;,") == std::string::npos;
}

// Whether the parser holds the cell, and its text.
bool cellOf(const C_CSVFileParser& parser, int line, int column, std::string& text)
{
    try
    {
        text = parser.getElement(line, column);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
} // namespace

bool C_CSVRecord::isBlank(const C_CSVFileParser& parser, int record, bool recordsAreColumns)
{
    std::string text;
    if (recordsAreColumns)
    {
        for (int line = 0; line < parser.getNbLines(); ++line)
            if (cellOf(parser, line, record, text) && !isSeparatorsText(text))
                return false;
        return true;
    }
    for (int column = 0; cellOf(parser, record, column, text); ++column)
        if (!isSeparatorsText(text))
            return false;
    return true;
}

bool C_CSVRecord::holdsNumbers(const C_CSVFileParser& parser, int record, bool recordsAreColumns)
{
    int filled = 0;
    int numbers = 0;
    std::string text;
    const auto count = [&filled, &numbers](const std::string& cellText) {
        if (isBlankText(cellText))
            return;
        ++filled;
        const CSVNumericCell::C_Cell cell = CSVNumericCell::read(cellText);
        if (cell.m_Kind == CSVNumericCell::C_Cell::NUMBER && !cell.m_TextAfter)
            ++numbers;
    };
    if (recordsAreColumns)
    {
        for (int line = 0; line < parser.getNbLines(); ++line)
            if (cellOf(parser, line, record, text))
                count(text);
    }
    else
        for (int column = 0; cellOf(parser, record, column, text); ++column)
            count(text);
    return numbers >= 3 && 2 * numbers >= filled;
}

char C_CSVRecord::otherSeparator(const C_CSVFileParser& parser)
{
    // Each line read as a ',' file is read: a cell quoted for what it holds
    // (a ';', a ',') is one cell, its separators part of its text.
    bool commas = false;
    for (int line = 0; line < parser.getNbLines(); ++line)
    {
        const std::string& text = parser.getLine(line);
        if (isSeparatorsText(text))
            continue; // an empty row tells nothing of the separator
        bool quoted = false;
        for (const char c : text)
        {
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == ';')
                return '\0';
            else if (!quoted && c == ',')
                commas = true;
        }
    }
    return commas ? ',' : '\0';
}
