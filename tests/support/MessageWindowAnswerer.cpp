#include "MessageWindowAnswerer.h"

#include "Screenshot.h"

#include "screens/generic/C_MessageWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

namespace TestSupport
{
namespace
{
// Between two looks at the windows: a message window waits in FLTK's loop,
// which runs the watch at its next turn.
constexpr double WATCH_INTERVAL = 0.005;

// The widest box with a text of group, its inner groups' included.
const Fl_Widget* widestBox(const Fl_Group& group, const Fl_Widget* widest)
{
    for (int i = 0; i < group.children(); ++i)
    {
        const Fl_Widget* child = group.child(i);
        if (const auto* inner = dynamic_cast<const Fl_Group*>(child))
            widest = widestBox(*inner, widest);
        else if (dynamic_cast<const Fl_Box*>(child) != nullptr && child->label() != nullptr &&
                 (widest == nullptr || child->w() > widest->w()))
            widest = child;
    }
    return widest;
}

// The message of a message window: its text as given, before the window
// wraps it; for any other window, the text of its widest box.
std::string messageOf(const Fl_Window& window)
{
    if (const C_MessageWindow* message = C_MessageWindow::of(window))
        return message->text();
    const Fl_Widget* widest = widestBox(window, nullptr);
    return widest != nullptr ? widest->label() : std::string();
}
} // namespace

MessageWindowAnswerer::MessageWindowAnswerer(const std::string& screenshot) : m_Screenshot(screenshot)
{
    Fl::add_timeout(WATCH_INTERVAL, &MessageWindowAnswerer::watch, this);
}

MessageWindowAnswerer::~MessageWindowAnswerer()
{
    Fl::remove_timeout(&MessageWindowAnswerer::watch, this);
}

void MessageWindowAnswerer::watch(void* self)
{
    MessageWindowAnswerer& answerer = *static_cast<MessageWindowAnswerer*>(self);
    Fl::repeat_timeout(WATCH_INTERVAL, &MessageWindowAnswerer::watch, self);
    // A screenshot runs FLTK's loop, and with it this watch: it waits.
    if (answerer.m_Busy)
        return;
    Fl_Window* window = Fl::modal();
    if (window == nullptr || !window->shown())
        return;
    answerer.m_Messages.push_back(messageOf(*window));
    answerer.m_Titles.push_back(window->label() != nullptr ? window->label() : std::string());
    if (!answerer.m_Screenshot.empty())
    {
        const std::string name = answerer.m_Screenshot;
        answerer.m_Screenshot.clear();
        answerer.m_Busy = true;
        window->redraw();
        writeScreenshot(*window, name);
        answerer.m_Busy = false;
    }
    // Escape, as the keyboard gives it.
    static char escape[] = "\x1b";
    Fl::e_keysym = FL_Escape;
    Fl::e_text = escape;
    Fl::e_length = 1;
    Fl::e_state = 0;
    Fl::focus(window);
    Fl::handle(FL_KEYBOARD, window);
}
} // namespace TestSupport
