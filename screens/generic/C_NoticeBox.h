#pragma once
// A red notice of one or more lines, each a sentence of its own: it takes the
// height its words need, from its top down to its tallest, and the largest
// label size from 12 down to 9 at which they fit its width and that height,
// so that two or three lines are read whole and never drawn over the widgets
// below it. Empty words hide it.

#include "screens/generic/ProgramWidgets.h"

#include <string>

class C_NoticeBox : public Widget<Fl_Box>
{
public:
    // A hidden notice at (x, y), w wide, at most tallest high.
    C_NoticeBox(int x, int y, int w, int tallest);

    // Shows the words (lines apart by "\n") in the box, fitted; hides the
    // box for none.
    void showWords(const std::string& words);
    // The same words again, fitted (the label size of a language change).
    void setLabel(const std::string& words) override;

    int tallest() const { return m_Tallest; }

    static constexpr int LARGEST_SIZE = 12;
    static constexpr int SMALLEST_SIZE = 9;

private:
    int m_Tallest;
};
