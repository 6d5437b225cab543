#include "catalogue/ShownNumbers.h"

#include <locale>
#include <sstream>

namespace ShownNumbers
{
std::string shown(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(10);
    out << value;
    return out.str();
}
} // namespace ShownNumbers
