/*
 * Small helpers that detach, place and furnish FLTK windows and widgets.
 */
#include "screens/results/ResultWindows.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

namespace ResultWindows
{
void makeTopLevel(Fl_Window& window)
{
    // Without a parent the window is already top-level. Removing it only unlinks it from the group
    // and does not delete it.
    if (Fl_Group* outer = window.parent())
        outer->remove(window);
}

void centreOnScreen(Fl_Window& window)
{
    window.position((Fl::w() - window.w()) / 2, (Fl::h() - window.h()) / 2);
}

Widget<Fl_Button>* okButton()
{
    auto* ok = new Widget<Fl_Button>(50, 670, 80, 25);
    ok->setLabel("Ok");
    ok->box(FL_PLASTIC_UP_BOX);
    return ok;
}

void showIf(Fl_Widget& widget, bool visible)
{
    if (visible)
        widget.show();
    else
        widget.hide();
}
} // namespace ResultWindows
