#pragma once
// The program's real dialogs (its message window, FLTK's file chooser)
// installed for the lifetime of the object, for a test that takes the real
// path with something that answers the window it shows; the dialogs
// installed before are installed again after it.

#include "screens/generic/C_UserDialogs.h"

namespace TestSupport
{
class RealUserDialogs
{
public:
    RealUserDialogs() : m_Previous(UserDialogs::install(&m_Real)) {}
    ~RealUserDialogs() { UserDialogs::install(m_Previous); }
    RealUserDialogs(const RealUserDialogs&) = delete;
    RealUserDialogs& operator=(const RealUserDialogs&) = delete;

private:
    C_FltkUserDialogs m_Real;
    I_UserDialogs* m_Previous;
};
} // namespace TestSupport
