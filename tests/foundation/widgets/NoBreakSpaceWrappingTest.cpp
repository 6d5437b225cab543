// A no-break space (Windows-1252 0xA0, as French puts it before ":", ";",
// "?" and "!") reaches FLTK as U+00A0, and FLTK's wrapping of a label never
// breaks a line there: the sign goes to the next line with the word before
// it, never alone. An ordinary space lets it go alone.
#include "foundation/C_CaracterSetConversions.h"

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <string>

namespace
{
// The widest line and the height of text wrapped at width, in the font of
// the program's messages.
std::pair<int, int> wrapped(const std::string& text, int width)
{
    int w = width;
    int h = 0;
    fl_measure(text.c_str(), w, h, 0);
    return {w, h};
}

TEST(NoBreakSpaceWrapping, TheSignGoesToTheNextLineWithTheWordBeforeIt)
{
    fl_open_display();
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    const int lineHeight = wrapped("Valeur", 1000).second;
    // Words that fill a line of 380 pixels, the message window's width,
    // without the sign.
    std::string words = "La valeur";
    while (fl_width((words + " conserv\xC3\xA9" "e").c_str()) <= 380)
        words += " conserv\xC3\xA9" "e";
    const int width = static_cast<int>(fl_width(words.c_str())) + 1;
    ASSERT_GT(fl_width((words + " :").c_str()), width) << "the sign does not fit on the line";

    const std::string noBreak = C_CaracterSetConversions::Latin1ToLocal("\xA0:");
    EXPECT_EQ(noBreak, "\xC2\xA0:");
    const std::pair<int, int> ordinary = wrapped(words + " :", width);
    const std::pair<int, int> kept = wrapped(words + noBreak, width);
    // Both take two lines; the ordinary space leaves the words whole on the
    // first and the sign alone on the second, the no-break space takes the
    // last word down with the sign: the first line is narrower.
    EXPECT_EQ(ordinary.second, 2 * lineHeight);
    EXPECT_EQ(kept.second, 2 * lineHeight);
    EXPECT_GE(ordinary.first, static_cast<int>(fl_width(words.c_str())));
    EXPECT_LT(kept.first, static_cast<int>(fl_width(words.c_str())));
}
} // namespace
