/*
 * Lets a menu entry be appended with its own shortcut and callback, its text converted from
 * Latin-1 as for plain items.
 */
#pragma once
// Wrapper level of the menu widgets (Fl_Menu_ descendants: choices, menu bars).

#include "foundation/widgets/ItemListWidget.h"

template <class FL>
class MenuWidget : public ItemListWidget<FL>
{
public:
    MenuWidget(int x, int y, int w, int h, const char* label = nullptr)
        : ItemListWidget<FL>(x, y, w, h, label)
    {
    }

    // Without this override, the four-argument overload below would hide the inherited
    // one-argument addItem.
    void addItem(const std::string& text) override { ItemListWidget<FL>::addItem(text); }

    virtual void addItem(const std::string& text, int shortcut, Fl_Callback* callback, void* userData)
    {
        // The converted temporary dies after this statement; FLTK keeps its own copy.
        FL::add(C_CaracterSetConversions::Latin1ToLocal(text).c_str(), shortcut, callback, userData, 0);
    }
};
