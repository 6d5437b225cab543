#include "catalogue/ShortenedTexts.h"

#include <algorithm>
#include <vector>

namespace ShortenedTexts
{
namespace
{
const char ELLIPSIS = '\x85';

// text as its first head characters, the ellipsis and its last tail ones.
std::string elidedAt(const std::string& text, std::size_t head, std::size_t tail)
{
    return text.substr(0, head) + ELLIPSIS + text.substr(text.size() - tail);
}
} // namespace

std::string elided(const std::string& text, std::size_t most)
{
    if (text.size() <= most || most < 3)
        return text;
    // Two thirds of what is kept before the ellipsis: a name is told by its start.
    const std::size_t kept = most - 1;
    const std::size_t head = (kept * 2 + 2) / 3;
    return elidedAt(text, head, kept - head);
}

namespace
{
// A part of a path: half of it kept at each end, the end a little more, so
// that a file name keeps its extension.
std::string elidedPart(const std::string& part)
{
    if (part.size() <= PATH_PART_MOST)
        return part;
    const std::size_t kept = PATH_PART_MOST - 1;
    return elidedAt(part, kept / 2, kept - kept / 2);
}
} // namespace

std::string path(const std::string& path)
{
    if (path.size() <= PATH_MOST)
        return path;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start))
    {
        parts.push_back(elidedPart(path.substr(start, slash - start)));
        start = slash + 1;
    }
    parts.push_back(elidedPart(path.substr(start)));
    // The first part ("" before the root's '/') and the first folder stay,
    // and the file name; the folders between them give way from their middle.
    const std::size_t firstKept = std::min(parts.size() - 1, parts.front().empty() ? std::size_t(2) : std::size_t(1));
    const std::vector<std::string> head(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(firstKept));
    std::vector<std::string> folders(parts.begin() + static_cast<std::ptrdiff_t>(firstKept), parts.end() - 1);
    const std::string& file = parts.back();
    std::size_t ellipsisAt = folders.size() / 2;
    bool elidedAny = false;
    const auto joined = [&] {
        std::vector<std::string> shownParts(head);
        for (std::size_t i = 0; i <= folders.size(); ++i)
        {
            if (elidedAny && i == ellipsisAt)
                shownParts.push_back(std::string(1, ELLIPSIS));
            if (i < folders.size())
                shownParts.push_back(folders[i]);
        }
        shownParts.push_back(file);
        std::string text;
        for (std::size_t i = 0; i < shownParts.size(); ++i)
            text += (i ? "/" : "") + shownParts[i];
        return text;
    };
    std::string shown = joined();
    for (bool left = false; shown.size() > PATH_MOST && !folders.empty(); left = !left)
    {
        if (left && ellipsisAt > 0)
            --ellipsisAt;
        else if (ellipsisAt == folders.size())
            --ellipsisAt;
        folders.erase(folders.begin() + static_cast<std::ptrdiff_t>(ellipsisAt));
        elidedAny = true;
        shown = joined();
    }
    return shown;
}
} // namespace ShortenedTexts
