#include "screens/generic/ProgramWindowGroup.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xutil.h>

namespace ProgramWindowGroup
{
namespace
{
Fl_Window* g_Leader = nullptr;

// The group's leader as the window manager knows it; 0 while none is shown.
Window leaderWindow()
{
    return g_Leader != nullptr && g_Leader->shown() ? fl_xid(g_Leader) : 0;
}

// Names the group in the window's hints, keeping the hints FLTK gave it.
void joinGroup(Window window, Window leader)
{
    XWMHints* given = XGetWMHints(fl_display, window);
    XWMHints hints = {};
    if (given != nullptr)
    {
        hints = *given;
        XFree(given);
    }
    if ((hints.flags & WindowGroupHint) != 0 && hints.window_group == leader)
        return;
    hints.flags |= WindowGroupHint;
    hints.window_group = leader;
    XSetWMHints(fl_display, window, &hints);
}

void joinShownWindows()
{
    const Window leader = leaderWindow();
    if (leader == 0)
        return;
    for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window))
        if (window->parent() == nullptr && window->shown())
            joinGroup(fl_xid(window), leader);
}

// A window of the program mapped joins the group: the window manager knows
// the group of every window well before a window stands above them all.
int onMapped(void* event, void*)
{
    const XEvent& x = *static_cast<const XEvent*>(event);
    if (x.type == MapNotify)
    {
        const Fl_Window* window = fl_find(x.xmap.window);
        if (window != nullptr && window == g_Leader)
            joinShownWindows();
        else if (window != nullptr && window->parent() == nullptr && leaderWindow() != 0)
            joinGroup(x.xmap.window, leaderWindow());
    }
    return 0;
}
} // namespace

void lead(Fl_Window* leader)
{
    static bool following = false;
    if (!following)
    {
        Fl::add_system_handler(&onMapped, nullptr);
        following = true;
    }
    g_Leader = leader;
    if (fl_display != nullptr)
        joinShownWindows();
}

void standAboveAll(Fl_Window& window)
{
    const Window leader = leaderWindow();
    if (leader == 0 || !window.shown() || &window == g_Leader)
        return;
    // Transient for the root window within a group: transient for every
    // window of the group (ICCCM, EWMH).
    joinGroup(fl_xid(&window), leader);
    XSetTransientForHint(fl_display, fl_xid(&window), RootWindow(fl_display, fl_screen));
    XFlush(fl_display);
}
} // namespace ProgramWindowGroup
