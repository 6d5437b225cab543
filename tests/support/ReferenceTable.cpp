/*
 * Loads a tab-separated file into rows of doubles and a map from column name to position, so that
 * a lookup goes from name to index to cell. All parsing happens in the constructor, and lookups
 * only read.
 */
#include "support/ReferenceTable.h"

#include "support/TestSupport.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace TestSupport
{
namespace
{
std::vector<std::string> splitTabs(const std::string& line)
{
    // A tab at the very end of a line adds no empty field: "a", tab, "b", tab gives two fields,
    // while two tabs in a row give an empty one between them.
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// A text column (a place name) reads as NaN.
double toNumber(const std::string& field)
{
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    // The whole field must be a number: "12.5" is kept, while "12.5m" and an empty field become
    // NaN.
    return (end != field.c_str() && *end == '\0') ? value : std::nan("");
}
} // namespace

ReferenceTable::ReferenceTable(const std::string& name)
{
    std::istringstream in(readFile(referencePath(name)));
    std::string line;
    if (!std::getline(in, line))
        throw std::runtime_error("empty reference table " + name);
    const std::vector<std::string> header = splitTabs(line);
    for (std::size_t i = 0; i < header.size(); ++i)
        m_Columns[header[i]] = i;
    while (std::getline(in, line))
    {
        if (line.empty())
            continue;
        const std::vector<std::string> fields = splitTabs(line);
        // The column index is used on each row, so a row of another width is refused here.
        if (fields.size() != header.size())
            throw std::runtime_error("bad line in " + name + ": " + line);
        std::vector<double> row;
        for (const std::string& f : fields)
            row.push_back(toNumber(f));
        m_Rows.push_back(row);
    }
}

double ReferenceTable::operator()(std::size_t i, const std::string& column) const
{
    // A row past the end throws std::out_of_range too.
    return m_Rows.at(i).at(m_Columns.at(column));
}
} // namespace TestSupport
