#pragma once
// A tab-separated reference table under tests/reference: a header line of column
// names, then one line of numbers per case ("NaN" for a value that does not apply;
// a text column, such as a place name, reads as NaN too).

#include <map>
#include <string>
#include <vector>

namespace TestSupport
{
class ReferenceTable
{
public:
    // name is relative to tests/reference. Throws std::runtime_error when the file
    // cannot be read or a line has the wrong number of fields.
    explicit ReferenceTable(const std::string& name);

    std::size_t size() const { return m_Rows.size(); }
    // The value of a named column in row i; throws std::out_of_range for an unknown column.
    double operator()(std::size_t i, const std::string& column) const;

private:
    std::map<std::string, std::size_t> m_Columns;
    std::vector<std::vector<double>> m_Rows;
};
} // namespace TestSupport
