#include "foundation/C_CSVFileParser.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"

#include <boost/format.hpp>

namespace
{
const std::size_t NONE = std::string::npos;

// For each position of text, where a quoted field read from there ends: the
// first quote that is not doubled ("" stands for one quote); NONE when the
// text holds no such quote from there on. Computed once, from the end, so
// that reading the whole file stays linear.
std::vector<std::size_t> closingQuotes(const std::string& text)
{
    const std::size_t n = text.size();
    std::vector<std::size_t> closing(n + 2, NONE);
    for (std::size_t i = n; i-- > 0;)
    {
        if (text[i] != '"')
            closing[i] = closing[i + 1];
        else if (i + 1 < n && text[i + 1] == '"')
            closing[i] = closing[i + 2];
        else
            closing[i] = i;
    }
    return closing;
}

// "\n" as "\r\n", the line end of the program's texts.
std::string withLineEnds(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}
} // namespace

C_CSVFileParser::C_CSVFileParser(const std::string& fileName)
{
    m_File.open(fileName, std::ios::in);
    if (!m_File)
        throw C_ZarkelException("Error while opening file : " + fileName);

    // The lines of text, each without its line end, joined by "\n".
    std::string text;
    std::size_t textLines = 0;
    std::string line;
    while (std::getline(m_File, line))
    {
        // Files written on Windows end their lines with "\r\n".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (textLines++ > 0)
            text += '\n';
        text += line;
    }
    // getline stops at the end of the file with only eof (and fail) set; a
    // read error would otherwise end the table silently.
    if (m_File.bad() || !m_File.eof())
        throw C_ZarkelException("Error while reading file : " + fileName);
    m_File.close();
    if (textLines == 0)
        return;

    const bool utf8 = C_CaracterSetConversions::isUtf8Text(text);
    if (utf8 && text.compare(0, 3, C_CaracterSetConversions::UTF8_BYTE_ORDER_MARK) == 0)
        text.erase(0, 3);
    // A character that the texts cannot keep (a letter Windows-1252 lacks, a
    // control character) is given as "?", and counted.
    const auto stored = [utf8](const std::string& field, std::size_t* lost) {
        if (lost != nullptr)
            *lost = 0;
        if (utf8)
            return C_CaracterSetConversions::Utf8ToLatin1(field, lost);
        std::vector<unsigned int> lacking;
        std::string kept = C_CaracterSetConversions::keptWindows1252(field, &lacking);
        if (lost != nullptr)
            *lost = lacking.size();
        return kept;
    };

    const std::vector<std::size_t> closing = closingQuotes(text);
    const std::size_t n = text.size();
    std::size_t pos = 0;
    for (int index = 0;; ++index)
    {
        const std::size_t begin = pos;
        std::vector<std::string>& fields = m_Table[index];
        for (;;)
        {
            std::string field;
            // A quoted field, when the file closes it: its text, each doubled
            // quote as one; what follows its closing quote up to the next
            // separator is kept after it.
            if (pos < n && text[pos] == '"' && closing[pos + 1] != NONE)
            {
                const std::size_t close = closing[pos + 1];
                for (std::size_t k = pos + 1; k < close; ++k)
                {
                    if (text[k] == '"')
                        ++k; // the first of a doubled quote
                    else if (text[k] == '\n')
                        field += '\r';
                    field += text[k];
                }
                pos = close + 1;
            }
            std::size_t end = text.find_first_of(";\n", pos);
            if (end == NONE)
                end = n;
            field.append(text, pos, end - pos);
            pos = end;
            std::size_t lost = 0;
            fields.push_back(stored(field, &lost));
            if (lost > 0)
                m_Lost[{index, static_cast<int>(fields.size()) - 1}] = static_cast<int>(lost);
            if (pos < n && text[pos] == ';')
            {
                ++pos;
                continue;
            }
            break;
        }
        m_Lines.push_back(stored(withLineEnds(text.substr(begin, pos - begin)), nullptr));
        // A line end ends the record, and another (maybe empty) follows.
        if (pos >= n)
            break;
        ++pos;
    }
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

int C_CSVFileParser::getLostCharacters(int line, int column) const
{
    const auto found = m_Lost.find({line, column});
    return found == m_Lost.end() ? 0 : found->second;
}
