#include "foundation/C_CSVFileParser.h"

#include "foundation/C_ZarkelException.h"

#include <boost/format.hpp>
#include <boost/tokenizer.hpp>

C_CSVFileParser::C_CSVFileParser(const std::string& fileName)
{
    m_File.open(fileName, std::ios::in);
    if (!m_File)
        throw C_ZarkelException("Error while opening file : " + fileName);

    const boost::char_separator<char> separator(";", "", boost::keep_empty_tokens);
    std::string line;
    for (int index = 0; std::getline(m_File, line); ++index)
    {
        // Files written on Windows end their lines with "\r\n".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_Lines.push_back(line);
        const boost::tokenizer<boost::char_separator<char>> tokens(line, separator);
        std::vector<std::string>& fields = m_Table[index];
        fields.assign(tokens.begin(), tokens.end());
        // A line with n separators has n + 1 fields: an empty line has one.
        if (fields.empty())
            fields.emplace_back();
    }
    // getline stops at the end of the file with only eof (and fail) set; a
    // read error would otherwise end the table silently.
    if (m_File.bad() || !m_File.eof())
        throw C_ZarkelException("Error while reading file : " + fileName);
    m_File.close();
}

C_CSVFileParser::~C_CSVFileParser() = default;

int C_CSVFileParser::getNbLines() const { return static_cast<int>(m_Lines.size()); }

int C_CSVFileParser::getNbCols() const
{
    const auto first = m_Table.find(0);
    return first == m_Table.end() ? 0 : static_cast<int>(first->second.size());
}

const std::string& C_CSVFileParser::getLine(int index) const { return m_Lines.at(static_cast<std::size_t>(index)); }

std::string C_CSVFileParser::getElement(int line, int column) const
{
    const auto row = m_Table.find(line);
    if (row == m_Table.end() || static_cast<unsigned int>(column) >= row->second.size())
        throw C_ZarkelException((boost::format("No element at line : %d, column %d") % line % column).str());
    return row->second[static_cast<std::size_t>(column)];
}
