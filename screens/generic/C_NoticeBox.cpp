#include "screens/generic/C_NoticeBox.h"

#include <FL/fl_draw.H>

#include <algorithm>

namespace
{
// Room kept around the words inside the frame.
const int MARGIN = 4;
} // namespace

C_NoticeBox::C_NoticeBox(int x, int y, int w, int tallest) : Widget<Fl_Box>(x, y, w, tallest), m_Tallest(tallest)
{
    box(FL_DOWN_BOX);
    color(FL_RED);
    labelcolor(FL_WHITE);
    labelsize(LARGEST_SIZE);
    align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    hide();
}

void C_NoticeBox::setLabel(const std::string& words)
{
    Widget<Fl_Box>::setLabel(words);
    const int width = w() - Fl::box_dw(box()) - 2 * MARGIN;
    const int room = m_Tallest - Fl::box_dh(box()) - 2 * MARGIN;
    int fontSize = LARGEST_SIZE;
    int textHeight = 0;
    for (; fontSize >= SMALLEST_SIZE; --fontSize)
    {
        // Measured as FLTK draws the label: wrapped at the box's width.
        fl_font(labelfont(), fontSize);
        int textWidth = width;
        textHeight = 0;
        fl_measure(label(), textWidth, textHeight, 0);
        if (textWidth <= width && textHeight <= room)
            break;
    }
    labelsize(std::max(fontSize, SMALLEST_SIZE));
    const int height = std::min(m_Tallest, textHeight + Fl::box_dh(box()) + 2 * MARGIN);
    // The parent draws what the box leaves when it shrinks.
    if (height != h())
    {
        if (parent() != nullptr)
            parent()->damage(FL_DAMAGE_ALL);
        size(w(), height);
    }
    redraw();
}

void C_NoticeBox::showWords(const std::string& words)
{
    setLabel(words);
    if (words.empty())
        hide();
    else
        show();
}
