// The program's message window: centred on the main window (kept on the
// screen), its buttons laid out as fl_choice lays them out, and the answers of
// a click, of Enter and of Escape.

#include "screens/generic/C_MessageWindow.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/generic/TypedRanges.h"

#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/PointerActions.h"
#include "support/RealUserDialogs.h"
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Multiline_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Scroll.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
TEST(MessageWindowPlace, CentredOnItsOwnerAndKeptOnTheScreen)
{
    const C_MessageWindow::C_Area screen{0, 0, 1280, 1024};
    const struct
    {
        C_MessageWindow::C_Area owner;
        int width, height;
        int x, y;
    } cases[] = {
        {{140, 157, 1000, 710}, 400, 120, 440, 452},    // the main window, centred on the screen
        {{0, 0, 1000, 710}, 401, 121, 299, 294},        // odd sizes: truncated toward zero
        {{-600, 100, 1000, 710}, 400, 120, 0, 395},     // owner partly off the left edge
        {{900, 800, 1000, 710}, 400, 120, 880, 904},    // off the right and bottom edges
        {{0, 0, 1280, 1024}, 1500, 1100, 0, 0},         // larger than the screen: its corner shows
    };
    for (const auto& c : cases)
    {
        int x = -1, y = -1;
        C_MessageWindow::centredOrigin(c.owner, c.width, c.height, screen, x, y);
        EXPECT_EQ(x, c.x) << c.owner.m_X << " " << c.width;
        EXPECT_EQ(y, c.y) << c.owner.m_Y << " " << c.height;
    }
}

// A message shown before the main window (a catalogue file that the project
// screen's selectors could not read, a bundle's values told) is titled with
// the program's title in the user's language, as every message is, never
// FLTK's "Unnamed Window".
TEST(MessageWindowTitle, EveryMessageIsTitledWithTheProgramsTitleInTheUsersLanguage)
{
    const struct
    {
        const char* language;
        const char* title;
    } cases[] = {{"Francais", "Orventa - conception photovolta\xC3\xAFque"},
                 {"English", "Orventa - photovoltaic design"}};
    for (const auto& c : cases)
    {
        I_StringsLocalizer::setLanguage(c.language);
        C_MessageWindow message("Modules.modules.bundle : ces objets sont mis de c\xF4t\xE9.", "Ok", "", "");
        message.placeOver(nullptr);
        ASSERT_NE(message.window().label(), nullptr);
        EXPECT_STREQ(message.window().label(), c.title) << c.language;
    }
}

class MessageWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Owner.reset(new Fl_Double_Window(150, 120, 1000, 710, "Orventa v9.4"));
        m_Owner->end();
        FltkTest::showAndWait(*m_Owner);
    }
    void TearDown() override { m_Owner.reset(); }

    std::unique_ptr<Fl_Double_Window> m_Owner;
};

TEST_F(MessageWindow, ThreeButtonsLaidOutAsFlChoiceAndCentredOnTheMainWindow)
{
    C_MessageWindow message("Le projet a des modifications non enregistr\xE9" "es. Les enregistrer ?", "Annuler",
                            "Enregistrer", "Ne pas enregistrer");
    message.placeOver(m_Owner.get());
    Fl_Window& window = message.window();
    EXPECT_EQ(window.x(), m_Owner->x() + (m_Owner->w() - window.w()) / 2);
    EXPECT_EQ(window.y(), m_Owner->y() + (m_Owner->h() - window.h()) / 2);
    ASSERT_NE(message.button(0), nullptr);
    ASSERT_NE(message.button(1), nullptr);
    ASSERT_NE(message.button(2), nullptr);
    EXPECT_GT(message.button(0)->x(), message.button(1)->x());
    EXPECT_GT(message.button(1)->x(), message.button(2)->x());
    EXPECT_NE(dynamic_cast<Fl_Return_Button*>(message.button(1)), nullptr) << "Enter answers button 1";
    EXPECT_STREQ(message.button(2)->label(), "Ne pas enregistrer");
    for (int i = 0; i < 3; ++i)
    {
        Fl_Button& button = *message.button(i);
        EXPECT_GE(button.x(), 0);
        EXPECT_LE(button.x() + button.w(), window.w());
        int w = 0, h = 0;
        fl_font(button.labelfont(), button.labelsize());
        fl_measure(button.label(), w, h, 0);
        // The Enter button draws the Enter key's symbol beside its text.
        const int symbol = i == 1 ? button.h() : 0;
        EXPECT_LE(w + symbol, button.w()) << "the text fits its button: " << button.label();
    }
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "message-window-save-changes");
    message.button(2)->do_callback();
    EXPECT_EQ(message.answer(), 2);
    EXPECT_FALSE(window.shown());
}

TEST_F(MessageWindow, AnAlertHasOneButtonAndALongMessageWraps)
{
    const std::string path = "/home/designer/Documents/Orventa/Projects/Maison Lef\xE8vre - toiture sud.orventa";
    C_MessageWindow message("The file " + path + " could not be saved: no space left on the disk.", "Ok",
                            std::string(), std::string());
    EXPECT_NE(message.button(0), nullptr);
    EXPECT_EQ(message.button(1), nullptr);
    EXPECT_EQ(message.button(2), nullptr);
    EXPECT_LE(message.window().w(), 600) << "the text wraps";
    message.placeOver(m_Owner.get());
    FltkTest::showAndWait(message.window());
    TestSupport::writeScreenshot(message.window(), "message-window-alert");
    message.window().hide();
}

// A path too long for a line (a checkout 200 characters deep, a file name
// wider than a line on its own) wraps after its '/', and a part wider than a
// line at any character: the message keeps the width of any message, shows
// the path whole over its lines, none of them wider than the message, and
// scrolls across nowhere.
TEST_F(MessageWindow, ALongPathWrapsAtItsSlashesAndIsShownWhole)
{
    std::string path = "/work/deep";
    while (path.size() < 200)
        path += "/a-folder-name-of-some-length";
    path += "/orventa/build/Data/Tavrell/Doc/" + std::string(150, 'x') + "-Doc_Orventa_Fr.pdf";
    const std::string text =
        "The document " + path + " could not be opened: no application that opens this kind of file is installed.";
    C_MessageWindow message(text, "Ok", std::string(), std::string());
    message.placeOver(m_Owner.get());
    FltkTest::showAndWait(message.window());

    Fl_Box& box = message.message();
    std::string shown = box.label();
    EXPECT_GT(std::count(shown.begin(), shown.end(), '\n'), 3) << shown;
    shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
    EXPECT_EQ(shown, text);
    EXPECT_LE(message.window().w(), 600);
    int lineW = box.w() - 6, textH = 0;
    fl_font(box.labelfont(), box.labelsize());
    fl_measure(box.label(), lineW, textH, 0);
    EXPECT_LE(lineW, box.w() - 6) << "a line wider than the message";
    EXPECT_LE(box.w(), message.messageArea().w());
    EXPECT_FALSE(message.messageArea().hscrollbar.visible());
    TestSupport::writeScreenshot(message.window(), "message-window-long-path");
    message.window().hide();
}

// A load that found hundreds of values tells them all in one message: the
// message fits the work area of the screen it shows on, with the room of the
// window manager's frame, its notes scroll beside their scroll bar, every
// line of them within reach, and its button shows below them. The suite runs
// it on its own screen and on a small one of its own
// (build/screenshots/message-window-many-notes-<width>x<height>.png).
TEST_F(MessageWindow, AMessageOfHundredsOfNotesFitsTheScreenAndScrolls)
{
    std::string notes = "bench.orventa: values outside their range were taken at their nearest limit.";
    for (int field = 2; field <= 301; ++field)
        notes += "\r\n\r\nChamp " + std::to_string(field) +
                 ", Orientation (\xB0): 485 lies outside -180 to 180; 180 is taken.";
    C_MessageWindow message(notes, "Ok", std::string(), std::string());
    message.placeOver(m_Owner.get());
    Fl_Window& window = message.window();
    FltkTest::showAndWait(window);

    int x = 0, y = 0, w = 0, h = 0;
    Fl::screen_work_area(x, y, w, h, m_Owner->x() + m_Owner->w() / 2, m_Owner->y() + m_Owner->h() / 2);
    EXPECT_GE(window.x(), x);
    EXPECT_GE(window.y(), y);
    EXPECT_LE(window.x() + window.w(), x + w);
    EXPECT_LE(window.h() + C_MessageWindow::FRAME_ROOM, h) << "room for the title bar";

    Fl_Button& ok = *message.button(0);
    EXPECT_TRUE(ok.visible());
    EXPECT_GE(ok.x(), 0);
    EXPECT_LE(ok.x() + ok.w(), window.w());
    EXPECT_LE(ok.y() + ok.h(), window.h());

    Fl_Scroll& area = message.messageArea();
    Fl_Box& text = message.message();
    EXPECT_LE(area.y() + area.h(), ok.y()) << "the notes stand above the button";
    EXPECT_GT(text.h(), area.h()) << "the notes scroll";
    EXPECT_TRUE(area.scrollbar.visible());
    EXPECT_LE(text.w() + area.scrollbar.w(), area.w()) << "no note under the scroll bar";
    // Every line within the box, as its label is drawn (3 pixels in from each side).
    int lineW = text.w() - 6, textH = 0;
    fl_font(text.labelfont(), text.labelsize());
    fl_measure(text.label(), lineW, textH, 0);
    EXPECT_LE(textH, text.h()) << "the last note within reach";

    TestSupport::writeScreenshot(window, "message-window-many-notes-" + std::to_string(Fl::w()) + "x" +
                                             std::to_string(Fl::h()));
    area.scroll_to(0, text.h() - area.h());
    FltkTest::settle();
    TestSupport::writeScreenshot(window, "message-window-many-notes-end-" + std::to_string(Fl::w()) + "x" +
                                             std::to_string(Fl::h()));
    window.hide();
}

// run() waits in FLTK's loop, as the program does; the answer comes from an
// event handled in that loop.
TEST_F(MessageWindow, RunAnswersTheButtonPressedEnterAndEscape)
{
    struct Press
    {
        C_MessageWindow* message;
        int key; // 0: click button 2
        bool gaveUp;
    };
    const int keys[] = {0, FL_Enter, FL_Escape};
    const int answers[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i)
    {
        C_MessageWindow message("Save the changes?", "Cancel", "Save", "Don't save");
        message.placeOver(m_Owner.get());
        Press press{&message, keys[i], false};
        Fl::add_timeout(0.0, [](void* data) {
            Press& p = *static_cast<Press*>(data);
            Fl_Window& window = p.message->window();
            if (p.key == 0)
            {
                p.message->button(2)->do_callback();
                return;
            }
            static char text[2];
            text[0] = p.key == FL_Enter ? '\r' : '\x1b';
            Fl::e_keysym = p.key;
            Fl::e_text = text;
            Fl::e_length = 1;
            Fl::e_state = 0;
            Fl::focus(p.message->button(1));
            Fl::handle(FL_KEYBOARD, &window);
        }, &press);
        // Should the event go astray, the window closes rather than the test hanging.
        const Fl_Timeout_Handler giveUp = [](void* data) {
            Press& p = *static_cast<Press*>(data);
            p.gaveUp = true;
            p.message->window().hide();
        };
        Fl::add_timeout(30.0, giveUp, &press);
        EXPECT_EQ(message.run(), answers[i]) << i;
        EXPECT_FALSE(press.gaveUp) << i;
        Fl::remove_timeout(giveUp, &press);
    }
}

// A message shown while the user types in a field, as when a value typed is
// refused: once the message is closed, the field has the keyboard focus again
// with its text and selection as they were, so that the next keys go on
// there. The field sits on a page of a tab set, as the screens' fields do.
TEST_F(MessageWindow, TheFocusGoesBackToTheFieldTypedInOnceTheMessageIsClosed)
{
    m_Owner->begin();
    auto* tabs = new Fl_Tabs(10, 10, 400, 200);
    auto* page = new Fl_Group(10, 35, 400, 175, "Project");
    auto* field = new Fl_Input(150, 50, 100, 25, "Output voltage (V)");
    page->end();
    tabs->end();
    m_Owner->end();
    field->value("220");
    FltkTest::showAndWait(*m_Owner);
    Fl::focus(field);
    field->position(0, 3);
    // The message is closed without a key: the last key of an earlier test
    // is none of this one (a Tab would have the field select its text whole
    // as it takes the focus back, as FLTK's inputs do after a Tab).
    Fl::e_keysym = 0;

    C_MessageWindow message("The output voltage must be greater than 0 V : 0", "Ok", std::string(), std::string());
    message.placeOver(m_Owner.get());
    Fl::add_timeout(0.0, [](void* data) {
        C_MessageWindow& m = *static_cast<C_MessageWindow*>(data);
        m.button(0)->do_callback();
    }, &message);
    message.run();
    FltkTest::settle();
    EXPECT_EQ(Fl::focus(), field);
    EXPECT_STREQ(field->value(), "220");
    EXPECT_EQ(field->position(), 0);
    EXPECT_EQ(field->mark(), 3);
}

// Keys sent to a message window from FLTK's loop, as X delivers them while
// the message is up: each character a key, '\r' Return, '\x1b' Escape.
struct KeysWhileUp
{
    C_MessageWindow* message;
    std::string keys;
    bool gaveUp = false;

    static void press(void* data)
    {
        KeysWhileUp& k = *static_cast<KeysWhileUp*>(data);
        if (!k.message->window().shown())
        {
            Fl::repeat_timeout(0.01, &KeysWhileUp::press, data);
            return;
        }
        FltkTest::pressKeysInWindow(k.message->window(), k.keys);
    }
    static void giveUp(void* data)
    {
        KeysWhileUp& k = *static_cast<KeysWhileUp*>(data);
        k.gaveUp = true;
        k.message->window().hide();
    }
    int run()
    {
        Fl::add_timeout(0.0, &KeysWhileUp::press, this);
        Fl::add_timeout(10.0, &KeysWhileUp::giveUp, this);
        const int answer = message->run();
        Fl::remove_timeout(&KeysWhileUp::press, this);
        Fl::remove_timeout(&KeysWhileUp::giveUp, this);
        return answer;
    }
};

// Return and Escape close a message as its buttons do: an alert's only
// button answers both; a question's Enter button answers Return and its
// button 0 Escape.
TEST_F(MessageWindow, ReturnAndEscapeCloseAMessageAsItsButtonDoes)
{
    const struct
    {
        const char* name;
        const char* button1;
        const char* keys;
        int answer;
    } cases[] = {
        {"an alert, Return", "", "\r", 0},
        {"an alert, Escape", "", "\x1b", 0},
        {"a question, Return", "Save", "\r", 1},
        {"a question, Escape", "Save", "\x1b", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_MessageWindow message("Module soiling (%): 150 is refused.", "Ok", c.button1, std::string());
        message.placeOver(m_Owner.get());
        KeysWhileUp keys{&message, c.keys};
        EXPECT_EQ(keys.run(), c.answer);
        EXPECT_FALSE(keys.gaveUp) << "the key closed the message";
        EXPECT_FALSE(message.window().shown());
    }
}

// Keys typed while a message is up are never lost into it: once it is
// closed, they reach the field that has the keyboard again, in order, where
// they replace its selected text.
TEST_F(MessageWindow, KeysTypedWhileAMessageIsUpReachTheFieldOnceItIsClosed)
{
    m_Owner->begin();
    auto* field = new Fl_Input(150, 50, 100, 25, "Module soiling (%)");
    m_Owner->end();
    field->value("3");
    FltkTest::showAndWait(*m_Owner);
    Fl::focus(field);
    field->position(0, 1);

    C_MessageWindow message("Module soiling (%): 150 is refused.", "Ok", std::string(), std::string());
    message.placeOver(m_Owner.get());
    KeysWhileUp keys{&message, "75\r"};
    keys.run();
    FltkTest::settle();
    EXPECT_FALSE(keys.gaveUp);
    EXPECT_EQ(Fl::focus(), field);
    EXPECT_STREQ(field->value(), "75");
}

// Keys typed on by a designer unaware of a question that came up, sent to
// the question from FLTK's loop as X delivers them, then a click on one of
// its buttons, when it is still up.
struct TypedOnThenClicked
{
    C_MessageWindow* message;
    std::string keys;
    int clicked;
    bool upAfterTyping = false;

    static void press(void* data)
    {
        TypedOnThenClicked& t = *static_cast<TypedOnThenClicked*>(data);
        Fl_Window& window = t.message->window();
        if (!window.shown())
        {
            Fl::repeat_timeout(0.01, &TypedOnThenClicked::press, data);
            return;
        }
        FltkTest::pressKeysInWindow(window, t.keys);
        t.upAfterTyping = window.shown();
        if (!t.upAfterTyping)
            return;
        const Fl_Button& button = *t.message->button(t.clicked);
        TestSupport::leftClick(window, button.x() + button.w() / 2, button.y() + button.h() / 2);
    }
    int run()
    {
        Fl::add_timeout(0.0, &TypedOnThenClicked::press, this);
        const int answer = message->run();
        Fl::remove_timeout(&TypedOnThenClicked::press, this);
        return answer;
    }
};

// A question takes no key typed for a field: a designer who types on,
// unaware of it (the Tab to the next field, a name with a space, the Return
// that ends it), answers nothing; a click answers it, and the keys then
// reach the fields as if no question had come. A Tab takes a button, but
// the key typed after it gives the keyboard back and takes the Tab along.
TEST_F(MessageWindow, AQuestionTakesNoKeyTypedForAField)
{
    const struct
    {
        const char* name;
        const char* keys;
    } cases[] = {
        {"the Tab to the next field, a name with a space, Return", "\tSaint Geoirs\r"},
        {"a space first", " Saint"},
        {"a letter, then Return", "G\r"},
        {"two Tabs, a letter, Return", "\t\tG\r"},
        {"a letter, the Tab to the next field, a letter, Return", "G\tH\r"},
    };
    m_Owner->begin();
    auto* name = new Fl_Input(150, 50, 200, 25, "Name");
    auto* comment = new Fl_Multiline_Input(150, 80, 200, 70, "Comment");
    m_Owner->end();
    FltkTest::showAndWait(*m_Owner);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fields as the same keys leave them when no question comes.
        name->value("Lyon");
        comment->value("");
        Fl::focus(name);
        name->position(4);
        FltkTest::pressKeysInWindow(*m_Owner, c.keys);
        const std::string nameTyped = name->value();
        const std::string commentTyped = comment->value();

        name->value("Lyon");
        comment->value("");
        Fl::focus(name);
        name->position(4);
        C_MessageWindow question("Replace the monthly data of the station by the default data of this climate?",
                                 "Yes", "No", std::string());
        question.placeOver(m_Owner.get());
        TypedOnThenClicked typedOn{&question, c.keys, 0};
        EXPECT_EQ(typedOn.run(), 0) << "the click answers";
        EXPECT_TRUE(typedOn.upAfterTyping) << "no key typed on answered";
        FltkTest::settle();
        EXPECT_EQ(name->value(), nameTyped);
        EXPECT_EQ(comment->value(), commentTyped);
    }
}

// A key as X delivers it to a window: its symbol, its text and the
// modifier keys held.
struct Key
{
    int keysym;
    const char* text;
    int state;
};
const Key TAB{FL_Tab, "\t", 0};
const Key SHIFT_TAB{FL_Tab, "\t", FL_SHIFT};
const Key RETURN{FL_Enter, "\r", 0};
const Key SPACE{' ', " ", 0};
const Key ESCAPE{FL_Escape, "\x1b", 0};
const Key LETTER{'a', "a", 0};

// The keyboard answers a question as the mouse does: Tab and Shift-Tab take
// its buttons in turn along the row, starting at button 0 (the answer of
// Escape, which changes nothing), with their focus drawn; Return or Space
// presses the button taken; with none taken, Return is the Enter button's
// answer and Escape button 0's. Button 2 is the leftmost.
TEST_F(MessageWindow, TabTakesTheButtonsInTurnAndReturnOrSpacePressesTheOneTaken)
{
    const struct
    {
        const char* name;
        std::vector<Key> keys;
        int taken; // the button that has the keyboard before the last key, -1 none
        int answer;
    } cases[] = {
        {"Return", {RETURN}, -1, 1},
        {"Escape", {ESCAPE}, -1, 0},
        {"Tab, Return", {TAB, RETURN}, 0, 0},
        {"Tab twice, Return", {TAB, TAB, RETURN}, 2, 2},
        {"Tab three times, Return", {TAB, TAB, TAB, RETURN}, 1, 1},
        {"Tab four times, round the row", {TAB, TAB, TAB, TAB, RETURN}, 0, 0},
        {"Shift-Tab twice, Return", {SHIFT_TAB, SHIFT_TAB, RETURN}, 1, 1},
        {"Shift-Tab three times, Space", {SHIFT_TAB, SHIFT_TAB, SHIFT_TAB, SPACE}, 2, 2},
        {"Tab twice, Shift-Tab, Space", {TAB, TAB, SHIFT_TAB, SPACE}, 0, 0},
        {"Tab twice, Escape", {TAB, TAB, ESCAPE}, 2, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_MessageWindow message("Save the changes to the project?", "Cancel", "Save", "Don't save");
        message.placeOver(m_Owner.get());
        Fl_Window& window = message.window();
        FltkTest::showAndWait(window);
        Fl::focus(&window);
        for (std::size_t k = 0; k + 1 < c.keys.size(); ++k)
            FltkTest::pressKeyInWindow(window, c.keys[k].keysym, c.keys[k].text, c.keys[k].state);
        FltkTest::settle();
        Fl_Button* const taken = c.taken < 0 ? nullptr : message.button(c.taken);
        if (taken == nullptr)
            EXPECT_EQ(Fl::focus(), &window) << "no button taken";
        else
        {
            EXPECT_EQ(Fl::focus(), taken) << "button " << c.taken << " taken";
            EXPECT_TRUE(taken->visible_focus()) << "its focus drawn";
        }
        if (std::string(c.name) == "Tab twice, Return")
            TestSupport::writeScreenshot(window, "message-window-button-taken");
        const Key& last = c.keys.back();
        FltkTest::pressKeyInWindow(window, last.keysym, last.text, last.state);
        FltkTest::settle();
        EXPECT_FALSE(window.shown()) << "the key answered";
        EXPECT_EQ(message.answer(), c.answer);
        window.hide();
    }
}

// An alert's one button: Tab takes it, Space presses it.
TEST_F(MessageWindow, TabTakesAnAlertsButtonAndSpacePressesIt)
{
    C_MessageWindow message("The report could not be written.", "Ok", std::string(), std::string());
    message.placeOver(m_Owner.get());
    Fl_Window& window = message.window();
    FltkTest::showAndWait(window);
    Fl::focus(&window);
    FltkTest::pressKeyInWindow(window, SPACE.keysym, SPACE.text, 0);
    EXPECT_TRUE(window.shown()) << "a space with no button taken is typing";
    FltkTest::pressKeyInWindow(window, TAB.keysym, TAB.text, 0);
    FltkTest::pressKeyInWindow(window, SHIFT_TAB.keysym, SHIFT_TAB.text, SHIFT_TAB.state);
    EXPECT_EQ(Fl::focus(), message.button(0));
    FltkTest::pressKeyInWindow(window, SPACE.keysym, SPACE.text, 0);
    FltkTest::settle();
    EXPECT_FALSE(window.shown());
    EXPECT_EQ(message.answer(), 0);
}

// A message longer than its area scrolls with the keys: the arrows by a line
// of its text, Page Up and Page Down by what the area shows less a line,
// Home and End to its ends, never beyond them. The keys reach the window
// whichever of its buttons has the keyboard.
TEST_F(MessageWindow, TheArrowsPagesHomeAndEndScrollALongMessage)
{
    std::string notes = "bench.orventa: values outside their range were taken at their nearest limit.";
    for (int field = 2; field <= 301; ++field)
        notes += "\r\n\r\nChamp " + std::to_string(field) +
                 ", Orientation (\xB0): 485 lies outside -180 to 180 and is the same direction as 125.";
    C_MessageWindow message(notes, "Ok", std::string(), std::string());
    message.placeOver(m_Owner.get());
    Fl_Window& window = message.window();
    FltkTest::showAndWait(window);
    Fl::focus(&window);
    Fl_Scroll& area = message.messageArea();
    const Fl_Box& text = message.message();
    ASSERT_TRUE(area.scrollbar.visible()) << "the message scrolls";
    // The area shows its height less the horizontal scroll bar's, when it
    // has one; a line is the height of the text's font.
    const int shownH = area.h() - (area.hscrollbar.visible() ? area.hscrollbar.h() : 0);
    const int end = text.h() - shownH;
    fl_font(text.labelfont(), text.labelsize());
    const int line = fl_height();
    ASSERT_GT(end, 3 * shownH);
    const int page = shownH - line;
    const struct
    {
        const char* name;
        Key key;
        int y;
    } steps[] = {
        {"Down", {FL_Down, "", 0}, line},
        {"Down again", {FL_Down, "", 0}, 2 * line},
        {"Up", {FL_Up, "", 0}, line},
        {"Page Down", {FL_Page_Down, "", 0}, line + page},
        {"Page Down again", {FL_Page_Down, "", 0}, line + 2 * page},
        {"Page Up", {FL_Page_Up, "", 0}, line + page},
        {"End", {FL_End, "", 0}, end},
        {"Down at the end", {FL_Down, "", 0}, end},
        {"Page Down at the end", {FL_Page_Down, "", 0}, end},
        {"Page Up from the end", {FL_Page_Up, "", 0}, end - page},
        {"Home", {FL_Home, "", 0}, 0},
        {"Up at the top", {FL_Up, "", 0}, 0},
        {"Page Up at the top", {FL_Page_Up, "", 0}, 0},
    };
    for (const auto& step : steps)
    {
        FltkTest::pressKeyInWindow(window, step.key.keysym, step.key.text, step.key.state);
        FltkTest::settle();
        EXPECT_EQ(area.yposition(), step.y) << step.name;
        EXPECT_TRUE(window.shown()) << step.name;
    }
    // With the button taken, the keys still scroll.
    FltkTest::pressKeyInWindow(window, TAB.keysym, TAB.text, 0);
    ASSERT_EQ(Fl::focus(), message.button(0));
    FltkTest::pressKeyInWindow(window, FL_End, "", 0);
    FltkTest::settle();
    EXPECT_EQ(area.yposition(), end);
    TestSupport::writeScreenshot(window, "message-window-scrolled-by-keys");
    FltkTest::pressKeyInWindow(window, RETURN.keysym, RETURN.text, 0);
    EXPECT_FALSE(window.shown());
}

// Presses keys into the program's modal message window as soon as one is up.
struct KeysIntoTheNextMessage
{
    std::string keys;
    bool pressed = false;

    explicit KeysIntoTheNextMessage(std::string k) : keys(std::move(k))
    {
        Fl::add_timeout(0.0, &KeysIntoTheNextMessage::watch, this);
    }
    ~KeysIntoTheNextMessage() { Fl::remove_timeout(&KeysIntoTheNextMessage::watch, this); }
    static void watch(void* data)
    {
        KeysIntoTheNextMessage& k = *static_cast<KeysIntoTheNextMessage*>(data);
        Fl_Window* message = Fl::modal();
        if (message == nullptr || !message->shown())
        {
            Fl::repeat_timeout(0.01, &KeysIntoTheNextMessage::watch, data);
            return;
        }
        k.pressed = true;
        FltkTest::pressKeysInWindow(*message, k.keys);
    }
};

// A value refused when its field is left, told by the program's own message
// window: the designer, unaware of it, types on while it is up, then closes
// it with Return. The keyboard is back in the field, whose value kept was
// selected, and the keys typed meanwhile replace it there.
TEST_F(MessageWindow, AFieldRefusedIsToldByTheMessageWindowAndTheKeysTypedOnReachTheField)
{
    const TestSupport::RealUserDialogs realDialogs;
    m_Owner->begin();
    auto* field = new Widget<Fl_Value_Input>(150, 50, 100, 25, "Module soiling (%)");
    auto* next = new Widget<Fl_Value_Input>(150, 80, 100, 25, "Meteo uncertainty (%)");
    m_Owner->end();
    TypedRanges::give(*field, ValueRanges::PERCENT);
    TypedRanges::give(*next, ValueRanges::PERCENT);
    field->value(3);
    next->value(5);
    FltkTest::showAndWait(*m_Owner);
    Fl::focus(&field->input);

    KeysIntoTheNextMessage typedOn("7\r");
    FltkTest::pressKeysInWindow(*m_Owner, "\x01" "150\t");
    for (int i = 0; i < 100 && !typedOn.pressed; ++i)
        Fl::wait(0.01);
    FltkTest::settle();
    EXPECT_TRUE(typedOn.pressed) << "a message came";
    EXPECT_EQ(Fl::modal(), nullptr) << "Return closed it";
    EXPECT_EQ(Fl::focus(), &field->input) << "the keyboard back in the field";
    EXPECT_STREQ(field->input.value(), "7");
    EXPECT_DOUBLE_EQ(field->value(), 3.0) << "the value kept until the field is left";
    FltkTest::pressKeysInWindow(*m_Owner, "\t");
    FltkTest::settle();
    EXPECT_DOUBLE_EQ(field->value(), 7.0);
}
} // namespace
