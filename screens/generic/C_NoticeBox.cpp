/*
 * Fits a text into a framed red box by trying smaller fonts, then falls back to scrolling. New
 * words and new widths both go through fit(), which sets the font size, the words' height and the
 * scrolling flag that draw(), handle() and placeScrollBar() then read. The scroll bar's value
 * holds the scroll position: the wheel changes it and draw() shifts the words up by it. Measuring
 * and drawing must use the same font and width, or the words would be cut.
 */
#include "screens/generic/C_NoticeBox.h"

#include "foundation/C_CaracterSetConversions.h"

#include <FL/Fl.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace
{
// The words as FLTK draws and measures them: wrapped at the width, from the
// top left, no '@' taken as a symbol.
const Fl_Align WORDS_ALIGN = FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP;
} // namespace

C_NoticeBox::C_NoticeBox(int x, int y, int w, int tallest)
    : Fl_Group(x, y, w, tallest), m_ScrollBar(nullptr), m_Tallest(tallest), m_Size(LARGEST_SIZE), m_WordsHeight(0),
      m_Scrolls(false)
{
    box(FL_DOWN_BOX);
    color(FL_RED);
    labelcolor(FL_WHITE);
    // The group is still open here, so the scroll bar becomes its child and is deleted with it.
    m_ScrollBar = new Fl_Scrollbar(x, y, SCROLL_BAR_WIDTH, tallest);
    m_ScrollBar->type(FL_VERTICAL);
    m_ScrollBar->callback(&C_NoticeBox::onScroll, this);
    m_ScrollBar->hide();
    end();
    hide();
}

int C_NoticeBox::wordsWidth(bool scrollBar) const
{
    return w() - Fl::box_dw(box()) - 2 * MARGIN - (scrollBar ? SCROLL_BAR_WIDTH : 0);
}

int C_NoticeBox::shownHeight() const { return h() - Fl::box_dh(box()) - 2 * MARGIN; }

void C_NoticeBox::setLabel(const std::string& words)
{
    m_Words = words;
    m_LocalWords = C_CaracterSetConversions::Latin1ToLocal(words);
    fit();
}

void C_NoticeBox::showWords(const std::string& words)
{
    setLabel(words);
    if (words.empty())
        hide();
    else
        show();
}

void C_NoticeBox::fit()
{
    // Frame and margins come off first: a tallest of 60 with a frame taking 4 leaves 60 - 4 - 8 =
    // 48 for the words.
    const int room = m_Tallest - Fl::box_dh(box()) - 2 * MARGIN;
    // Measured as draw() draws them.
    const auto measure = [this](int size, int width) {
        fl_font(labelfont(), size);
        int textWidth = width;
        int textHeight = 0;
        fl_measure(m_LocalWords.c_str(), textWidth, textHeight, 0);
        return std::make_pair(textWidth, textHeight);
    };
    m_Scrolls = true;
    for (int size = LARGEST_SIZE; size >= SMALLEST_SIZE; --size)
    {
        const auto measured = measure(size, wordsWidth(false));
        // The width is tested too, because wrapping does not break a single word longer than the
        // line.
        if (measured.first <= wordsWidth(false) && measured.second <= room)
        {
            m_Size = size;
            m_WordsHeight = measured.second;
            m_Scrolls = false;
            break;
        }
    }
    if (m_Scrolls)
    {
        m_Size = SMALLEST_SIZE;
        // The bar takes 16 pixels of the width, which can wrap the words onto more lines, so the
        // height is measured again.
        m_WordsHeight = measure(SMALLEST_SIZE, wordsWidth(true)).second;
    }
    const int height = m_Scrolls ? m_Tallest : m_WordsHeight + Fl::box_dh(box()) + 2 * MARGIN;
    // The parent draws what the notice leaves when it shrinks.
    if (height != h())
    {
        if (parent() != nullptr)
            parent()->damage(FL_DAMAGE_ALL);
        // Fl_Group::resize would rescale the scroll bar, and this class's own resize would drop
        // the new height.
        Fl_Widget::resize(x(), y(), w(), height);
    }
    placeScrollBar();
    // Back to the top; with words 100 high and 48 shown, the value runs from 0 to 52.
    m_ScrollBar->value(0, shownHeight(), 0, std::max(m_WordsHeight, shownHeight()));
    if (m_Scrolls)
        m_ScrollBar->show();
    else
        m_ScrollBar->hide();
    redraw();
}

void C_NoticeBox::placeScrollBar()
{
    m_ScrollBar->resize(x() + w() - Fl::box_dx(box()) - SCROLL_BAR_WIDTH, y() + Fl::box_dy(box()), SCROLL_BAR_WIDTH,
                        h() - Fl::box_dh(box()));
    fl_font(labelfont(), m_Size);
    m_ScrollBar->linesize(fl_height());
}

void C_NoticeBox::resize(int x, int y, int w, int)
{
    // The height is the one the words need at the width, the tallest at most.
    const bool newWidth = w != this->w();
    Fl_Widget::resize(x, y, w, h());
    if (newWidth)
        fit();
    else
        placeScrollBar();
}

void C_NoticeBox::onScroll(Fl_Widget*, void* notice) { static_cast<C_NoticeBox*>(notice)->redraw(); }

void C_NoticeBox::draw()
{
    // Child damage alone means only the scroll bar changed, so the words are left as they are.
    if ((damage() & ~FL_DAMAGE_CHILD) != 0)
    {
        draw_box();
        const int left = x() + Fl::box_dx(box()) + MARGIN;
        const int top = y() + Fl::box_dy(box()) + MARGIN;
        const int width = wordsWidth(m_Scrolls);
        // Only the part of the words shown is drawn, inside the frame.
        fl_push_clip(left, top, width, shownHeight());
        fl_font(labelfont(), m_Size);
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        const int first = m_Scrolls ? static_cast<int>(m_ScrollBar->value()) : 0;
        fl_draw(m_LocalWords.c_str(), left, top - first, width, m_WordsHeight, WORDS_ALIGN, nullptr, 0);
        fl_pop_clip();
        if (m_Scrolls)
            draw_child(*m_ScrollBar);
        return;
    }
    if (m_Scrolls)
        update_child(*m_ScrollBar);
}

int C_NoticeBox::handle(int event)
{
    if (event == FL_MOUSEWHEEL && m_Scrolls && Fl::event_dy() != 0)
    {
        const int largest = std::max(0, m_WordsHeight - shownHeight());
        const int first = static_cast<int>(m_ScrollBar->value()) + Fl::event_dy() * m_ScrollBar->linesize();
        // Setting the value does not run the callback, hence the redraw below. With a largest of
        // 52, a step of 14 from 45 gives 59, held at 52.
        m_ScrollBar->value(std::clamp(first, 0, largest), shownHeight(), 0, std::max(m_WordsHeight, shownHeight()));
        redraw();
        return 1;
    }
    return Fl_Group::handle(event);
}
