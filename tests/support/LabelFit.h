#pragma once
// Whether the texts of a window fit where the window puts them, measured as
// FLTK draws them: a label inside its widget fits the widget's box; a label
// outside (to the left, above, ...) stays inside the window and clear of every
// other widget and label shown with it; the titles of a tab set fit its width;
// a one-line text input whose text is wider than the input shows its start;
// every entry of a choice shows whole beside its arrow button; a value field
// shows whole its value, the lowest and largest value of its range and the
// widest text it may show for a value of its range; a value slider shows
// whole its value and the lowest and largest value of its range; a computed
// output shows whole its figure and the widest figure it may show.
// Every page of a tab set is looked at, the hidden ones too.

#include <string>
#include <vector>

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

// One line per misfit, each preceded by the screen's name.
std::string describeMisfits(const std::string& screen, const std::vector<LabelMisfit>& misfits);
} // namespace TestSupport
