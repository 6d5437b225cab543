#include "screens/results/report/ReportTextFit.h"

#include <algorithm>

namespace ReportTextFit
{
namespace
{
// The Windows-1252 ellipsis.
const std::string ELLIPSIS = "\x85";
// The Windows-1252 no-break space: it holds the characters on either side of
// it on one line (a French quote to its word, ":" to the word before it).
const char NO_BREAK_SPACE = '\xA0';
// Sizes found by proportion are taken this much smaller, so that rounding
// never puts a text a hair beyond its room.
const float SAFETY = 0.999f;

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool fits(const std::string& text, float size, float width, const Measure& measure)
{
    return measure(text, size) <= width;
}

// The longest start of `text` that fits with an ellipsis after it.
std::string cut(const std::string& text, float size, float width, const Measure& measure)
{
    for (std::size_t n = text.size(); n > 0; --n)
    {
        const std::string shown = trimmed(text.substr(0, n)) + ELLIPSIS;
        if (fits(shown, size, width, measure))
            return shown;
    }
    return fits(ELLIPSIS, size, width, measure) ? ELLIPSIS : std::string();
}

// Whether a line that has to end inside a word (no blank lets it fit) may
// end before text[at]: not beside a no-break space.
bool breaksInsideAt(const std::string& text, std::size_t at)
{
    return at > 0 && at < text.size() && text[at - 1] != NO_BREAK_SPACE && text[at] != NO_BREAK_SPACE;
}

// The longest start of `text`, `longest` characters at most, after which a
// line may end inside a word; `longest` itself when no shorter start may.
std::size_t insideWordBreak(const std::string& text, std::size_t longest)
{
    for (std::size_t n = longest; n > 0; --n)
        if (n == text.size() || breaksInsideAt(text, n))
            return n;
    return longest;
}

struct Split
{
    std::string first, second;
    float widest = 0.0f; // at size 1
};

// The two lines that make the wider of them the narrowest, broken at a blank
// (`atBlanks`) or anywhere inside a word that allows it.
Split bestSplit(const std::string& text, bool atBlanks, const Measure& measure)
{
    Split best;
    bool found = false;
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        if (atBlanks ? text[i] != ' ' : !breaksInsideAt(text, i))
            continue;
        Split candidate;
        candidate.first = trimmed(text.substr(0, i));
        candidate.second = trimmed(text.substr(i));
        if (candidate.first.empty() || candidate.second.empty())
            continue;
        candidate.widest = std::max(measure(candidate.first, 1.0f), measure(candidate.second, 1.0f));
        if (!found || candidate.widest < best.widest)
        {
            best = candidate;
            found = true;
        }
    }
    return best;
}

// The longest start of `text` that fits, ended at a blank when one allows it,
// else inside a word where it allows it.
std::size_t firstLineLength(const std::string& text, float size, float width, const Measure& measure)
{
    std::size_t longest = 0;
    for (std::size_t n = 1; n <= text.size(); ++n)
        if (fits(trimmed(text.substr(0, n)), size, width, measure))
            longest = n;
    const std::size_t blank = text.rfind(' ', longest);
    if (longest < text.size() && blank != std::string::npos && blank > 0)
        return blank;
    return insideWordBreak(text, longest);
}
} // namespace

Fitted fit(const std::string& text, float size, float width, float height, const Measure& measure)
{
    Fitted fitted;
    fitted.size = size;
    if (text.empty())
        return fitted;
    if (!(width > 0.0f) || !(size > 0.0f))
    {
        fitted.shortened = true;
        return fitted;
    }
    const float natural = measure(text, size);
    if (natural <= width)
    {
        fitted.lines = {text};
        return fitted;
    }
    const float shrunk = size * width / natural * SAFETY;
    if (shrunk >= size * SMALLEST_SHRINK)
    {
        fitted.lines = {text};
        fitted.size = shrunk;
        return fitted;
    }

    const float twoLines = std::min(size, height / TWO_LINES_HEIGHT);
    const float smallestTwoLines = size * SMALLEST_TWO_LINES;
    if (twoLines >= smallestTwoLines)
    {
        for (bool atBlanks : {true, false})
        {
            const Split split = bestSplit(text, atBlanks, measure);
            if (split.widest <= 0.0f)
                continue;
            const float lineSize = std::min(twoLines, width / split.widest * SAFETY);
            if (lineSize >= smallestTwoLines)
            {
                fitted.lines = {split.first, split.second};
                fitted.size = lineSize;
                return fitted;
            }
        }
        // Two lines of the smallest size, the second one cut.
        const std::size_t n = firstLineLength(text, smallestTwoLines, width, measure);
        const std::string rest = trimmed(text.substr(n));
        fitted.size = smallestTwoLines;
        fitted.shortened = !fits(rest, fitted.size, width, measure);
        fitted.lines = {trimmed(text.substr(0, n)), fitted.shortened ? cut(rest, fitted.size, width, measure) : rest};
        return fitted;
    }

    fitted.size = size * SMALLEST_SHRINK;
    fitted.lines = {cut(text, fitted.size, width, measure)};
    fitted.shortened = true;
    return fitted;
}

std::vector<std::string> wrap(const std::string& text, float size, float width, const Measure& measure)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (fits(joined, size, width, measure))
        {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        // A word wider than the room: its longest start that fits and may end
        // a line, one character at least, on a line of its own.
        while (!fits(word, size, width, measure))
        {
            std::size_t n = 1;
            while (n + 1 < word.size() && fits(word.substr(0, n + 1), size, width, measure))
                ++n;
            n = insideWordBreak(word, n);
            lines.push_back(word.substr(0, n));
            word.erase(0, n);
        }
        line = word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
} // namespace ReportTextFit
