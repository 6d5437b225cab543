/*
 * Splits the work between a thread with its own X connection, which drives the windows, and an
 * FLTK timer, which draws the picture in the program's loop. The two meet in two atomic flags: the
 * thread sets m_PictureAsked, the timer answers with m_PictureTaken. The plain members
 * m_ChooserShown and m_Hidden are written by the thread, so read them after join().
 */
#include "ChooserWatch.h"

#include "support/Screenshot.h"

#include <FL/Fl.H>
#include <X11/Xlib.h>

#include <chrono>

namespace TestSupport
{
namespace
{
Window findByName(Display* display, const std::string& name)
{
    for (const Window window : windowList(display, "_NET_CLIENT_LIST_STACKING"))
        if (windowName(display, window) == name)
            return window;
    return None;
}

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
} // namespace

ChooserWatch::ChooserWatch(const std::string& displayName, const std::string& chooserTitle,
                           std::vector<WindowMove> moves, const std::string& picture)
    : m_Moves(std::move(moves)), m_Picture(picture)
{
    Fl::add_timeout(0.05, &ChooserWatch::pictureWhenAsked, this);
    m_Thread = std::thread(&ChooserWatch::watch, this, displayName, chooserTitle);
}

ChooserWatch::~ChooserWatch() { join(); }

void ChooserWatch::join()
{
    if (m_Thread.joinable())
        m_Thread.join();
    // The timer holds this, and re-arms itself as long as no picture was asked for, as when the
    // chooser is not found; left in place, it would fire on a destroyed object.
    Fl::remove_timeout(&ChooserWatch::pictureWhenAsked, this);
}

void ChooserWatch::pictureWhenAsked(void* self)
{
    ChooserWatch& watch = *static_cast<ChooserWatch*>(self);
    if (watch.m_PictureAsked && !watch.m_PictureTaken)
    {
        writeScreenScreenshot(watch.m_Picture);
        watch.m_PictureTaken = true;
        return;
    }
    Fl::repeat_timeout(0.05, &ChooserWatch::pictureWhenAsked, self);
}

void ChooserWatch::watch(const std::string& displayName, const std::string& chooserTitle)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return;
    Window chooser = None;
    // 750 tries 20 ms apart make the fifteen seconds.
    for (int i = 0; i < 750 && chooser == None; ++i)
    {
        chooser = findByName(display, chooserTitle);
        if (chooser == None)
            pause(20);
    }
    if (chooser != None)
    {
        m_ChooserShown = true;
        pause(800);
        for (const WindowMove& move : m_Moves)
        {
            if (move.m_Way == WindowMove::ACTIVATE)
                askToActivate(display, move.m_Window);
            else
            {
                XRaiseWindow(display, move.m_Window);
                // Xlib buffers requests: unflushed, the raise could wait out the pause and reach
                // the server just before the stacking is read.
                XFlush(display);
            }
            pause(800);
            const std::vector<Window> stacking = windowList(display, "_NET_CLIENT_LIST_STACKING");
            // The list runs from bottom to top, so back() is the top window. An empty list counts
            // as hidden too.
            if (stacking.empty() || stacking.back() != chooser)
                m_Hidden.push_back(move.m_What);
        }
        m_PictureAsked = true;
        // Waits two seconds at most (100 times 20 ms), so that a loop that takes no picture cannot
        // keep the chooser open.
        for (int i = 0; i < 100 && !m_PictureTaken; ++i)
            pause(20);
        askToClose(display, chooser);
    }
    XCloseDisplay(display);
}
} // namespace TestSupport
