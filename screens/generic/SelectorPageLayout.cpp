/*
 * Places the widgets at fixed pixel positions, the page first, because moving or resizing an
 * Fl_Group can shift its children.
 */
#include "screens/generic/SelectorPageLayout.h"

#include <FL/Fl_Group.H>

void SelectorPageLayout::arrange(Fl_Group& page, Fl_Widget& list, Fl_Widget& newButton, Fl_Widget& lockButton,
                                 Fl_Widget& editor)
{
    page.position(0, 0);
    page.size(1000, 650);
    list.resize(10, 20, 340, 100);
    newButton.resize(375, 35, 150, 35);
    lockButton.resize(375, 75, 150, 35);
    editor.position(0, 125);
}
