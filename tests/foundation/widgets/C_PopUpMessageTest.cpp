// Pop-up messages: queued texts become windows with an "Ok" button, shown one
// after another by the periodic update and destroyed once closed.
#include "foundation/widgets/C_PopUpMessage.h"

#include "foundation/LocalizerStateGuard.h"

#include "FltkTestSupport.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Multiline_Output.H>

#include <boost/function.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Drives the message windows through their static queue, their static list and direct calls on
// single windows. A queued text waits until the periodic update turns it into a window, and the
// list then maps that window to its state: created, shown or hidden. The same update shows created
// windows and destroys hidden ones, so closing a window and destroying it are two separate steps.
// Queue and list are shared by the whole process, which is why the fixture empties both after each
// test.
class PopUpMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
        I_StringsLocalizer::setLanguage("English");
    }
    void TearDown() override
    {
        C_PopUpMessage::ms_TextQueue.clear();
        // The loop ends because deleting a window also takes it out of the list, so begin() is a
        // different entry on each pass.
        while (!C_PopUpMessage::ms_PopUpList.empty())
            delete C_PopUpMessage::ms_PopUpList.begin()->first;
    }

    // The pointers returned are borrowed: the next update may destroy the windows they point to.
    static std::vector<C_PopUpMessage*> windowsIn(int state)
    {
        std::vector<C_PopUpMessage*> result;
        for (const auto& entry : C_PopUpMessage::ms_PopUpList)
            if (entry.second == state)
                result.push_back(entry.first);
        return result;
    }
    static std::string textOf(C_PopUpMessage* w) { return static_cast<Fl_Multiline_Output*>(w->child(0))->value(); }
    // n is the child index. Child 0 is the text, so the first button is 1. The cast is unchecked,
    // so n must name a button.
    static Fl_Button* button(C_PopUpMessage* w, int n) { return static_cast<Fl_Button*>(w->child(n)); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // language changes made in between.
    LocalizerStateGuard m_SavedState;
};

TEST_F(PopUpMessages, QueuedTextsBecomeCentredWindowsWithAnOkButton)
{
    C_PopUpMessage::queue("Premier message");
    // The input has single-byte accents and CR LF line ends. The widget must receive UTF-8 with a
    // bare LF, so byte E9 becomes C3 A9 and the CR disappears.
    C_PopUpMessage::queue("Second message : \xE9t\xE9\r\nligne 2");
    EXPECT_EQ(2u, C_PopUpMessage::ms_TextQueue.size());
    EXPECT_TRUE(C_PopUpMessage::ms_PopUpList.empty());

    C_PopUpMessage::updatePopUpList();
    EXPECT_TRUE(C_PopUpMessage::ms_TextQueue.empty());
    std::vector<C_PopUpMessage*> shown = windowsIn(C_PopUpMessage::SHOWN);
    ASSERT_EQ(2u, shown.size());
    std::vector<std::string> texts;
    for (C_PopUpMessage* w : shown)
    {
        EXPECT_TRUE(w->shown());
        EXPECT_EQ(420, w->w());
        EXPECT_EQ(250, w->h());
        // On a 1280 x 1024 screen this gives x = (1280 - 420) / 2 = 430 and y = (1024 - 250) / 2 =
        // 387.
        EXPECT_EQ((Fl::w() - 420) / 2, w->x());
        EXPECT_EQ((Fl::h() - 250) / 2, w->y());
        EXPECT_STREQ("Message", w->label());
        ASSERT_EQ(2, w->children()); // the text and one button
        EXPECT_STREQ("Ok", button(w, 1)->label());
        texts.push_back(textOf(w));
    }
    // The list is keyed by window pointer, so its order need not be the order of queuing. Sorting
    // makes the comparison independent of it.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ("Premier message", texts[0]);
    EXPECT_EQ("Second message : \xC3\xA9t\xC3\xA9\nligne 2", texts[1]);

    // "Ok" hides its own window; the next update destroys it, the other stays.
    C_PopUpMessage* closed = shown[0];
    button(closed, 1)->do_callback();
    EXPECT_FALSE(closed->shown());
    EXPECT_EQ(C_PopUpMessage::HIDDEN, C_PopUpMessage::ms_PopUpList[closed]);
    // From here on closed is a dangling pointer and must not be used again.
    C_PopUpMessage::updatePopUpList();
    ASSERT_EQ(1u, C_PopUpMessage::ms_PopUpList.size());
    EXPECT_EQ(shown[1], C_PopUpMessage::ms_PopUpList.begin()->first);
    EXPECT_EQ(C_PopUpMessage::SHOWN, C_PopUpMessage::ms_PopUpList.begin()->second);
    EXPECT_TRUE(shown[1]->shown());
}

TEST_F(PopUpMessages, UpdateWithAnEmptyQueueShowsNewWindowsAndDestroysHiddenOnes)
{
    auto* fresh = new C_PopUpMessage("A");
    auto* closed = new C_PopUpMessage("B");
    EXPECT_EQ(C_PopUpMessage::CREATED, C_PopUpMessage::ms_PopUpList[fresh]);
    EXPECT_FALSE(fresh->shown()); // the constructor neither places nor shows it
    // Hiding a window that was never shown still marks it hidden, so the update destroys it
    // instead of showing it.
    closed->hide();
    C_PopUpMessage::updatePopUpList();
    ASSERT_EQ(1u, C_PopUpMessage::ms_PopUpList.size());
    EXPECT_EQ(C_PopUpMessage::SHOWN, C_PopUpMessage::ms_PopUpList[fresh]);
    EXPECT_TRUE(fresh->shown());

    C_PopUpMessage::updatePopUpList(); // nothing new: a shown window stays
    EXPECT_EQ(C_PopUpMessage::SHOWN, C_PopUpMessage::ms_PopUpList[fresh]);

    // A window its owner destroys leaves the list.
    delete fresh;
    EXPECT_TRUE(C_PopUpMessage::ms_PopUpList.empty());
    // With both the queue and the list empty, the update must still run without trouble.
    C_PopUpMessage::updatePopUpList();
}

TEST_F(PopUpMessages, ThreeButtonsCallTheirOwnFunctions)
{
    auto* w = new C_PopUpMessage("Enregistrer les modifications ?");
    std::vector<std::string> pressed;
    boost::function0<void> yes = [&] { pressed.push_back("yes"); };
    boost::function0<void> no = [&] { pressed.push_back("no"); };
    boost::function0<void> cancel = [&] { pressed.push_back("cancel"); };
    w->setFirstButton(yes, "Oui");
    w->setSecondButton(no, "Non");
    w->setThirdButton(cancel, "Annuler");
    yes.clear(); // the window keeps its own copies
    ASSERT_EQ(4, w->children());
    // Buttons are 75 wide with a gap of 5, hence steps of 80. The last one ends at 335 + 75 = 410,
    // leaving a margin of 10 in the 420 wide window.
    const int xs[] = {175, 255, 335};
    for (int n = 1; n <= 3; ++n)
    {
        EXPECT_EQ(xs[n - 1], button(w, n)->x());
        EXPECT_EQ(210, button(w, n)->y());
        EXPECT_EQ(75, button(w, n)->w());
        EXPECT_EQ(30, button(w, n)->h());
    }
    // Pressing out of creation order shows that each button is bound to its own function and not
    // to its position.
    button(w, 3)->do_callback();
    button(w, 1)->do_callback();
    button(w, 2)->do_callback();
    EXPECT_EQ((std::vector<std::string>{"cancel", "yes", "no"}), pressed);
    EXPECT_STREQ("Annuler", button(w, 3)->label());

    boost::function0<void> empty;
    w->setSecondButton(empty, "Vide"); // a new button, bound to an empty function
    // Setting the second button again adds a child instead of replacing the old one, so the new
    // button is found at index 4.
    EXPECT_EQ(5, w->children());
    EXPECT_THROW(button(w, 4)->do_callback(), boost::bad_function_call);
}

TEST_F(PopUpMessages, TextIsWrappedReadOnlyAndTitledInTheCurrentLanguage)
{
    auto* w = new C_PopUpMessage("Texte");
    auto* output = static_cast<Fl_Multiline_Output*>(w->child(0));
    EXPECT_EQ(10, output->x());
    EXPECT_EQ(10, output->y());
    EXPECT_EQ(400, output->w());
    EXPECT_EQ(190, output->h());
    EXPECT_EQ(FL_DOWN_FRAME, output->box());
    EXPECT_TRUE(output->wrap());
    EXPECT_TRUE(output->readonly());
    I_StringsLocalizer::setLanguage("Francais");
    EXPECT_EQ("Message", w->getLabel());
}
} // namespace
