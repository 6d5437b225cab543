#include "LabelFit.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser_.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Valuator.H>
#include <FL/Fl_Value_Input.H>
#include <FL/Fl_Value_Slider.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/ValueInputWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <set>
#include <sstream>
#include <utility>

namespace TestSupport
{
namespace
{
struct Rect
{
    int x = 0, y = 0, w = 0, h = 0;
    bool intersects(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool contains(const Rect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
};

// A widget with its place in the coordinates of the window walked (a
// subwindow's children are placed relative to the subwindow).
struct Item
{
    Fl_Widget* widget;
    Rect box;
};

// Every widget below root, depth first, in drawing order.
void collect(Fl_Group* group, int ox, int oy, std::vector<Item>& items)
{
    for (int i = 0; i < group->children(); ++i)
    {
        Fl_Widget* child = group->child(i);
        items.push_back({child, {ox + child->x(), oy + child->y(), child->w(), child->h()}});
        if (Fl_Group* inner = child->as_group())
        {
            const bool subwindow = inner->as_window() != nullptr;
            collect(inner, subwindow ? ox + child->x() : ox, subwindow ? oy + child->y() : oy, items);
        }
    }
}

bool isWithin(const Fl_Widget* widget, const Fl_Widget* ancestor)
{
    for (const Fl_Widget* w = widget; w != nullptr; w = w->parent())
        if (w == ancestor)
            return true;
    return false;
}

// Whether `other` shows on the screen together with `subject`, every tab set
// that holds the subject showing the subject's page.
bool shownWith(const Fl_Widget* other, const Fl_Widget* subject, const Fl_Window* root)
{
    for (const Fl_Widget* w = other; w != nullptr && w != root; w = w->parent())
    {
        const Fl_Group* parent = w->parent();
        const bool tabPage = parent != nullptr && dynamic_cast<const Fl_Tabs*>(parent) != nullptr;
        if (tabPage && isWithin(subject, parent))
        {
            if (!isWithin(subject, w))
                return false; // another page of a tab set that shows the subject's page
            continue;
        }
        if (!w->visible())
            return false;
    }
    return true;
}

bool hasLabel(const Fl_Widget* widget)
{
    if (widget->labeltype() == FL_NO_LABEL)
        return false;
    const char* text = widget->label();
    return (text != nullptr && text[0] != '\0') || widget->image() != nullptr;
}

bool isTabPage(const Fl_Widget* widget)
{
    return widget->parent() != nullptr && dynamic_cast<const Fl_Tabs*>(widget->parent()) != nullptr;
}

// Whether FLTK draws the label inside the widget (no outside position bit).
bool labelInside(const Fl_Widget* widget)
{
    const Fl_Align a = widget->align();
    return (a & 15) == 0 || (a & FL_ALIGN_INSIDE) != 0;
}

// Widgets that take input or draw content all over their box: a label that
// touches them hides part of them.
bool isControl(const Fl_Widget* widget)
{
    return dynamic_cast<const Fl_Input_*>(widget) != nullptr || dynamic_cast<const Fl_Menu_*>(widget) != nullptr ||
           dynamic_cast<const Fl_Button*>(widget) != nullptr || dynamic_cast<const Fl_Browser_*>(widget) != nullptr ||
           dynamic_cast<const Fl_Valuator*>(widget) != nullptr ||
           (const_cast<Fl_Widget*>(widget)->as_window() != nullptr);
}

// The label's measured size; wrapped labels are measured at the given width.
// FLTK's own measure of a plain label puts its image above the text whatever
// the alignment: an image beside the text (or behind it) is placed here as
// FLTK draws it.
std::pair<int, int> measure(const Fl_Widget* widget, int wrapWidth)
{
    int w = (widget->align() & FL_ALIGN_WRAP) != 0 ? std::max(wrapWidth, 1) : 0;
    int h = 0;
    const Fl_Image* image = widget->image();
    if (widget->labeltype() != FL_NORMAL_LABEL || image == nullptr)
    {
        widget->measure_label(w, h);
        return {w, h};
    }
    fl_font(widget->labelfont(), widget->labelsize());
    if (widget->label() != nullptr && widget->label()[0] != '\0')
        fl_measure(widget->label(), w, h);
    else
        w = 0;
    const Fl_Align a = widget->align();
    if ((a & FL_ALIGN_IMAGE_BACKDROP) != 0)
        return {w, h};
    if ((a & FL_ALIGN_IMAGE_NEXT_TO_TEXT) != 0 || (a & FL_ALIGN_TEXT_NEXT_TO_IMAGE) == FL_ALIGN_TEXT_NEXT_TO_IMAGE)
        return {w + image->w(), std::max(h, image->h())};
    return {std::max(w, image->w()), h + image->h()};
}

// Where the text of an inside label goes: the widget's box less its frame,
// less the check mark of a check or radio button, less the margins FLTK keeps
// for a label aligned to a side.
Rect insideRoom(const Item& item)
{
    const Fl_Widget* widget = item.widget;
    Rect room{item.box.x + Fl::box_dx(widget->box()), item.box.y + Fl::box_dy(widget->box()),
              item.box.w - Fl::box_dw(widget->box()), item.box.h - Fl::box_dh(widget->box())};
    if (dynamic_cast<const Fl_Light_Button*>(widget) != nullptr)
    {
        const int frame = Fl::box_dx(widget->box());
        const int markAndGaps = frame + 2 + widget->labelsize() + 2;
        room = {item.box.x + markAndGaps, item.box.y, item.box.w - markAndGaps - frame, item.box.h};
    }
    else if (room.w > 11 && (widget->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT)) != 0)
    {
        room.x += 3;
        room.w -= 6;
    }
    return room;
}

// The rectangle the text of an inside label covers, placed as aligned.
Rect placeInside(const Rect& room, Fl_Align a, int tw, int th)
{
    Rect text{room.x + (room.w - tw) / 2, room.y + (room.h - th) / 2, tw, th};
    if ((a & FL_ALIGN_LEFT) != 0)
        text.x = room.x;
    else if ((a & FL_ALIGN_RIGHT) != 0)
        text.x = room.x + room.w - tw;
    if ((a & FL_ALIGN_TOP) != 0)
        text.y = room.y;
    else if ((a & FL_ALIGN_BOTTOM) != 0)
        text.y = room.y + room.h - th;
    return text;
}

// The area FLTK gives an outside label (Fl_Group::draw_outside_label) and
// the alignment of the text within it.
std::pair<Rect, Fl_Align> outsideArea(const Item& item, const Rect& parent)
{
    Fl_Align a = item.widget->align();
    const Rect& b = item.box;
    Rect area = b;
    if ((a & 0x0f) == FL_ALIGN_LEFT_TOP)
    {
        a = (a & ~0x0f) | FL_ALIGN_TOP_RIGHT;
        area = {parent.x, b.y, b.x - parent.x - 3, b.h};
    }
    else if ((a & 0x0f) == FL_ALIGN_LEFT_BOTTOM)
    {
        a = (a & ~0x0f) | FL_ALIGN_BOTTOM_RIGHT;
        area = {parent.x, b.y, b.x - parent.x - 3, b.h};
    }
    else if ((a & 0x0f) == FL_ALIGN_RIGHT_TOP)
    {
        a = (a & ~0x0f) | FL_ALIGN_TOP_LEFT;
        area = {b.x + b.w + 3, b.y, parent.x + parent.w - b.x - b.w - 3, b.h};
    }
    else if ((a & 0x0f) == FL_ALIGN_RIGHT_BOTTOM)
    {
        a = (a & ~0x0f) | FL_ALIGN_BOTTOM_LEFT;
        area = {b.x + b.w + 3, b.y, parent.x + parent.w - b.x - b.w - 3, b.h};
    }
    else if ((a & FL_ALIGN_TOP) != 0)
    {
        a ^= (FL_ALIGN_BOTTOM | FL_ALIGN_TOP);
        area = {b.x, parent.y, b.w, b.y - parent.y};
    }
    else if ((a & FL_ALIGN_BOTTOM) != 0)
    {
        a ^= (FL_ALIGN_BOTTOM | FL_ALIGN_TOP);
        area = {b.x, b.y + b.h, b.w, parent.y + parent.h - b.y - b.h};
    }
    else if ((a & FL_ALIGN_LEFT) != 0)
    {
        a ^= (FL_ALIGN_LEFT | FL_ALIGN_RIGHT);
        area = {parent.x, b.y, b.x - parent.x - 3, b.h};
    }
    else if ((a & FL_ALIGN_RIGHT) != 0)
    {
        a ^= (FL_ALIGN_LEFT | FL_ALIGN_RIGHT);
        area = {b.x + b.w + 3, b.y, parent.x + parent.w - b.x - b.w - 3, b.h};
    }
    return {area, a};
}

std::string describe(const Fl_Widget* widget, const Rect& box)
{
    std::ostringstream out;
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*widget).name(), nullptr, nullptr, &status);
    out << (status == 0 && name != nullptr ? name : typeid(*widget).name());
    std::free(name);
    out << " at " << box.x << "," << box.y << " " << box.w << "x" << box.h;
    return out.str();
}

std::string textOf(const Fl_Widget* widget)
{
    return widget->label() != nullptr ? widget->label() : "(image)";
}

// A value field shows whole the text it holds, the texts of the lowest and
// the largest value of its range (FLTK's minimum and maximum) and the widest
// text it may show for a value of its range (ValueInputWidget::widestText):
// a figure cut at its start reads as another figure.
struct ValueFieldMisfit
{
    std::string text;
    std::string fault;
    int needed;
    int room;
};

std::vector<ValueFieldMisfit> valueFieldMisfits(Fl_Value_Input& field)
{
    fl_font(field.textfont(), field.textsize());
    // The box less its frame and FLTK's margin.
    const int room = field.w() - Fl::box_dw(field.box()) - 2;
    const std::string shown = field.input.value();
    const double held = field.value();
    std::vector<std::pair<std::string, std::string>> texts{{shown, "value wider than its field"}};
    for (double bound : {field.minimum(), field.maximum()})
    {
        char text[128];
        field.Fl_Valuator::value(bound);
        field.format(text);
        texts.push_back({text, "value wider than its field"});
    }
    field.Fl_Valuator::value(held);
    field.input.value(shown.c_str());
    if (const auto* valueField = dynamic_cast<const ValueInputWidget<Fl_Value_Input>*>(&field))
        texts.push_back({valueField->widestText(), "widest value of its range wider than its field"});
    std::vector<ValueFieldMisfit> misfits;
    for (const auto& text : texts)
    {
        const int needed = static_cast<int>(fl_width(text.first.c_str()));
        if (needed > room)
            misfits.push_back({text.first, text.second, needed, room});
    }
    return misfits;
}

class Checker
{
public:
    explicit Checker(Fl_Window& window) : m_Window(window)
    {
        collect(&window, 0, 0, m_Items);
        for (Item& item : m_Items)
            m_Labels.push_back(labelRect(item));
    }

    std::vector<LabelMisfit> run()
    {
        for (std::size_t i = 0; i < m_Items.size(); ++i)
        {
            const Item& item = m_Items[i];
            if (!shownWith(item.widget, item.widget, &m_Window))
                continue;
            if (auto* tabs = dynamic_cast<Fl_Tabs*>(item.widget))
                checkTabs(*tabs, item);
            if (auto* input = dynamic_cast<Fl_Input_*>(item.widget))
                checkInput(*input, item);
            if (auto* choice = dynamic_cast<Fl_Choice*>(item.widget))
                checkChoice(*choice, item);
            if (auto* valueInput = dynamic_cast<Fl_Value_Input*>(item.widget))
                checkValueInput(*valueInput, item);
            if (auto* slider = dynamic_cast<Fl_Value_Slider*>(item.widget))
                checkValueSlider(*slider, item);
            if (auto* output = dynamic_cast<C_ValueOutputWidget*>(item.widget))
                checkValueOutput(*output, item);
            if (!hasLabel(item.widget) || isTabPage(item.widget) || item.widget->as_window() != nullptr)
                continue;
            if (labelInside(item.widget))
                checkInside(item);
            else
                checkOutside(i);
        }
        return m_Misfits;
    }

private:
    void add(const Fl_Widget* widget, const Rect& box, const std::string& text, const std::string& fault, int needed,
             int room)
    {
        m_Misfits.push_back({text, fault + " (" + describe(widget, box) + ")", needed, room});
    }

    // The rectangle the widget's label text covers, empty when it has none.
    Rect labelRect(const Item& item) const
    {
        const Fl_Widget* widget = item.widget;
        if (!hasLabel(widget) || isTabPage(widget) || const_cast<Fl_Widget*>(widget)->as_window() != nullptr)
            return {};
        if (labelInside(widget))
        {
            const Rect room = insideRoom(item);
            const auto size = measure(widget, room.w);
            return placeInside(room, widget->align(), size.first, size.second);
        }
        const auto area = outsideArea(item, parentBox(item));
        const auto size = measure(widget, area.first.w);
        return placeInside(area.first, area.second, size.first, size.second);
    }

    // The box of the group that draws an outside label: the window itself
    // has its origin at 0,0.
    Rect parentBox(const Item& item) const
    {
        const Fl_Group* parent = item.widget->parent();
        if (parent == nullptr || const_cast<Fl_Group*>(parent)->as_window() != nullptr)
            return {item.box.x - item.widget->x(), item.box.y - item.widget->y(), parent ? parent->w() : 0,
                    parent ? parent->h() : 0};
        return {item.box.x - item.widget->x() + parent->x(), item.box.y - item.widget->y() + parent->y(), parent->w(),
                parent->h()};
    }

    void checkInside(const Item& item)
    {
        const Rect room = insideRoom(item);
        const auto size = measure(item.widget, room.w);
        if (size.first > room.w)
            add(item.widget, item.box, textOf(item.widget), "label wider than its widget", size.first, room.w);
        else if (size.second > room.h + 4)
            add(item.widget, item.box, textOf(item.widget), "label taller than its widget", size.second, room.h);
    }

    void checkOutside(std::size_t index)
    {
        const Item& item = m_Items[index];
        const Rect text = m_Labels[index];
        const Rect window{0, 0, m_Window.w(), m_Window.h()};
        const Rect parent = parentBox(item);
        if (!window.contains(text))
            add(item.widget, item.box, textOf(item.widget), "label leaves the window", text.w, 0);
        else if (!parent.contains(text))
            // A tab page or a clipping group cuts what is drawn beyond its box.
            add(item.widget, item.box, textOf(item.widget), "label leaves its group", text.w, 0);
        for (std::size_t j = 0; j < m_Items.size(); ++j)
        {
            const Item& other = m_Items[j];
            if (j == index || isWithin(item.widget, other.widget) || isWithin(other.widget, item.widget) ||
                !shownWith(other.widget, item.widget, &m_Window))
                continue;
            if (blocks(other, text))
                add(item.widget, item.box, textOf(item.widget),
                    "label runs into " + describe(other.widget, other.box), text.w, 0);
            const Rect& otherText = m_Labels[j];
            if (otherText.w > 0 && otherText.intersects(text) && m_Reported.insert({std::min(index, j), std::max(index, j)}).second)
                add(item.widget, item.box, textOf(item.widget),
                    "label overlaps the label \"" + textOf(other.widget) + "\"", text.w, 0);
        }
    }

    // Whether the other widget hides part of a label text: a control where
    // they touch, a panel or frame where the text crosses its edge.
    static bool blocks(const Item& other, const Rect& text)
    {
        if (!other.box.intersects(text))
            return false;
        if (isControl(other.widget))
            return true;
        if (other.widget->box() == FL_NO_BOX)
            return false;
        return !other.box.contains(text);
    }

    void checkTabs(Fl_Tabs& tabs, const Item& item)
    {
        int total = Fl::box_dx(tabs.box());
        std::string titles;
        for (int i = 0; i < tabs.children(); ++i)
        {
            int w = 0, h = 0;
            tabs.child(i)->measure_label(w, h);
            total += w + 10 + 2; // FLTK's room around a tab title and between tabs
            titles += std::string(i ? " | " : "") + (tabs.child(i)->label() ? tabs.child(i)->label() : "");
        }
        if (total > tabs.w())
            add(&tabs, item.box, titles, "tab titles wider than their tab set", total, tabs.w());
    }

    void checkInput(Fl_Input_& input, const Item& item)
    {
        if ((input.input_type() & FL_INPUT_TYPE) == FL_MULTILINE_INPUT || input.size() == 0)
            return;
        fl_font(input.textfont(), input.textsize());
        const int needed = static_cast<int>(fl_width(input.value()));
        const int room = item.box.w - Fl::box_dw(input.box()) - 2;
        // FLTK scrolls an input so that its cursor shows: with the cursor near
        // the start, the text reads from its start.
        const int beforeCursor = static_cast<int>(fl_width(input.value(), input.position()));
        if (needed > room && beforeCursor > room / 2 && Fl::focus() != &input)
            add(&input, item.box, input.value(), "input shows the end of its text, not its start", needed, room);
    }

    void checkValueInput(Fl_Value_Input& field, const Item& item)
    {
        for (const ValueFieldMisfit& misfit : valueFieldMisfits(field))
            add(&field, item.box, misfit.text, misfit.fault, misfit.needed, misfit.room);
    }

    // A computed output shows whole the figure it holds and the widest
    // figure it may show (C_ValueOutputWidget::widestText): a figure cut at
    // its end reads as another figure.
    void checkValueOutput(C_ValueOutputWidget& output, const Item& item)
    {
        fl_font(output.textfont(), output.textsize());
        // The box less its frame and FLTK's margin, as a value field's.
        const int room = item.box.w - Fl::box_dw(output.box()) - 2;
        const std::pair<std::string, const char*> texts[] = {
            {C_CaracterSetConversions::Latin1ToLocal(output.getText()), "figure wider than its output"},
            {C_CaracterSetConversions::Latin1ToLocal(output.widestText()),
             "widest figure it may show wider than its output"}};
        for (const auto& text : texts)
        {
            const int needed = static_cast<int>(fl_width(text.first.c_str()));
            if (needed > room)
                add(&output, item.box, text.first, text.second, needed, room);
        }
    }

    // A value slider shows whole, in the box FLTK draws its value in (35
    // pixels left of a horizontal slider, 25 above a vertical one, the
    // slider's frame within), the value it holds and the lowest and the
    // largest value of its range, in its own format.
    void checkValueSlider(Fl_Value_Slider& slider, const Item& item)
    {
        fl_font(slider.textfont(), slider.textsize());
        const int box = (slider.type() & FL_HOR_SLIDER) != 0 ? 35 : item.box.w;
        const int room = box - Fl::box_dw(slider.box());
        const double held = slider.value();
        for (double shown : {held, slider.minimum(), slider.maximum()})
        {
            char text[128];
            slider.Fl_Valuator::value(shown);
            slider.format(text);
            const int needed = static_cast<int>(fl_width(text));
            if (needed > room)
                add(&slider, item.box, text, "value wider than its slider's box", needed, room);
        }
        slider.Fl_Valuator::value(held);
    }

    // Every entry of a choice shows whole in its box, beside the arrow
    // button, wherever the user may choose it.
    void checkChoice(Fl_Choice& choice, const Item& item)
    {
        const int dx = Fl::box_dx(FL_DOWN_BOX);
        const int arrow = std::min(20, item.box.h - 2 * Fl::box_dy(FL_DOWN_BOX));
        // FLTK draws the chosen entry 3 pixels in from the box's edge and
        // clips it at the arrow button.
        const int room = item.box.w - arrow - dx - 3;
        fl_font(choice.textfont(), choice.textsize());
        for (int i = 0; i < choice.size(); ++i)
        {
            const char* text = choice.menu()[i].label();
            if (text == nullptr)
                continue;
            const int needed = static_cast<int>(fl_width(text));
            if (needed > room)
                add(&choice, item.box, text, "choice entry wider than its choice", needed, room);
        }
    }

    Fl_Window& m_Window;
    std::vector<Item> m_Items;
    std::vector<Rect> m_Labels;
    std::set<std::pair<std::size_t, std::size_t>> m_Reported;
    std::vector<LabelMisfit> m_Misfits;
};
} // namespace

namespace
{
// Shows every page of every tab set below the group in turn and draws it, as
// the user who opens each page would: widgets that lay themselves out when
// first drawn (a link fits its box to its text) are measured as they show.
void drawEveryPage(Fl_Group& group)
{
    for (int i = 0; i < group.children(); ++i)
    {
        Fl_Group* inner = group.child(i)->as_group();
        if (inner == nullptr)
            continue;
        if (auto* tabs = dynamic_cast<Fl_Tabs*>(inner))
        {
            Fl_Widget* shown = tabs->value();
            for (int p = 0; p < tabs->children(); ++p)
            {
                tabs->value(tabs->child(p));
                Fl::flush();
                if (Fl_Group* page = tabs->child(p)->as_group())
                    drawEveryPage(*page);
            }
            tabs->value(shown);
            Fl::flush();
        }
        else
            drawEveryPage(*inner);
    }
}
} // namespace

std::vector<LabelMisfit> findLabelMisfits(Fl_Window& window)
{
    if (window.shown())
    {
        window.redraw();
        drawEveryPage(window);
    }
    return Checker(window).run();
}

std::string describeMisfits(const std::string& screen, const std::vector<LabelMisfit>& misfits)
{
    std::ostringstream out;
    for (const LabelMisfit& m : misfits)
    {
        out << screen << ": \"" << m.text << "\" " << m.fault << ": " << m.needed << " px";
        if (m.room > 0)
            out << " for " << m.room << " px";
        out << "\n";
    }
    return out.str();
}
} // namespace TestSupport
