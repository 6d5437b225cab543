// Text boxes read whole, locked or not: a multi-line text wraps at the box's
// width; a locked text box takes no typing, yet a click puts its caret in it
// and the keys scroll it to its end, where a deactivated box takes nothing.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/generic/TextBoxes.h"

#include "screens/generic/ProgramWidgets.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/PointerActions.h"
#include "support/Screenshot.h"

#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>

namespace
{
const std::string LONG_TEXT = "Utility Interactive, 3 phase(s), 480 V, 60 Hz; listed by the California Energy "
                              "Commission with its weighted efficiency; the last words: END OF THE COMMENT";

class TextBoxesTest : public ::testing::Test
{
protected:
    TextBoxesTest()
    {
        m_Window.reset(new Fl_Double_Window(320, 160, "Text boxes"));
        m_Box = new Widget<Fl_Multiline_Input>(90, 10, 150, 50, "Comments");
        m_Button = new Widget<Fl_Button>(90, 80, 150, 30, "Save");
        m_Window->end();
        TextBoxes::wrapLines(*m_Box);
        m_Box->value(LONG_TEXT.c_str());
        m_Box->position(0);
        FltkTest::showAndWait(*m_Window);
    }
    ~TextBoxesTest() override { m_Window->hide(); }

    // Clicks into the box, then presses Ctrl+End: where the caret goes.
    int caretAfterCtrlEnd()
    {
        TestSupport::leftClick(*m_Window, m_Box->x() + 20, m_Box->y() + 10);
        FltkTest::pressKeyInWindow(*m_Window, FL_End, "", FL_CTRL);
        FltkTest::settle();
        return Fl::focus() == m_Box ? m_Box->position() : -1;
    }

    std::unique_ptr<Fl_Double_Window> m_Window;
    Widget<Fl_Multiline_Input>* m_Box = nullptr;
    Widget<Fl_Button>* m_Button = nullptr;
};

TEST_F(TextBoxesTest, AMultiLineTextWrapsAtTheBoxsWidth)
{
    EXPECT_EQ(m_Box->input_type(), FL_MULTILINE_INPUT);
    EXPECT_NE(m_Box->type() & FL_INPUT_WRAP, 0);
}

TEST_F(TextBoxesTest, ALockedTextTakesNoTypingAndIsStillReadToItsEnd)
{
    TextBoxes::lockControl(*m_Box, true);
    TextBoxes::lockControl(*m_Button, true);
    m_Window->redraw();
    FltkTest::settle();
    TestSupport::writeScreenshot(*m_Window, "text-boxes-locked");
    EXPECT_FALSE(m_Button->active());
    EXPECT_TRUE(m_Box->active());
    EXPECT_TRUE(m_Box->readonly());
    // Its caret reaches the end of the text: the box scrolls there.
    EXPECT_EQ(caretAfterCtrlEnd(), m_Box->size());
    FltkTest::pressKeyInWindow(*m_Window, 'x', "x");
    FltkTest::backspace(m_Box);
    EXPECT_EQ(m_Box->value(), LONG_TEXT);

    // Unlocked, it is typed into again.
    TextBoxes::lockControl(*m_Box, false);
    TextBoxes::lockControl(*m_Button, false);
    EXPECT_TRUE(m_Button->active());
    EXPECT_FALSE(m_Box->readonly());
    EXPECT_EQ(caretAfterCtrlEnd(), m_Box->size());
    FltkTest::pressKeyInWindow(*m_Window, '!', "!");
    EXPECT_EQ(m_Box->value(), LONG_TEXT + "!");
}

// What a deactivated box would do: no click reaches it, its end stays out of
// sight. The one-line name of a locked editor is locked the readable way too.
TEST_F(TextBoxesTest, ADeactivatedBoxCouldNotBeReadToItsEndButALockedOneCan)
{
    m_Box->deactivate();
    EXPECT_EQ(caretAfterCtrlEnd(), -1);
    m_Box->activate();

    auto* name = new Widget<Fl_Input>(0, 0, 10, 10);
    m_Window->add(name);
    name->value(LONG_TEXT.c_str());
    TextBoxes::setLocked(*name, true);
    EXPECT_TRUE(name->active());
    EXPECT_TRUE(name->readonly());
    TextBoxes::setLocked(*name, false);
    EXPECT_FALSE(name->readonly());
}
} // namespace
