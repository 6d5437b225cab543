#pragma once
// How the report lays a text into the room a cell gives it, so that no text
// runs past its cell: at its own size when it fits; else smaller, down to
// three quarters of its size; else on two lines when the cell is tall enough
// for them, split at a blank or, without one, beside no no-break space; else
// cut, ending with an ellipsis. Plain arithmetic over a width measure, so that
// the rule is checked without a PDF.

#include <functional>
#include <string>
#include <vector>

namespace ReportTextFit
{
// The width of a text drawn at a size, in the unit of the room (the report's
// centimetres); proportional to the size.
using Measure = std::function<float(const std::string& text, float size)>;

// Single-line texts are not made smaller than this part of their size.
constexpr float SMALLEST_SHRINK = 0.75f;
// Two lines are not made smaller than this part of the text's size.
constexpr float SMALLEST_TWO_LINES = 0.5f;
// Distance from one baseline to the next, as a part of the size.
constexpr float LINE_PITCH = 1.15f;
// The room a line of size s needs in height: its pitch and its descent.
constexpr float TWO_LINES_HEIGHT = 2.4f;

struct Fitted
{
    std::vector<std::string> lines; // one or two; none for an empty text
    float size = 0.0f;
    bool shortened = false; // the end of the text was cut for an ellipsis
};

// Lays `text` of size `size` into a room `width` wide and `height` high (a
// height below two lines of the smallest size allows one line only).
Fitted fit(const std::string& text, float size, float width, float height, const Measure& measure);

// Lays a paragraph of size `size` on as many lines as it needs, none wider
// than `width`: each line ends at the last blank that lets it fit (the blanks
// at a break are dropped); a word wider than the room is broken at its last
// character that fits, one character at least a line. A no-break space is no
// blank: no line ends or begins beside one while a character allows another
// break. None for an empty text.
std::vector<std::string> wrap(const std::string& text, float size, float width, const Measure& measure);
} // namespace ReportTextFit
