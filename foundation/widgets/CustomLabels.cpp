#include "foundation/widgets/CustomLabels.h"

#include <FL/Fl.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace
{
// Gap between the image and the text in the measured width.
constexpr int IMAGE_TEXT_GAP = 9;
// Left end of the text from the left end of the pair, whatever the image width.
constexpr int TEXT_OFFSET = 21;

// Keeps the drawing font and size of the caller.
class FontKeeper
{
public:
    FontKeeper() : m_Font(fl_font()), m_Size(fl_size()) {}
    ~FontKeeper() { fl_font(m_Font, m_Size); }

private:
    Fl_Font m_Font;
    Fl_Fontsize m_Size;
};

void measureTotal(const Fl_Label* label, int& w, int& h)
{
    fl_measure(label->value, w, h, 1);
    if (label->image != nullptr)
    {
        w += label->image->w() + IMAGE_TEXT_GAP;
        h = std::max(h, label->image->h());
    }
}

void measureImageAndText(const Fl_Label* label, int& w, int& h)
{
    FontKeeper keeper;
    fl_font(label->font, label->size);
    measureTotal(label, w, h);
}

void drawImageAndText(const Fl_Label* label, int X, int Y, int W, int H, Fl_Align)
{
    FontKeeper keeper;
    fl_font(label->font, label->size);
    fl_color(label->color);

    int tw = 0;
    int th = 0;
    measureTotal(label, tw, th);
    int sw = 0;
    int sh = 0;
    fl_measure(label->value, sw, sh, 1);

    const int baseline = Y + H / 2 + fl_descent();
    if (label->image != nullptr)
    {
        const int left = X + (W - tw) / 2;
        label->image->draw(left + 1, Y + (H - th) / 2 - 2, label->image->w(), label->image->h());
        fl_color(label->color);
        if (label->value != nullptr)
            fl_draw(label->value, left + TEXT_OFFSET, baseline);
    }
    else if (label->value != nullptr)
    {
        fl_draw(label->value, X + (W - sw) / 2, baseline);
    }
}
} // namespace

void init_custom_labels()
{
    Fl::set_labeltype(IMAGE_AND_TEXT_LABEL, drawImageAndText, measureImageAndText);
}
