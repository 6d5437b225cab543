/*
 * Trims and flattens the project's name, joins it to the application's title, and adds the mark
 * last, so unnamed projects get it too.
 */
#include "app/project/ProjectWindowTitle.h"

namespace ProjectWindowTitle
{
std::string make(const std::string& applicationTitle, const std::string& projectName, bool changed)
{
    const std::string::size_type first = projectName.find_first_not_of(" \t\r\n");
    std::string title;
    if (first == std::string::npos)
        title = applicationTitle;
    else
    {
        const std::string::size_type last = projectName.find_last_not_of(" \t\r\n");
        // Both positions are inclusive, hence the + 1: " Villa " has first 1, last 5, length 5.
        std::string name = projectName.substr(first, last - first + 1);
        // A title is one line.
        for (char& c : name)
            if (c == '\r' || c == '\n' || c == '\t')
                c = ' ';
        title = name + SEPARATOR + applicationTitle;
    }
    return changed ? CHANGED_MARK + title : title;
}
} // namespace ProjectWindowTitle
