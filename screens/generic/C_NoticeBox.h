#pragma once
// A red notice of one or more lines, each a sentence of its own, wrapped at
// the notice's width, at ordinary spaces only: a no-break space holds the
// words on either side of it on one line (a French quote to its word). It
// takes the height its words need, from its top down to its tallest, and the
// largest text size from 12 down to 9 at which they fit its width and that
// height. Words that do not fit even so keep the smallest size and the
// tallest height, and scroll, with a scroll bar and the mouse wheel: every
// line can be read, and none is drawn over the widgets around the notice.
// Empty words hide it.

#include <FL/Fl_Group.H>

#include <string>

class Fl_Scrollbar;

class C_NoticeBox : public Fl_Group
{
public:
    // A hidden notice at (x, y), w wide, at most tallest high.
    C_NoticeBox(int x, int y, int w, int tallest);

    // Shows the words (lines apart by "\n", in the system's Windows-1252) in
    // the notice, fitted; hides it for none.
    void showWords(const std::string& words);
    // The same words again, fitted (the text size of a language change),
    // shown or hidden as the notice was.
    virtual void setLabel(const std::string& words);
    // The words shown, as given.
    const std::string& getLabel() const { return m_Words; }

    int tallest() const { return m_Tallest; }
    // Whether the words need more than the tallest height at the smallest
    // size: the notice then scrolls.
    bool scrolls() const { return m_Scrolls; }
    // The height of the whole words at that size, and of the part of them
    // shown at once.
    int wordsHeight() const { return m_WordsHeight; }
    int shownHeight() const;
    // The scroll bar, shown while the notice scrolls; its value is the first
    // pixel row of the words shown.
    Fl_Scrollbar& scrollBar() const { return *m_ScrollBar; }

    void draw() override;
    int handle(int event) override;
    // Moves the notice and fits its words again to a new width: its height
    // stays the one they need, not the one given.
    void resize(int x, int y, int w, int h) override;

    static constexpr int LARGEST_SIZE = 12;
    static constexpr int SMALLEST_SIZE = 9;

private:
    // Room kept around the words inside the frame.
    static constexpr int MARGIN = 4;
    static constexpr int SCROLL_BAR_WIDTH = 16;

    // The width the words are wrapped at, with or without the scroll bar.
    int wordsWidth(bool scrollBar) const;
    // Picks the size, the height and whether the words scroll.
    void fit();
    void placeScrollBar();
    static void onScroll(Fl_Widget* scrollBar, void* notice);

    Fl_Scrollbar* m_ScrollBar;
    std::string m_Words;
    std::string m_LocalWords;
    int m_Tallest;
    int m_Size;
    int m_WordsHeight;
    bool m_Scrolls;
};
