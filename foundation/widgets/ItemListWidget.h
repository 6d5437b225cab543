#pragma once
// Wrapper level of the widgets that hold a list of items (menus and browsers).
// The items live in the FLTK widget, which copies their texts.

#include "foundation/widgets/BaseWidget.h"

#include <FL/Fl_Browser.H>
#include <FL/Fl_Menu_.H>

#include <stdexcept>
#include <string>
#include <type_traits>

template <class FL>
class ItemListWidget : public BaseWidget<FL>
{
    static_assert(std::is_base_of<Fl_Menu_, FL>::value || std::is_base_of<Fl_Browser, FL>::value,
                  "ItemListWidget wraps a menu or a browser");

public:
    ItemListWidget(int x, int y, int w, int h, const char* label = nullptr)
        : BaseWidget<FL>(x, y, w, h, label)
    {
    }

    // Menus: FLTK's rules for the text apply ("|" separates items, "/" makes submenus).
    virtual void addItem(const std::string& text)
    {
        const std::string local = C_CaracterSetConversions::Latin1ToLocal(text);
        if constexpr (std::is_base_of<Fl_Menu_, FL>::value)
            FL::add(local.c_str());
        else
            FL::add(local.c_str(), nullptr);
    }

    // Menus: n counts the raw menu array from 0. Browsers: n is FLTK's line
    // number, counted from 1. A missing entry raises std::logic_error.
    virtual std::string getItemText(int n) const
    {
        const char* text = nullptr;
        if constexpr (std::is_base_of<Fl_Menu_, FL>::value)
        {
            if (n < 0 || n >= FL::size() || FL::menu() == nullptr)
                throw std::out_of_range("getItemText : no menu entry " + std::to_string(n));
            text = FL::menu()[n].text;
        }
        else
        {
            text = FL::text(n);
        }
        if (text == nullptr)
            throw std::logic_error("getItemText : no item text at " + std::to_string(n));
        return C_CaracterSetConversions::LocalToLatin1(text);
    }
};
