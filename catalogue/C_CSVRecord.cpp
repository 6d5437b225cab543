#include "catalogue/C_CSVRecord.h"
#include "catalogue/ValueRanges.h"

#include "catalogue/CSVNumericCell.h"
#include "catalogue/C_Findings.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ImplausibleValue.h"

#include <boost/algorithm/string/trim.hpp>

#include <climits>
#include <cmath>

C_CSVRecord::C_CSVRecord(const C_CSVFileParser& parser, int record, bool recordsAreColumns,
                         const char* kindLabelFile, int nameField)
    : m_Parser(parser), m_Record(record), m_RecordsAreColumns(recordsAreColumns), m_KindLabelFile(kindLabelFile)
{
    std::string name;
    if (cell(nameField, name))
        m_Owner = name;
}

int C_CSVRecord::line(int field) const { return m_RecordsAreColumns ? field : m_Record; }

int C_CSVRecord::column(int field) const { return m_RecordsAreColumns ? m_Record : field; }

bool C_CSVRecord::cell(int field, std::string& text) const
{
    try
    {
        text = m_Parser.getElement(line(field), column(field));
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
            m_Notes.push_back(owned(where));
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

std::string C_CSVRecord::owned(const std::string& what) const
{
    // The object is named once, before the record's first note.
    return m_Owner.empty() || !m_Notes.empty() ? what : m_Owner + ", " + what;
}

std::string C_CSVRecord::named(const char* labelFile, const char* labelKey) const
{
    return owned(LabelTexts::of(labelFile, labelKey));
}

std::string C_CSVRecord::named(const C_ValueField& field) const
{
    return named(field.m_LabelFile != nullptr ? field.m_LabelFile : m_KindLabelFile, field.m_LabelKey);
}

void C_CSVRecord::note(const char* key, const std::vector<std::string>& arguments) const
{
    m_Notes.push_back(LabelTexts::rangesMessage(key, arguments));
}

void C_CSVRecord::noteNotListed(const char* labelKey, const std::string& name) const
{
    note("LABEL_CSV_NOT_LISTED", {named(m_KindLabelFile, labelKey), name});
}

void C_CSVRecord::noteOutside(const C_ValueField& field, const std::string& cellText) const
{
    // A number beyond what the model holds: told with the field's range where
    // it has one, as the load tells a value outside it.
    const C_ValueRange& range = field.m_Range;
    if (!std::isfinite(range.m_Low) || !std::isfinite(range.m_High))
    {
        note("LABEL_CSV_NOT_A_NUMBER", {named(field), cellText});
        return;
    }
    const double scale = field.m_ShownScale;
    note(range.m_LowExcluded ? "LABEL_LOADED_ABOVE" : "LABEL_LOADED_BETWEEN",
         {named(field), cellText, ShownNumbers::shown(range.m_Low * scale),
          ShownNumbers::shown(range.m_High * scale)});
}

double C_CSVRecord::read(int field, const C_ValueField& what, double emptyValue, double scale) const
{
    std::string text;
    if (!cell(field, text))
        return emptyValue;
    return judge(text, what, emptyValue, scale);
}

double C_CSVRecord::judge(std::string& text, const C_ValueField& what, double emptyValue, double scale) const
{
    const CSVNumericCell::C_Cell value = CSVNumericCell::read(text);
    boost::algorithm::trim(text);
    switch (value.m_Kind)
    {
    case CSVNumericCell::C_Cell::NUMBER:
        if (std::isfinite(value.m_Value * scale))
        {
            // A value that the load of the object then tells is told as the
            // cell writes it.
            LoadedValues::C_Findings::written(what, value.m_Value * scale, text);
            return value.m_Value * scale;
        }
        // A number that the file's unit takes beyond the range of a double.
        noteOutside(what, text);
        return emptyValue;
    case CSVNumericCell::C_Cell::EMPTY: return emptyValue;
    case CSVNumericCell::C_Cell::TOO_LARGE: noteOutside(what, text); return emptyValue;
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
        noteOutside(what, text);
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

int C_CSVRecord::count(int field, const C_ValueField& what) const { return readCount(field, what, 0); }

int C_CSVRecord::countOrNotGiven(int field, const C_ValueField& what) const
{
    return readCount(field, what, static_cast<int>(ValueRanges::NOT_GIVEN));
}

void C_CSVRecord::finish() const
{
    if (!m_Notes.empty())
        throw C_ImplausibleValue(LabelTexts::joined(m_Notes));
}
