// The red notice: its words wrap at its width, at ordinary spaces only, and
// wrap again when its width changes.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/generic/C_NoticeBox.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>

#include <memory>
#include <string>

namespace
{
// A notice of the economics, in French (Windows-1252): its quotes and its ":"
// held to their words by no-break spaces.
const std::string LIFETIME_NOTICE =
    "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB ne donne pas sa valeur \xAB\xA0" "Dur\xE9" "e de vie (ans)\xA0\xBB\xA0: "
    "les remplacements pendant sa vie et les indicateurs \xE9" "conomiques sont vides. Donnez-la dans l'\xE9"
    "diteur du module.";
const std::string PRICE_NOTICE =
    "L'onduleur \xAB\xA0Onduleur R\xE9seau 4.6\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent "
    "et les r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur de l'onduleur.";

class NoticeBoxTest : public ::testing::Test
{
protected:
    static constexpr int TALLEST = 150;

    NoticeBoxTest()
    {
        m_Window.reset(new Fl_Double_Window(600, 170, "Notice"));
        m_Notice = new C_NoticeBox(10, 10, 580, TALLEST);
        m_Window->end();
        FltkTest::showAndWait(*m_Window);
    }
    ~NoticeBoxTest() override { m_Window->hide(); }

    // The notice given that width, in its place and at its height.
    void setWidth(int width) { m_Notice->resize(m_Notice->x(), m_Notice->y(), width, m_Notice->h()); }

    // The number of lines of the notice's words, at its largest size.
    int linesAtLargestSize() const
    {
        fl_font(m_Notice->labelfont(), C_NoticeBox::LARGEST_SIZE);
        return m_Notice->wordsHeight() / fl_height();
    }

    std::unique_ptr<Fl_Double_Window> m_Window;
    C_NoticeBox* m_Notice = nullptr;
};
} // namespace

// A no-break space is drawn as a space yet never ends a line: six names, each
// held between its quotes, take a line each until the notice is wide enough
// for two whole names a line. Just below that width the room holds a name and
// the next one's opening quote, as the same words with ordinary spaces show:
// they take fewer lines there, their quotes wrapped apart from their names.
TEST_F(NoticeBoxTest, WordsHeldByANoBreakSpaceAreNeverWrappedApart)
{
    const std::string name = "\xAB\xA0SunPeak\xA0\xBB";
    std::string held;
    for (int n = 0; n < 6; ++n)
        held += (held.empty() ? "" : " ") + name;
    std::string apart = held;
    for (char& c : apart)
        if (c == '\xA0')
            c = ' ';

    fl_font(m_Notice->labelfont(), C_NoticeBox::LARGEST_SIZE);
    const std::string localName = C_CaracterSetConversions::Latin1ToLocal(name);
    const int nameWidth = static_cast<int>(fl_width(localName.c_str(), static_cast<int>(localName.size())));

    // The frame and the margins take less than 20 pixels.
    int width = nameWidth + 20;
    setWidth(width);
    m_Notice->showWords(held);
    ASSERT_FALSE(m_Notice->scrolls());
    ASSERT_EQ(linesAtLargestSize(), 6);
    while (linesAtLargestSize() == 6 && width < 3 * nameWidth)
        setWidth(++width);
    EXPECT_EQ(linesAtLargestSize(), 3);
    EXPECT_GT(width, 2 * nameWidth);

    setWidth(--width);
    m_Window->redraw();
    FltkTest::settle();
    TestSupport::writeScreenshot(*m_Window, "notice-box-no-break-spaces");
    EXPECT_EQ(linesAtLargestSize(), 6);

    m_Notice->showWords(apart);
    m_Window->redraw();
    FltkTest::settle();
    TestSupport::writeScreenshot(*m_Window, "notice-box-ordinary-spaces");
    ASSERT_FALSE(m_Notice->scrolls());
    EXPECT_LT(linesAtLargestSize(), 6);
}

// A new width fits the words again, as a notice built at that width fits
// them: more lines when it narrows, down to the smallest size and the scroll
// bar at its new right edge; its first lines again when it widens back. A
// move keeps them as they are.
TEST_F(NoticeBoxTest, ANewWidthFitsTheWordsAgain)
{
    const std::string words = LIFETIME_NOTICE + "\n" + PRICE_NOTICE;
    m_Notice->showWords(words);
    const int wideHeight = m_Notice->h();
    const int wideWords = m_Notice->wordsHeight();
    ASSERT_FALSE(m_Notice->scrolls());

    for (int width : {400, 160, 580})
    {
        SCOPED_TRACE(width);
        setWidth(width);
        m_Window->redraw();
        FltkTest::settle();
        TestSupport::writeScreenshot(*m_Window, "notice-box-" + std::to_string(width) + "-wide");

        C_NoticeBox built(m_Notice->x(), m_Notice->y(), width, TALLEST);
        built.showWords(words);
        EXPECT_EQ(m_Notice->w(), width);
        EXPECT_EQ(m_Notice->h(), built.h());
        EXPECT_EQ(m_Notice->wordsHeight(), built.wordsHeight());
        EXPECT_EQ(m_Notice->scrolls(), built.scrolls());
        EXPECT_EQ(m_Notice->scrollBar().visible() != 0, m_Notice->scrolls());
        EXPECT_EQ(m_Notice->scrollBar().x() + m_Notice->scrollBar().w(),
                  m_Notice->x() + m_Notice->w() - Fl::box_dx(m_Notice->box()));
        EXPECT_EQ(m_Notice->scrollBar().maximum(), built.scrollBar().maximum());
    }
    EXPECT_EQ(m_Notice->h(), wideHeight);
    EXPECT_EQ(m_Notice->wordsHeight(), wideWords);

    // Narrowed, the words need more lines; at 160 they scroll.
    setWidth(400);
    EXPECT_GT(m_Notice->wordsHeight(), wideWords);
    setWidth(160);
    EXPECT_TRUE(m_Notice->scrolls());
    EXPECT_EQ(m_Notice->h(), TALLEST);

    // Moved, with another height asked: the words and their height stay.
    const int words160 = m_Notice->wordsHeight();
    m_Notice->resize(30, 5, 160, 40);
    EXPECT_EQ(m_Notice->x(), 30);
    EXPECT_EQ(m_Notice->y(), 5);
    EXPECT_EQ(m_Notice->h(), TALLEST);
    EXPECT_EQ(m_Notice->wordsHeight(), words160);
    EXPECT_EQ(m_Notice->scrollBar().x() + m_Notice->scrollBar().w(), 30 + 160 - Fl::box_dx(m_Notice->box()));
    EXPECT_EQ(m_Notice->scrollBar().y(), 5 + Fl::box_dy(m_Notice->box()));
}
