// The text fields of the screens (Widget<Fl_Input>, Widget<Fl_Multiline_Input>)
// keep every character the program's texts hold (Windows-1252) and refuse,
// with a word, a text that holds any other: it is never turned into "?".
// Driven through the fields' own values and callbacks, and through keys
// typed in their window, as X delivers them.
#include "foundation/widgets/Widget.h"

#include "FltkTestSupport.h"

#include "foundation/C_CaracterSetConversions.h"
#include "support/PointerActions.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace FltkTest;

const char* const KRAKOW = "Krak\xF3w";                // Windows-1252
const char* const KRAKOW_UTF8 = "Krak\xC3\xB3w";       // as FLTK shows it
const char* const LODZ_SUN = "\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x8C\x9E"; // "Łódź 🌞", UTF-8

// A screen's handling of a text field: its callback reads the text, as
// every screen reads it (getValue).
struct Owner
{
    std::vector<std::string> read;
    template <class Field> void attach(Field* field)
    {
        field->callback(
            [](Fl_Widget* widget, void* self) {
                static_cast<Owner*>(self)->read.push_back(static_cast<Field*>(widget)->getValue());
            },
            this);
    }
};

class TextFieldCharacters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window.reset(new Fl_Window(0, 0, 320, 200));
        m_Name = new Widget<Fl_Input>(100, 10, 200, 25, "Project name");
        m_Comments = new Widget<Fl_Multiline_Input>(100, 45, 200, 80, "Comments");
        m_Button = new Widget<Fl_Button>(100, 140, 100, 25, "Save");
        m_Window->end();
        showAndWait(*m_Window);
        m_TellerBefore = I_ValueField::setTeller([this](const std::string& message) {
            m_Told.push_back(message);
        });
    }
    void TearDown() override
    {
        Fl::focus(nullptr);
        m_Window.reset();
        I_ValueField::setTeller(std::move(m_TellerBefore));
    }

    // The owners outlive the window, whose fields call them back to its end.
    Owner m_NameOwner;
    Owner m_CommentsOwner;
    std::unique_ptr<Fl_Window> m_Window;
    Widget<Fl_Input>* m_Name = nullptr;
    Widget<Fl_Multiline_Input>* m_Comments = nullptr;
    Widget<Fl_Button>* m_Button = nullptr;
    std::vector<std::string> m_Told;
    I_ValueField::Teller m_TellerBefore;
};

// A text set and its callback run, as a screen's test or a paste gives it:
// one that holds characters Windows-1252 lacks is refused whole, named
// character by character; the owner reads the value before, and the field
// shows it again. Any other text is kept, every character of it.
TEST_F(TextFieldCharacters, ATextHoldingCharactersWindows1252LacksIsRefusedAndNamed)
{
    const struct
    {
        const char* name;
        std::string typed;  // UTF-8
        std::string kept;   // Windows-1252; empty: refused
        std::string named;  // the characters told
    } cases[] = {
        {"Polish town and a sun", LODZ_SUN, "", "U+0141, U+017A, U+1F31E"},
        {"a letter typed twice is named once", "\xC5\x81\xC5\x81 \xC5\x82", "", "U+0141, U+0142"},
        {"Greek", "\xCE\xA9mega", "", "U+03A9"},
        // Control characters, which no XML file can hold, as letters lacking.
        {"a control character", "Toit\x01sud", "", "U+0001"},
        {"control characters among letters lacking", "\x1F" "a\x0B\xC5\x81\x0C", "", "U+001F, U+000B, U+0141, U+000C"},
        {"a tab and the delete character", "Sud\tEst\x7F", "Sud\tEst\x7F", ""},
        {"Windows-1252 letters and signs", "\xC5\x92uvre \xE2\x80\x94 5 \xE2\x82\xAC", "\x8Cuvre \x97 5 \x80", ""},
        {"French accents", "Cabane R\xC3\xA9union", "Cabane R\xE9union", ""},
    };
    Owner& owner = m_NameOwner;
    owner.attach(m_Name);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Name->setValue(KRAKOW);
        owner.read.clear();
        m_Told.clear();
        m_Name->value(c.typed.c_str());
        m_Name->do_callback();
        ASSERT_EQ(owner.read.size(), 1u);
        if (c.kept.empty())
        {
            EXPECT_EQ(owner.read[0], KRAKOW);
            EXPECT_EQ(std::string(m_Name->value()), KRAKOW_UTF8);
            ASSERT_EQ(m_Told.size(), 1u);
            EXPECT_EQ(m_Told[0], "Project name: the text typed is refused, the characters " + c.named +
                                     " cannot be kept (Windows-1252). The previous text is kept.");
            // Read again, the value before is all there is: nothing more to tell.
            EXPECT_EQ(m_Name->getValue(), KRAKOW);
            EXPECT_EQ(m_Told.size(), 1u);
        }
        else
        {
            EXPECT_EQ(owner.read[0], c.kept);
            EXPECT_EQ(m_Name->getValue(), c.kept);
            EXPECT_TRUE(m_Told.empty()) << m_Told.front();
        }
        EXPECT_EQ(owner.read[0].find('?'), std::string::npos) << owner.read[0];
    }

    // A comment of several lines keeps its line ends, and is refused the same way.
    m_Told.clear();
    m_Comments->setValue("Toit sud\r\n30\xB0");
    m_Comments->value("Toit sud\n30\xC2\xB0 \xE2\x98\x80");
    EXPECT_EQ(m_Comments->getValue(), "Toit sud\r\n30\xB0");
    EXPECT_EQ(std::string(m_Comments->value()), "Toit sud\n30\xC2\xB0");
    ASSERT_EQ(m_Told.size(), 1u);
    EXPECT_NE(m_Told[0].find("Comments: "), std::string::npos) << m_Told[0];
    EXPECT_NE(m_Told[0].find(" U+2600 "), std::string::npos) << m_Told[0];
}

// A text pasted that holds a control character (copied from a terminal or a
// document) is refused before it reaches the field, as a letter Windows-1252
// lacks is, and named; a paste of a tab and line ends is kept in a comment
// of several lines. The keys whose text is a control character (Ctrl+A,
// BackSpace, Return) are keys, not text: they work as ever.
TEST_F(TextFieldCharacters, APasteHoldingAControlCharacterIsRefusedAndControlKeysStillWork)
{
    Owner& owner = m_CommentsOwner;
    owner.attach(m_Comments);
    m_Comments->when(FL_WHEN_CHANGED);
    m_Comments->setValue("Toit sud");
    Fl::focus(m_Comments);
    m_Comments->position(m_Comments->size());

    TestSupport::copyText(" \x01\x02orient\xC3\xA9", false);
    pressKeysInWindow(*m_Window, "\x16");
    settle();
    EXPECT_EQ(std::string(m_Comments->value()), "Toit sud");
    EXPECT_EQ(m_Comments->getValue(), "Toit sud");
    ASSERT_EQ(m_Told.size(), 1u);
    EXPECT_EQ(m_Told[0], "Comments: the text typed is refused, the characters U+0001, U+0002 cannot be kept "
                         "(Windows-1252). The previous text is kept.");
    EXPECT_EQ(m_Comments->position(), 8);
    EXPECT_TRUE(owner.read.empty());

    TestSupport::copyText("\test\n30\xC2\xB0", false);
    pressKeysInWindow(*m_Window, "\x16");
    EXPECT_EQ(m_Comments->getValue(), "Toit sud\test\r\n30\xB0");
    EXPECT_EQ(m_Told.size(), 1u);

    // Ctrl+A selects the whole text, BackSpace clears it, Return begins a
    // line, each with the text X gives it.
    pressKeysInWindow(*m_Window, "\x01");
    pressKeyInWindow(*m_Window, FL_BackSpace, "\b");
    pressKeysInWindow(*m_Window, "a\rb");
    EXPECT_EQ(m_Comments->getValue(), "a\r\nb");
    EXPECT_EQ(m_Told.size(), 1u) << m_Told.back();
    ASSERT_FALSE(owner.read.empty());
    for (const std::string& read : owner.read)
        EXPECT_EQ(read.find('\x01'), std::string::npos);
}

// Typed key by key in a field whose owner hears every key: a key that
// Windows-1252 lacks is refused, the caret stays where it was typed, and
// the keys after it go on where the designer types them.
TEST_F(TextFieldCharacters, AKeyTypedThatWindows1252LacksIsRefusedWhereItWasTyped)
{
    Owner& owner = m_NameOwner;
    owner.attach(m_Name);
    m_Name->when(FL_WHEN_CHANGED);
    m_Name->setValue("");
    Fl::focus(m_Name);
    pressKeysInWindow(*m_Window, "Krak");
    pressKeyInWindow(*m_Window, 0, "\xC3\xB3"); // "ó", which Windows-1252 holds
    pressKeyInWindow(*m_Window, 0, "\xC5\x82"); // "ł", which it lacks
    EXPECT_EQ(std::string(m_Name->value()), "Krak\xC3\xB3");
    ASSERT_EQ(m_Told.size(), 1u);
    EXPECT_NE(m_Told[0].find(" U+0142 "), std::string::npos) << m_Told[0];
    EXPECT_EQ(m_Name->position(), 6);
    EXPECT_EQ(Fl::focus(), m_Name);
    pressKeysInWindow(*m_Window, "w");
    EXPECT_EQ(m_Name->getValue(), KRAKOW);

    // At the start of the text, the emoji pasted there is refused there.
    pressKeysInWindow(*m_Window, "<");
    pressKeyInWindow(*m_Window, 0, "\xF0\x9F\x8C\x9E");
    EXPECT_EQ(std::string(m_Name->value()), KRAKOW_UTF8);
    EXPECT_EQ(m_Name->position(), 0);
    EXPECT_EQ(m_Told.size(), 2u);
    for (const std::string& read : owner.read)
        EXPECT_EQ(read.find('?'), std::string::npos) << read;
    EXPECT_EQ(owner.read.back(), KRAKOW);
}

// A field that tells its owner once left: the text is judged as the
// keyboard goes to a command button, told once that click is done, and the
// keyboard then comes back to the field; a dialog that comes first (the
// command's chooser) has it told before.
TEST_F(TextFieldCharacters, ARefusalFoundAsTheFieldIsLeftIsToldOnceTheClickIsDone)
{
    Owner& owner = m_CommentsOwner;
    owner.attach(m_Comments);
    m_Comments->setValue("Toit sud");
    Fl::focus(m_Comments);
    m_Comments->value("Toit \xC5\x82");
    m_Comments->set_changed();
    Fl::focus(m_Button); // the click takes the keyboard
    ASSERT_EQ(owner.read.size(), 1u);
    EXPECT_EQ(owner.read[0], "Toit sud");
    EXPECT_EQ(std::string(m_Comments->value()), "Toit sud");
    EXPECT_TRUE(m_Told.empty()) << "told within the click";
    settle();
    ASSERT_EQ(m_Told.size(), 1u);
    EXPECT_EQ(Fl::focus(), m_Comments);

    // Left again with such a text, then a dialog before the end of the event.
    m_Comments->value("Toit \xE2\x98\x80");
    m_Comments->set_changed();
    Fl::focus(m_Button);
    EXPECT_EQ(m_Told.size(), 1u);
    I_ValueField::judgeBeforeBlocking();
    EXPECT_EQ(m_Told.size(), 2u);
    settle();
    EXPECT_EQ(m_Told.size(), 2u) << "told once";

    // Still focused, the text typed is judged before a dialog, as a number is.
    Fl::focus(m_Name);
    m_Name->setValue(KRAKOW);
    m_Name->value(LODZ_SUN);
    I_ValueField::judgeBeforeBlocking();
    EXPECT_EQ(m_Told.size(), 3u);
    EXPECT_EQ(std::string(m_Name->value()), KRAKOW_UTF8);
}
} // namespace

namespace
{
// A key refused leaves the field as it was: its text, its caret and its
// selection. Tab into a field selects its text whole, so that the key typed
// next replaces it; a letter refused there keeps it selected, and what is
// typed after it goes where it would have gone. So for a field that judges
// every key and for one that judges its text as it is left.
TEST_F(TextFieldCharacters, ARefusedKeyLeavesTheTextTheCaretAndTheSelectionAsTheyWere)
{
    const std::string L_STROKE = "\xC5\x81"; // "Ł"
    const std::string O_ACUTE = "\xC3\xB3";  // "ó", which Windows-1252 holds
    const std::string Z_ACUTE = "\xC5\xBA";  // "ź"
    const struct
    {
        const char* name;
        std::string before;             // Windows-1252
        bool tabbedIn;                  // else the caret after its third letter
        std::vector<std::string> keys;  // UTF-8, one key each
        std::string after;              // Windows-1252
        std::size_t told;
    } cases[] = {
        {"a letter refused over the whole name, then x", "Maison", true, {L_STROKE, "x"}, "x", 1},
        {"a town typed over a new object's name", "New object", true, {L_STROKE, O_ACUTE, "d", Z_ACUTE}, "\xF3" "d", 2},
        {"a letter refused within the name", "Maison", false, {L_STROKE, "x"}, "Maixson", 1},
    };
    // The screen reads the text as its field tells it (getValue).
    m_NameOwner.attach(m_Name);
    for (const Fl_When when : {FL_WHEN_CHANGED, FL_WHEN_RELEASE})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (when == FL_WHEN_CHANGED ? ", judged key by key" : ", judged when left"));
            m_Name->when(when);
            m_Name->setValue(c.before);
            m_Told.clear();
            if (c.tabbedIn)
            {
                Fl::focus(m_Button);
                pressKeysInWindow(*m_Window, "\t");
                ASSERT_EQ(Fl::focus(), m_Name);
            }
            else
            {
                Fl::focus(m_Name);
                pressKeysInWindow(*m_Window, "<\x06\x06\x06");
            }
            const int position = m_Name->position();
            const int mark = m_Name->mark();
            if (c.tabbedIn)
            {
                ASSERT_EQ(position, m_Name->size()) << "Tab selects the name whole";
                ASSERT_EQ(mark, 0);
            }

            // The first key refused: nothing of the field changes.
            pressKeyInWindow(*m_Window, 0, c.keys.front());
            EXPECT_EQ(std::string(m_Name->value()), C_CaracterSetConversions::Latin1ToLocal(c.before));
            EXPECT_EQ(m_Name->position(), position);
            EXPECT_EQ(m_Name->mark(), mark);
            EXPECT_EQ(Fl::focus(), m_Name);
            ASSERT_EQ(m_Told.size(), 1u);
            EXPECT_NE(m_Told[0].find(C_CaracterSetConversions::unicodeNotation(0x0141)), std::string::npos)
                << m_Told[0];

            for (std::size_t k = 1; k < c.keys.size(); ++k)
                pressKeyInWindow(*m_Window, c.keys[k].size() == 1 ? c.keys[k][0] : 0, c.keys[k]);
            EXPECT_EQ(std::string(m_Name->value()), C_CaracterSetConversions::Latin1ToLocal(c.after));
            EXPECT_EQ(m_Name->getValue(), c.after);
            EXPECT_EQ(m_Told.size(), c.told);
        }
}
} // namespace
