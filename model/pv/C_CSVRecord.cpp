/*
 * Maps a field number of one record to a line and column of the parsed file, then reads that cell
 * as text, a real number or a whole number.
 */
#include "model/pv/C_CSVRecord.h"

#include "foundation/C_CSVFileParser.h"

#include <locale>
#include <sstream>

C_CSVRecord::C_CSVRecord(const C_CSVFileParser& parser, int record, bool recordsAreColumns)
    : m_Parser(parser), m_Record(record), m_RecordsAreColumns(recordsAreColumns)
{
}

int C_CSVRecord::line(int field) const { return m_RecordsAreColumns ? field : m_Record; }

int C_CSVRecord::column(int field) const { return m_RecordsAreColumns ? m_Record : field; }

std::string C_CSVRecord::text(int field) const { return m_Parser.getElement(line(field), column(field)); }

double C_CSVRecord::number(int field) const
{
    return m_Parser.getElement<double>(line(field), column(field));
}

// Spaces go first, so "12 500" reads as 12500 and "3.7" as 3. The classic locale keeps the user's
// digit grouping out of the reading. A number too large for an int fails the stream and gives 0.
int C_CSVRecord::integer(int field) const
{
    std::string cell;
    for (char c : text(field))
        if (c != ' ')
            cell += c;
    if (cell.empty())
        return 0;
    std::istringstream stream(cell);
    stream.imbue(std::locale::classic());
    int value = 0;
    stream >> value;
    return stream.fail() ? 0 : value;
}
