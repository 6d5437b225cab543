/*
 * Converts item texts between the stored Windows-1252 form and FLTK's own form as they go into and
 * come out of the browser, with an optional user pointer per line.
 */
#pragma once
// Wrapper level of the browsers (Fl_Browser descendants).

#include "foundation/widgets/ItemListWidget.h"

template <class FL>
class BrowserWidget : public ItemListWidget<FL>
{
public:
    BrowserWidget(int x, int y, int w, int h, const char* label = nullptr)
        : ItemListWidget<FL>(x, y, w, h, label)
    {
    }

    using ItemListWidget<FL>::addItem;

    // n is FLTK's line number, counted from 1.
    std::string getItemText(int n) const override
    {
        const char* text = FL::text(n);
        // FLTK answers null for a line it does not have, which cannot be converted to a string.
        if (text == nullptr)
            throw std::logic_error("getItemText : no browser line " + std::to_string(n));
        return C_CaracterSetConversions::LocalToLatin1(text);
    }

    virtual void addItem(const std::string& text, void* userData)
    {
        FL::add(C_CaracterSetConversions::Latin1ToLocal(text).c_str(), userData);
    }
};
