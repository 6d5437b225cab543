#pragma once
// Whether the texts of a window fit where the window puts them, measured as
// FLTK draws them: a label inside its widget fits the widget's box; a label
// outside (to the left, above, ...) stays inside the window and clear of every
// other widget and label shown with it; the titles of a tab set fit its width;
// a one-line text input whose text is wider than the input shows its start;
// every entry of a choice shows whole beside its arrow button; a value field
// shows whole its value, the lowest and largest value of its range and the
// widest text it may show for a value of its range.
// Every page of a tab set is looked at, the hidden ones too.

#include <string>
#include <vector>

class Fl_Value_Input;
class Fl_Window;

namespace TestSupport
{
struct LabelMisfit
{
    std::string text;   // the label or value, as FLTK has it (UTF-8)
    std::string fault;  // what is wrong, with the widget's class and place
    int needed = 0;     // the text's measured width (or height), in pixels
    int room = 0;       // what the screen gives it
};

std::vector<LabelMisfit> findLabelMisfits(Fl_Window& window);

// The value fields of the window, shown with it (every page of its tab sets),
// whose text, bounds or widest value of their range do not fit whole.
std::vector<LabelMisfit> findValueFieldMisfits(Fl_Window& window);

// The width a value field gives its text: its box less its frame and FLTK's
// margin.
int valueFieldRoom(const Fl_Value_Input& field);

// One line per misfit, each preceded by the screen's name.
std::string describeMisfits(const std::string& screen, const std::vector<LabelMisfit>& misfits);
} // namespace TestSupport
