#pragma once
// Origin of the group being built, to which the composite widgets' positions are
// relative. Child coordinates in FLTK are relative to the window, so a window
// being built has its origin at (0, 0); so has a missing parent.

#include <FL/Fl_Group.H>

namespace GroupOrigin
{
inline int x(Fl_Group* parent)
{
    return parent == nullptr || parent->as_window() != nullptr ? 0 : parent->x();
}
inline int y(Fl_Group* parent)
{
    return parent == nullptr || parent->as_window() != nullptr ? 0 : parent->y();
}
} // namespace GroupOrigin
