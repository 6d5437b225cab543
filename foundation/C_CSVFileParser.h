#pragma once
// Reads a whole ';'-separated text file at construction, then answers by line
// and column. Fields are read as spreadsheets write them: cut at every ';',
// except within a quoted field, which begins with a '"' and may hold ';',
// line ends and doubled quotes ("" for one), its enclosing quotes not part of
// its text; a quote that the file never closes is a character of its field.
// Nothing is trimmed and empty fields are kept.
//
// The file's encoding is decided here, once for the whole file: a file that
// begins with the UTF-8 byte-order mark, or whose bytes are valid UTF-8
// holding a character beyond ASCII, is read as UTF-8 (the mark dropped);
// any other as Windows-1252. Either way the lines and fields are given in
// the program's Windows-1252, a line end within a field as "\r\n", and a
// character that its texts cannot keep (a letter Windows-1252 lacks, a
// control character that XML cannot hold) as "?".

#include <boost/algorithm/string/trim.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class C_CSVFileParser
{
public:
    // Reads fileName (opened read-only). Throws when it cannot be opened, or
    // when reading fails before the end of the file.
    explicit C_CSVFileParser(const std::string& fileName);
    ~C_CSVFileParser();

    C_CSVFileParser(const C_CSVFileParser&) = delete;
    C_CSVFileParser& operator=(const C_CSVFileParser&) = delete;

    int getNbLines() const;
    // The number of fields of the first line (0 for an empty file).
    int getNbCols() const;
    // The text of a line as the file writes it (its quotes kept), without
    // its line end; index below getNbLines() (std::out_of_range otherwise).
    // A line is a record of the file: a quoted field may carry it over
    // several lines of text.
    const std::string& getLine(int index) const;
    // A field, 0-based; throws when the line or the column does not exist.
    std::string getElement(int line, int column) const;
    // How many characters of a field the program's texts cannot keep
    // (letters of a UTF-8 file that Windows-1252 lacks, control characters),
    // each given as "?"; 0 for a field that the file does not hold.
    int getLostCharacters(int line, int column) const;

    // The field with the spaces at both ends removed, read through a string
    // stream: a text that does not begin with a T gives T's value-initialised
    // value (0 for numbers).
    template <class T>
    T getElement(int line, int column) const
    {
        std::istringstream stream(boost::algorithm::trim_copy(getElement(line, column)));
        T value{};
        stream >> value;
        return value;
    }

private:
    std::fstream m_File;
    std::vector<std::string> m_Lines;
    std::map<int, std::vector<std::string>> m_Table;
    // The fields with characters lost, by line and column: how many.
    std::map<std::pair<int, int>, int> m_Lost;
};

// Numeric cells of the older CSV database are read by the program's own rule
// (every space removed, locale-independent, longest numeric prefix, 0 when
// out of range); defined with the catalogue code (catalogue/CSVNumericCell.cpp).
template <>
double C_CSVFileParser::getElement<double>(int line, int column) const;
