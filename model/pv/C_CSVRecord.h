#pragma once
// One record of the older ';'-separated product database, read field by field.
// A record is either a line of the file (its fields are the columns) or a
// column (its fields are the lines); the equipment and economics readers name
// fields only and let this class find the cell.

#include <string>

class C_CSVFileParser;

class C_CSVRecord
{
public:
    C_CSVRecord(const C_CSVFileParser& parser, int record, bool recordsAreColumns);

    // The cell's text as it stands.
    std::string text(int field) const;
    // The cell read as a number (spaces removed, longest numeric prefix, 0 otherwise).
    double number(int field) const;
    // Every space removed; an empty text gives 0, otherwise the whole number at
    // the start of the text (0 when there is none).
    int integer(int field) const;

private:
    int line(int field) const;
    int column(int field) const;

    const C_CSVFileParser& m_Parser;
    int m_Record;
    bool m_RecordsAreColumns;
};
