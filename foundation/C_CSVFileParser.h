#pragma once
// Reads a whole ';'-separated text file at construction, then answers by line
// and column. Fields are cut at every ';' with nothing else special: no
// quoting, no escaping, no trimming, empty fields kept.

#include <boost/algorithm/string/trim.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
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
    // The raw text of a line, without its line end; index below getNbLines()
    // (std::out_of_range otherwise).
    const std::string& getLine(int index) const;
    // A field, 0-based; throws when the line or the column does not exist.
    std::string getElement(int line, int column) const;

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
};

// Numeric cells of the older CSV database are read by the program's own rule
// (every space removed, locale-independent, longest numeric prefix, 0 when
// out of range); defined with the catalogue code (catalogue/CSVNumericCell.cpp).
template <>
double C_CSVFileParser::getElement<double>(int line, int column) const;
