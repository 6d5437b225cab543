#pragma once
// What a screen shows, read from its widgets as the user sees them: for each
// widget on the page shown (the hidden pages of a tab set are not seen), its
// label and the text of its value, in FLTK's UTF-8.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class Fl_Widget;
class Fl_Window;

namespace TestSupport
{
// The text a widget shows besides its label: an input's or output's text, a
// value input's formatted number, a choice's chosen item, a check button's
// "on" or "off"; empty for any other widget.
std::string shownValue(const Fl_Widget& widget);

// The widget shown in the window whose label is `label` (UTF-8), or nullptr.
Fl_Widget* shownWidgetLabelled(Fl_Window& window, const std::string& label);

// Whether the window shows, for each (label, value), a widget with that label
// showing that value, and every label and input text fits (LabelFit.h).
::testing::AssertionResult shows(Fl_Window& window, const std::vector<std::pair<std::string, std::string>>& expected);

// The number of different colours the window shows inside the widget's box,
// read back from the X server after a redraw: 1 for a blank box, many for a
// picture or a chart.
int coloursDrawnIn(Fl_Window& window, const Fl_Widget& widget);

// Every shown widget that has a label or a value, one "label = value" line
// each, in drawing order: what a failed expectation is compared with.
std::string shownTexts(Fl_Window& window);
} // namespace TestSupport
