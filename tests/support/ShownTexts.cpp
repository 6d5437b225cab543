/*
 * Walks the widget tree of a window, leaving out hidden branches, and reads labels and values as
 * text. The search by label and the full listing share that walk, and shows() builds on both: it
 * gathers every mismatch and label misfit before it fails, then adds the listing to the message.
 * coloursDrawnIn() works on drawn pixels instead of widget values.
 */
#include "ShownTexts.h"

#include "LabelFit.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Valuator.H>
#include <FL/Fl_Window.H>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <functional>
#include <memory>
#include <set>
#include <sstream>

namespace TestSupport
{
namespace
{
// Calls visit for every widget below the group that the user can see.
void forEachShown(Fl_Group& group, const std::function<void(Fl_Widget&)>& visit)
{
    for (int i = 0; i < group.children(); ++i)
    {
        Fl_Widget* child = group.child(i);
        // visible() tells only of the widget's own flag. Skipping a hidden group here also skips
        // its children, which may still be flagged visible themselves.
        if (!child->visible())
            continue;
        // The parent is visited before its children, so a group comes ahead of its contents in
        // listings and searches.
        visit(*child);
        if (Fl_Group* inner = child->as_group())
            forEachShown(*inner, visit);
    }
}
} // namespace

std::string shownValue(const Fl_Widget& widget)
{
    // FLTK may hand back a null text, from which a std::string must not be built.
    if (auto* input = dynamic_cast<const Fl_Input_*>(&widget))
        return input->value() != nullptr ? input->value() : "";
    if (auto* valuator = dynamic_cast<const Fl_Valuator*>(&widget))
    {
        char text[128] = {0};
        // format() is not a const member in FLTK, hence the cast. It writes the number into the
        // buffer as the valuator's step asks.
        const_cast<Fl_Valuator*>(valuator)->format(text);
        return text;
    }
    if (auto* choice = dynamic_cast<const Fl_Choice*>(&widget))
        return choice->text() != nullptr ? choice->text() : "";
    // Check and round buttons derive from Fl_Light_Button and are read here; a plain push button
    // falls through to the empty text.
    if (auto* check = dynamic_cast<const Fl_Light_Button*>(&widget))
        return check->value() != 0 ? "on" : "off";
    return std::string();
}

Fl_Widget* shownWidgetLabelled(Fl_Window& window, const std::string& label)
{
    Fl_Widget* found = nullptr;
    forEachShown(window, [&](Fl_Widget& widget) {
        // The first match in visiting order wins when several widgets share a label. The
        // comparison is exact, including any "&" shortcut mark.
        if (found == nullptr && widget.label() != nullptr && label == widget.label())
            found = &widget;
    });
    return found;
}

::testing::AssertionResult shows(Fl_Window& window, const std::vector<std::pair<std::string, std::string>>& expected)
{
    std::ostringstream faults;
    for (const auto& pair : expected)
    {
        const Fl_Widget* widget = shownWidgetLabelled(window, pair.first);
        if (widget == nullptr)
            faults << "no widget labelled \"" << pair.first << "\" is shown\n";
        else if (shownValue(*widget) != pair.second)
            faults << "\"" << pair.first << "\" shows \"" << shownValue(*widget) << "\", not \"" << pair.second
                   << "\"\n";
    }
    // Runs even when all the values match, so a text that does not fit is enough to fail the
    // expectation.
    faults << describeMisfits(window.label() != nullptr ? window.label() : "window", findLabelMisfits(window));
    if (faults.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.str() << "The window shows:\n" << shownTexts(window);
}

int coloursDrawnIn(Fl_Window& window, const Fl_Widget& widget)
{
    window.redraw();
    Fl::flush();
    window.make_current();
    const int w = widget.w();
    const int h = widget.h();
    // The position counts from the window that directly holds the widget, so that window must be
    // the one passed in, not one further out.
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, widget.x(), widget.y(), w, h));
    if (!pixels)
        return 0;
    std::set<long> colours;
    // Packs the three bytes into one number so that equal colours fall together in the set: 255,
    // 128, 0 becomes 0xFF8000.
    for (int i = 0; i < w * h; ++i)
        colours.insert((long(pixels[3 * i]) << 16) | (long(pixels[3 * i + 1]) << 8) | pixels[3 * i + 2]);
    return static_cast<int>(colours.size());
}

std::string shownTexts(Fl_Window& window)
{
    std::ostringstream out;
    forEachShown(window, [&](Fl_Widget& widget) {
        const std::string value = shownValue(widget);
        const char* label = widget.label();
        // Leaves out widgets with neither label nor value, such as plain layout groups.
        if ((label != nullptr && label[0] != '\0') || !value.empty())
            out << "  \"" << (label != nullptr ? label : "") << "\" = \"" << value << "\"\n";
    });
    return out.str();
}
} // namespace TestSupport
