#pragma once
// The program's real dialogs (its message window, its file chooser)
// installed for the lifetime of the object, for a test that takes the real
// path with something that answers the window it shows; the dialogs
// installed before are installed again after it. A file chooser, which
// nothing in such a test answers, fails the test and is cancelled at once,
// so that a key gone astray never leaves the run waiting on it; a test that
// answers the chooser itself asks for it.

#include "screens/generic/C_UserDialogs.h"

namespace TestSupport
{
class RealUserDialogs
{
public:
    enum class Chooser
    {
        REFUSED, // fails the test, cancelled
        SHOWN    // the program's file chooser, shown, which the test answers
    };

    explicit RealUserDialogs(Chooser chooser = Chooser::REFUSED);
    ~RealUserDialogs() { UserDialogs::install(m_Previous); }
    RealUserDialogs(const RealUserDialogs&) = delete;
    RealUserDialogs& operator=(const RealUserDialogs&) = delete;

private:
    C_FltkUserDialogs m_Real;
    I_UserDialogs* m_Previous;
};
} // namespace TestSupport
