#pragma once
// Watches a file chooser of the program on a display with a window manager
// (WindowManagerDisplay.h), from a thread and a connection of its own, since
// the chooser turns the program's loop meanwhile: once the chooser is listed,
// brings other windows of the program forward as the user's hand does, one
// after the other, reads after each whether the chooser is still the top
// window, pictures the screen, then closes the chooser through the window
// manager, as its close box does (its Cancel).

#include "support/WindowManagerDisplay.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport
{
// A window of the program brought forward while the chooser is shown.
struct WindowMove
{
    enum Way
    {
        ACTIVATE, // a click on it, or the window manager's task list
        RAISE     // a request to raise it
    };
    std::string m_What; // which window, brought forward how
    Window m_Window;
    Way m_Way;
};

class ChooserWatch
{
public:
    // Starts watching for the chooser titled chooserTitle (UTF-8); the
    // picture is written as build/screenshots/<picture>.png.
    ChooserWatch(const std::string& displayName, const std::string& chooserTitle, std::vector<WindowMove> moves,
                 const std::string& picture);
    // Waits for the watch to end.
    ~ChooserWatch();
    ChooserWatch(const ChooserWatch&) = delete;
    ChooserWatch& operator=(const ChooserWatch&) = delete;

    // Waits for the watch to end (the chooser closed, or never shown within
    // fifteen seconds).
    void join();

    bool chooserShown() const { return m_ChooserShown; }
    // The moves after which the chooser was not the top window.
    const std::vector<std::string>& hidden() const { return m_Hidden; }

private:
    void watch(const std::string& displayName, const std::string& chooserTitle);
    // Takes the picture in the program's loop (FLTK's display is the loop's)
    // once the watch asks for it.
    static void pictureWhenAsked(void* self);

    std::vector<WindowMove> m_Moves;
    std::string m_Picture;
    bool m_ChooserShown = false;
    std::vector<std::string> m_Hidden;
    std::atomic<bool> m_PictureAsked{false};
    std::atomic<bool> m_PictureTaken{false};
    std::thread m_Thread;
};
} // namespace TestSupport
