#include "screens/generic/Fl_Synchronized_Hold_Browsers.h"

Fl_Synchronized_Hold_Browsers::Fl_Synchronized_Hold_Browsers(int x, int y, int w, int h, const char* label)
    : Widget<Fl_Hold_Browser>(x, y, w, h, label), m_SynchronizedBrowser(nullptr)
{
}

Fl_Synchronized_Hold_Browsers::~Fl_Synchronized_Hold_Browsers() = default;

int Fl_Synchronized_Hold_Browsers::handle(int event)
{
    // This browser first: its own callback, if the event fires it, has run
    // before the partner is touched.
    const int result = Fl_Browser_::handle(event);
    if (m_SynchronizedBrowser == nullptr)
        return result;
    m_SynchronizedBrowser->position(position());
    // A line the partner does not have (or none here) leaves its selection.
    m_SynchronizedBrowser->select(value(), 1);
    m_SynchronizedBrowser->redraw();
    return result;
}
