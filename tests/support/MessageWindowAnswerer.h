#pragma once
// Answers the program's real message windows (C_MessageWindow, shown by the
// real dialogs of C_UserDialogs) as a user would: while the object lives, the
// real dialogs are installed, and each modal message window that FLTK's loop
// shows is read and closed with Escape, which answers its button 0 ("Ok" of
// an alert). A test that must take the real dialog path, window show
// included, uses it in place of the scripted dialogs; nothing waits for a
// click.

#include "RealUserDialogs.h"

#include <string>
#include <vector>

namespace TestSupport
{
class MessageWindowAnswerer
{
public:
    // screenshot: when not empty, the name of the PNG of the first window
    // answered (TestSupport::writeScreenshot), taken before it is closed.
    explicit MessageWindowAnswerer(const std::string& screenshot = std::string());
    ~MessageWindowAnswerer();
    MessageWindowAnswerer(const MessageWindowAnswerer&) = delete;
    MessageWindowAnswerer& operator=(const MessageWindowAnswerer&) = delete;

    // The texts of the windows answered, in order (the message as given to
    // the window, in UTF-8, before the window wraps it).
    const std::vector<std::string>& messages() const { return m_Messages; }
    // Their titles, in the same order (UTF-8, as FLTK holds them).
    const std::vector<std::string>& titles() const { return m_Titles; }

private:
    static void watch(void* self);
    RealUserDialogs m_RealDialogs;
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Titles;
    std::string m_Screenshot;
    bool m_Busy = false;
};
} // namespace TestSupport
