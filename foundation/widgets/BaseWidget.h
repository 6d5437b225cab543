#pragma once
// First level of the widget wrappers: an FLTK widget whose label and tooltip are
// kept in the system's stored form (Windows-1252, "\r\n") and handed to FLTK in
// its own form. FLTK keeps only pointers to a label and a tooltip, so the wrapper
// owns the converted copies it hands over: callers may pass temporary strings.

#include "foundation/C_CaracterSetConversions.h"

#include <string>

template <class FL>
class BaseWidget : public FL
{
public:
    BaseWidget(int x, int y, int w, int h, const char* label = nullptr)
        : FL(x, y, w, h, nullptr) // FLTK never holds the caller's pointer
    {
        if (label != nullptr)
            storeLabel(label);
    }

    virtual ~BaseWidget() = default;

    virtual void setLabel(const std::string& label) { storeLabel(label); }
    virtual const std::string& getLabel() const { return m_Label; }

    virtual void setTooltip(const std::string& tooltip)
    {
        m_Tooltip = tooltip;
        m_LocalTooltip = C_CaracterSetConversions::Latin1ToLocal(m_Tooltip);
        FL::tooltip(m_LocalTooltip.c_str());
    }
    virtual const std::string& getTooltip() const { return m_Tooltip; }

private:
    void storeLabel(const std::string& label)
    {
        // The area of the old text is redrawn too: a label drawn outside its
        // widget and replaced by a shorter one would leave its end behind.
        if (label != m_Label)
            FL::redraw_label();
        m_Label = label;
        m_LocalLabel = C_CaracterSetConversions::Latin1ToLocal(m_Label);
        // FL::label resolves to Fl_Window::label for windows, so a title follows.
        FL::label(m_LocalLabel.c_str());
    }

    std::string m_Label;
    std::string m_LocalLabel;
    std::string m_Tooltip;
    std::string m_LocalTooltip;
};
