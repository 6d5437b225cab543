/*
 * Builds the filled text in a single left-to-right scan, appending either an argument or one
 * pattern character.
 */
#include "catalogue/TextPattern.h"

#include <cstddef>

namespace TextPattern
{
std::string fill(const std::string& pattern, const std::vector<std::string>& arguments)
{
    std::string result;
    for (std::string::size_type i = 0; i < pattern.size(); ++i)
    {
        // A character below '1' wraps to a huge index: "%0%" gives -1, so it fails the bound below
        // and is copied.
        const std::size_t index = i + 2 < pattern.size() && pattern[i] == '%' && pattern[i + 2] == '%'
                                      ? static_cast<std::size_t>(pattern[i + 1] - '1')
                                      : arguments.size();
        if (index < arguments.size())
        {
            result += arguments[index];
            // With the loop's own increment, this passes all three characters.
            i += 2;
        }
        else
            result += pattern[i];
    }
    return result;
}
} // namespace TextPattern
