// Two browsers made partners act as one list: an event on one brings the
// other to the same scroll position and selected line, without running the
// partner's callback.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/generic/Fl_Synchronized_Hold_Browsers.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>

namespace
{
class SynchronizedHoldBrowsers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window.reset(new Fl_Double_Window(0, 0, 300, 130, "Devices"));
        m_Names = new Fl_Synchronized_Hold_Browsers(10, 10, 200, 110);
        m_Counts = new Fl_Synchronized_Hold_Browsers(210, 10, 80, 110);
        m_Window->end();
        for (int i = 1; i <= 20; ++i)
        {
            m_Names->addItem("Appareil \xE9lectrique " + std::to_string(i), nullptr);
            if (i <= 12) // the partner has fewer lines
                m_Counts->addItem(std::to_string(i % 3 + 1), nullptr);
        }
        m_Names->m_SynchronizedBrowser = m_Counts;
        m_Counts->m_SynchronizedBrowser = m_Names;
        m_NamesCalls.attach(m_Names);
        m_CountsCalls.attach(m_Counts);
        FltkTest::showAndWait(*m_Window);
    }
    void TearDown() override { m_Window->hide(); }

    // A click of the mouse at a height inside the browser.
    static int click(Fl_Browser* browser, int y)
    {
        Fl::e_x = browser->x() + 20;
        Fl::e_y = y;
        Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
        Fl::e_state = FL_BUTTON1;
        Fl::e_clicks = 0;
        const int pushed = browser->handle(FL_PUSH);
        Fl::e_state = 0;
        browser->handle(FL_RELEASE);
        return pushed;
    }
    // Clicks from the top down until the given line is selected.
    static bool clickLine(Fl_Browser* browser, int line)
    {
        for (int y = browser->y() + 3; y < browser->y() + browser->h() - 3; ++y)
        {
            click(browser, y);
            if (browser->value() == line)
                return true;
        }
        return false;
    }

    std::unique_ptr<Fl_Double_Window> m_Window;
    Fl_Synchronized_Hold_Browsers* m_Names;
    Fl_Synchronized_Hold_Browsers* m_Counts;
    FltkTest::CallbackCounter m_NamesCalls;
    FltkTest::CallbackCounter m_CountsCalls;
};

TEST_F(SynchronizedHoldBrowsers, WithoutAPartnerItIsAPlainHoldBrowser)
{
    m_Names->m_SynchronizedBrowser = nullptr;
    m_Counts->select(2);
    ASSERT_TRUE(clickLine(m_Names, 3));
    EXPECT_EQ(m_Counts->value(), 2);

    // Same answers as a plain hold browser at the same place with the same lines.
    auto* plain = new Fl_Hold_Browser(m_Names->x(), m_Names->y(), m_Names->w(), m_Names->h());
    m_Window->add(plain);
    for (int i = 1; i <= m_Names->size(); ++i)
        plain->add(m_Names->text(i));
    for (int event : {FL_MOVE, FL_ENTER, FL_FOCUS, FL_KEYBOARD, FL_SHORTCUT})
    {
        Fl::e_x = m_Names->x() + 20;
        Fl::e_y = m_Names->y() + 20;
        EXPECT_EQ(m_Names->handle(event), plain->handle(event)) << event;
    }
    EXPECT_EQ(click(m_Names, m_Names->y() + 20), click(plain, m_Names->y() + 20));
}

TEST_F(SynchronizedHoldBrowsers, AClickSelectsTheSameLineOfThePartnerAfterItsOwnCallback)
{
    int partnerLineSeenByCallback = -1;
    m_Names->callback(
        [](Fl_Widget*, void* data) {
            auto* self = static_cast<std::pair<int*, Fl_Browser*>*>(data);
            *self->first = self->second->value();
        },
        new std::pair<int*, Fl_Browser*>(&partnerLineSeenByCallback, m_Counts));
    m_Names->when(FL_WHEN_CHANGED); // the callback fires inside the click's own event
    m_Counts->select(7);

    ASSERT_TRUE(clickLine(m_Names, 3));
    EXPECT_EQ(m_Counts->value(), 3);
    EXPECT_NE(partnerLineSeenByCallback, 3); // the callback ran before the mirroring
    EXPECT_EQ(m_Counts->position(), m_Names->position());
    EXPECT_EQ(m_CountsCalls.calls, 0); // the mirroring fires nothing on the partner
    delete static_cast<std::pair<int*, Fl_Browser*>*>(m_Names->user_data());
}

TEST_F(SynchronizedHoldBrowsers, ScrollingAndProgramChangesReachThePartnerWithTheNextEvent)
{
    Fl::e_dy = 3;
    Fl::e_x = m_Names->x() + 20;
    Fl::e_y = m_Names->y() + 20;
    m_Names->handle(FL_MOUSEWHEEL);
    EXPECT_GT(m_Names->position(), 0);
    EXPECT_EQ(m_Counts->position(), m_Names->position());

    // Changes made by the program wait for an event.
    m_Names->position(0);
    m_Names->select(5);
    m_Counts->select(2);
    m_Counts->position(10);
    EXPECT_EQ(m_Counts->value(), 2);
    m_Names->handle(FL_MOVE);
    EXPECT_EQ(m_Counts->position(), 0);
    EXPECT_EQ(m_Counts->value(), 5);
}

TEST_F(SynchronizedHoldBrowsers, APartnerKeepsItsLineWhenThereIsNoneToCopy)
{
    m_Counts->select(4);
    m_Names->deselect();
    m_Names->handle(FL_MOVE);
    EXPECT_EQ(m_Counts->value(), 4); // nothing selected here

    m_Names->select(15); // beyond the partner's 12 lines
    m_Names->position(30);
    m_Names->handle(FL_MOVE);
    EXPECT_EQ(m_Counts->value(), 4);
    EXPECT_EQ(m_Counts->position(), m_Names->position());
}

TEST_F(SynchronizedHoldBrowsers, LinkedBothWaysEitherSideLeads)
{
    ASSERT_TRUE(clickLine(m_Counts, 2));
    EXPECT_EQ(m_Names->value(), 2);
    EXPECT_EQ(m_NamesCalls.calls, 0);
    EXPECT_EQ(m_CountsCalls.calls > 0, true);
    FltkTest::settle();
    TestSupport::writeScreenshot(*m_Window, "synchronized-hold-browsers");
}
} // namespace
