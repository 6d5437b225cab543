// The numeric fields, driven by keystrokes through FLTK's own input handling.
#include "foundation/widgets/C_FloatInputWidget.h"
#include "foundation/widgets/C_UnsignedIntInputWidget.h"

#include "FltkTestSupport.h"

#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using namespace FltkTest;

class NumericFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window.reset(new Fl_Window(0, 0, 400, 200));
        m_Group = new Fl_Group(20, 30, 300, 100);
    }
    void TearDown() override { m_Window.reset(); }

    void close()
    {
        m_Group->end();
        m_Window->end();
    }

    C_FloatInputWidget* altitude()
    {
        auto* w = new C_FloatInputWidget(60, 10, 80, 25, "Altitude", 10000, 6, 6, "%|1$05.1f|", 4);
        close();
        w->setValue(12.34);
        m_Counter.attach(w);
        return w;
    }
    C_FloatInputWidget* latitudeDegrees()
    {
        auto* w = new C_FloatInputWidget(60, 10, 100, 25, nullptr, 90, 11, 2, "%|1$011.8f|", 2);
        close();
        w->setValue(45.0);
        m_Counter.attach(w);
        return w;
    }
    C_UnsignedIntInputWidget* minutes()
    {
        auto* w = new C_UnsignedIntInputWidget(60, 10, 25, 25, nullptr, 59, 2, "%|1$02d|");
        close();
        m_Counter.attach(w);
        return w;
    }

    std::unique_ptr<Fl_Window> m_Window;
    Fl_Group* m_Group = nullptr;
    CallbackCounter m_Counter;
};

std::string text(Fl_Group* w)
{
    return innerInput(w)->value();
}

TEST_F(NumericFields, PlacedRelativeToTheGroupBeingBuiltWithTheLabelOnTheLeft)
{
    C_FloatInputWidget* w = altitude();
    EXPECT_EQ(80, w->x());
    EXPECT_EQ(40, w->y());
    EXPECT_EQ(FL_ALIGN_LEFT, w->align());
    EXPECT_EQ(1, w->children());
    Fl_Widget* input = w->child(0);
    EXPECT_EQ(w->x(), input->x());
    EXPECT_EQ(w->y(), input->y());
    EXPECT_EQ(w->w(), input->w());
    EXPECT_EQ(w->h(), input->h());
    EXPECT_EQ(m_Group, w->parent());

    // Directly in a window, the position is the window-relative one.
    Fl_Window window(300, 200, 200, 100);
    C_UnsignedIntInputWidget direct(10, 20, 30, 25, nullptr, 59, 2, "%|1$02d|");
    window.end();
    EXPECT_EQ(10, direct.x());
    EXPECT_EQ(20, direct.y());
    window.remove(direct);
}

TEST_F(NumericFields, FloatFieldFormatsAndKeepsItsDecimals)
{
    C_FloatInputWidget* w = altitude();
    EXPECT_EQ("012.3", text(w));
    EXPECT_DOUBLE_EQ(12.3, w->getValue());

    Fl_Input_* input = innerInput(w);
    input->position(5, 5);
    type(input, "7"); // a second decimal is dropped: nothing changed
    EXPECT_EQ("012.3", text(w));
    EXPECT_EQ(0, m_Counter.calls);

    input->position(0, 0);
    type(input, "9"); // 9012.3 is accepted
    EXPECT_EQ("9012.3", text(w));
    input->position(0, 0);
    type(input, "9"); // 99012.3 is above 10000 and refused
    EXPECT_EQ("9012.3", text(w));
    EXPECT_DOUBLE_EQ(9012.3, w->getValue());
    EXPECT_EQ(1, m_Counter.calls); // the owner hears of the accepted change only
}

struct RejectedEdit
{
    const char* name;
    int position;
    int mark;
    int key;
    const char* typed;
};

TEST_F(NumericFields, FloatFieldUndoesEveryInvalidEdit)
{
    C_FloatInputWidget* w = altitude();
    Fl_Input_* input = innerInput(w);
    const RejectedEdit edits[] = {
        {"delete the point", 4, 4, FL_BackSpace, ""},
        {"minus", 0, 0, '-', "-"},
        {"plus", 0, 0, '+', "+"},
        {"exponent e", 5, 5, 'e', "e"},
        {"exponent E", 5, 5, 'E', "E"},
        {"empty the field", 0, 5, FL_BackSpace, ""},
        {"second point", 1, 1, '.', "."},
        {"hexadecimal", 1, 1, 'x', "x"},
        {"seven integer digits", 0, 0, '1', "1"},
    };
    for (const auto& e : edits)
    {
        w->setValue(12.34);
        if (std::string(e.name) == "seven integer digits")
        {
            input->position(0, input->size());
            type(input, "009999.0"); // six integer digits, the most allowed
            input->position(0, 0);
            type(input, "1");
            EXPECT_EQ("009999.0", text(w)) << e.name;
            continue;
        }
        input->position(e.position, e.mark);
        const int before = m_Counter.calls;
        pressKey(input, e.key, e.typed);
        EXPECT_EQ("012.3", text(w)) << e.name;
        EXPECT_LE(before, m_Counter.calls) << e.name;
    }
}

TEST_F(NumericFields, FloatFieldTypedPointBecomesZeroPoint)
{
    C_FloatInputWidget* w = altitude();
    Fl_Input_* input = innerInput(w);
    input->position(0, 5); // the whole text selected
    type(input, ".");
    EXPECT_EQ("0.", text(w));
    EXPECT_EQ(2, input->position());
    EXPECT_EQ(2, input->mark());
    EXPECT_DOUBLE_EQ(0.0, w->getValue());
}

TEST_F(NumericFields, LatitudeFieldBehavesAsAnOverwriteField)
{
    C_FloatInputWidget* w = latitudeDegrees();
    Fl_Input_* input = innerInput(w);
    EXPECT_EQ("45.00000000", text(w));

    input->position(0, 0);
    type(input, "3"); // three integer digits: undone, first character selected
    EXPECT_EQ("45.00000000", text(w));
    EXPECT_EQ(0, input->position());
    EXPECT_EQ(1, input->mark());

    type(input, "3"); // replaces the selected 4
    EXPECT_EQ("35.00000000", text(w));
    EXPECT_EQ(1, input->position());

    input->position(1, 2);
    type(input, "7"); // the cursor stops before the point at index 2: it jumps past it
    EXPECT_EQ("37.00000000", text(w));
    EXPECT_EQ(3, input->position());
    EXPECT_EQ(3, input->mark());

    input->position(3, 3);
    type(input, "5"); // an extra decimal pushes the last one out
    EXPECT_EQ("37.50000000", text(w));
    EXPECT_DOUBLE_EQ(37.5, w->getValue());

    input->position(0, 1);
    type(input, "9"); // 97.5 is above 90: refused; the 3 stays selected
    EXPECT_EQ("37.50000000", text(w));
    EXPECT_EQ(0, input->position());
    EXPECT_EQ(1, input->mark());

    input->position(2, 2);
    type(input, "1"); // refused before the point: the point itself is not selected
    EXPECT_EQ("37.50000000", text(w));
    EXPECT_EQ(2, input->position());
    EXPECT_EQ(2, input->mark());
    EXPECT_EQ(3, m_Counter.calls); // one per accepted keystroke
}

struct TypedOver
{
    const char* name;
    bool latitude; // the latitude's decimal degrees, else the altitude
    int from;      // selection before typing; -1 for the whole text
    int to;
    const char* keys; // '\b' a backspace, '\x01' Ctrl+A, '<' the cursor to the start
    const char* typed;
    const char* left; // once the focus has left the field
    double value;
};

// A designer selects a value and types a new one, or corrects what was typed:
// the field keeps the text as typed, reads its value at every keystroke and
// formats it only once the focus leaves.
TEST_F(NumericFields, FloatFieldKeepsANewValueTypedOverItsText)
{
    const TypedOver cases[] = {
        {"altitude typed whole", false, -1, 0, "850", "850", "850.0", 850.0},
        {"altitude one digit", false, -1, 0, "5", "5", "005.0", 5.0},
        {"altitude backspaced from its end", false, 6, 6, "\b\b\b", "112", "112.0", 112.0},
        {"altitude from its point", false, -1, 0, ".5", "0.5", "000.5", 0.5},
        {"altitude above its maximum", false, -1, 0, "12345", "1234", "1234.0", 1234.0},
        {"altitude minus", false, -1, 0, "-", "1120.0", "1120.0", 1120.0},
        {"altitude digit put before a typed number", false, -1, 0, "85<1", "185", "185.0", 185.0},
        {"latitude typed whole", true, -1, 0, "43.5", "43.5", "43.50000000", 43.5},
        {"latitude after Ctrl+A", true, 0, 0, "\x01" "7", "7", "07.00000000", 7.0},
        {"latitude third integer digit", true, -1, 0, "431", "43", "43.00000000", 43.0},
        {"latitude typed, corrected", true, -1, 0, "43\b7", "47", "47.00000000", 47.0},
        {"latitude digits typed over its degrees", true, 0, 2, "12", "12.00000000", "12.00000000", 12.0},
    };
    C_FloatInputWidget* alt = new C_FloatInputWidget(0, 0, 80, 25, nullptr, 10000, 6, 6, "%|1$05.1f|", 4);
    C_FloatInputWidget* lat = new C_FloatInputWidget(0, 30, 100, 25, nullptr, 90, 11, 2, "%|1$011.8f|", 2);
    close();
    for (const TypedOver& c : cases)
    {
        C_FloatInputWidget* w = c.latitude ? lat : alt;
        Fl::focus(nullptr);
        w->setValue(c.latitude ? 45.0 : 1120.0);
        Fl_Input_* input = innerInput(w);
        Fl::focus(input);
        if (c.from < 0)
            input->position(0, input->size());
        else
            input->position(c.from, c.to);
        for (char k : std::string(c.keys))
        {
            if (k == '\b')
                backspace(input);
            else if (k == '\x01')
                selectAll(input);
            else if (k == '<')
                input->position(0, 0);
            else
                type(input, std::string(1, k));
        }
        EXPECT_EQ(c.typed, text(w)) << c.name;
        EXPECT_DOUBLE_EQ(c.value, w->getValue()) << c.name;
        Fl::focus(nullptr);
        EXPECT_EQ(c.left, text(w)) << c.name;
        EXPECT_DOUBLE_EQ(c.value, w->getValue()) << c.name;
    }
}

TEST_F(NumericFields, FocusLossRewritesTheTextInTheDisplayFormat)
{
    C_FloatInputWidget* w = altitude();
    Fl_Input_* input = innerInput(w);
    input->position(0, 3);
    type(input, "7");
    EXPECT_EQ("7.3", text(w));
    w->handle(FL_UNFOCUS);
    EXPECT_EQ("007.3", text(w));
}

// The fields of the latitude and longitude inputs, of a UTM easting and of the altitude.
enum class Kind
{
    LATITUDE_DEGREES,
    LONGITUDE_DEGREES,
    MINUTES,
    EASTING,
    LATITUDE_DECIMAL,
    SECONDS,
    ALTITUDE
};

struct KeySequence
{
    const char* name;
    Kind kind;
    double start;     // set before the keys
    const char* keys; // pressKeysInWindow's keys
    const char* shown;
    int caret;
    int mark;
    int calls; // callbacks the owner hears
    double value;
};

// Keys pressed through the window, the refused ones among them: a refused key
// leaves the last accepted text with the caret (and the selection) where they
// were, however many keys are refused in a row, and the owner hears only of
// accepted changes. A field with no selection after a refused key in a decimal
// field has its next character selected, as an overwrite field.
TEST_F(NumericFields, RefusedKeysLeaveTheLastAcceptedTextAndAreNotToldToTheOwner)
{
    const KeySequence cases[] = {
        {"degrees 44, then 4 and 5", Kind::LATITUDE_DEGREES, 45, "\x01" "44" "45", "44", 2, 2, 2, 44},
        {"degrees 44, a refused key, then a backspace", Kind::LATITUDE_DEGREES, 45, "\x01" "44" "4\b", "4", 1, 1,
         3, 4},
        {"longitude degrees 170, End, 9 and 9", Kind::LONGITUDE_DEGREES, 170, ">99", "170", 3, 3, 0, 170},
        {"minutes 30, End, 7 and 7", Kind::MINUTES, 30, ">77", "30", 2, 2, 0, 30},
        {"minutes 30, Home, 7, 7 and 7", Kind::MINUTES, 30, "<777", "30", 0, 0, 0, 30},
        {"easting 999999, End, 9 and 9", Kind::EASTING, 999999, ">99", "999999", 6, 6, 0, 999999},
        {"decimal 25.5, Home, 9 and 9", Kind::LATITUDE_DECIMAL, 45, "\x01" "25.5" "<99", "25.5", 0, 1, 4, 25.5},
        {"decimal 44, Home, 9, 9 and 9", Kind::LATITUDE_DECIMAL, 45, "\x01" "44" "<999", "44", 0, 1, 2, 44},
        {"decimal 44, End, 1 and 2", Kind::LATITUDE_DECIMAL, 45, "\x01" "44" ">12", "44", 2, 2, 2, 44},
        {"decimal: a refused minus keeps the selection", Kind::LATITUDE_DECIMAL, 45, "\x01-7", "7", 1, 1, 1, 7},
        {"seconds 59, Home, 9 and 9", Kind::SECONDS, 59, "<99", "59.0000", 0, 1, 0, 59},
        {"altitude 9999, then 9 and 9", Kind::ALTITUDE, 0, "\x01" "9999" "99", "9999", 4, 4, 4, 9999},
        {"altitude 12.3, End, e and E", Kind::ALTITUDE, 12.3, ">eE", "012.3", 5, 5, 0, 12.3},
    };
    auto* latDegrees = new C_UnsignedIntInputWidget(0, 0, 25, 25, nullptr, 90, 2, "%|1$02d|");
    auto* lonDegrees = new C_UnsignedIntInputWidget(0, 30, 35, 25, nullptr, 180, 3, "%|1$03d|");
    auto* minutes = new C_UnsignedIntInputWidget(50, 0, 25, 25, nullptr, 59, 2, "%|1$02d|");
    auto* easting = new C_UnsignedIntInputWidget(210, 30, 80, 25, nullptr, 2000000, 6, "%|1$06d|");
    auto* decimal = new C_FloatInputWidget(100, 0, 100, 25, nullptr, 90, 11, 2, "%|1$011.8f|", 2);
    auto* seconds = new C_FloatInputWidget(100, 30, 60, 25, nullptr, 59.9999, 7, 2, "%|1$07.4f|", 2);
    auto* altitude = new C_FloatInputWidget(210, 0, 80, 25, nullptr, 10000, 6, 6, "%|1$05.1f|", 4);
    close();
    for (const KeySequence& c : cases)
    {
        SCOPED_TRACE(c.name);
        Fl::focus(nullptr);
        Fl_Group* field = nullptr;
        std::function<double()> value;
        switch (c.kind)
        {
        case Kind::LATITUDE_DEGREES:
        case Kind::LONGITUDE_DEGREES:
        case Kind::MINUTES:
        case Kind::EASTING:
        {
            C_UnsignedIntInputWidget* w = c.kind == Kind::MINUTES            ? minutes
                                          : c.kind == Kind::EASTING          ? easting
                                          : c.kind == Kind::LATITUDE_DEGREES ? latDegrees
                                                                             : lonDegrees;
            w->setValue(static_cast<unsigned int>(c.start));
            value = [w] { return static_cast<double>(w->getValue()); };
            field = w;
            break;
        }
        default:
        {
            C_FloatInputWidget* w = c.kind == Kind::SECONDS ? seconds : c.kind == Kind::ALTITUDE ? altitude : decimal;
            w->setValue(c.start);
            value = [w] { return w->getValue(); };
            field = w;
            break;
        }
        }
        CallbackCounter owner;
        owner.attach(field);
        Fl_Input_* input = innerInput(field);
        Fl::focus(input);
        pressKeysInWindow(*m_Window, c.keys);
        EXPECT_EQ(c.shown, text(field));
        EXPECT_EQ(c.caret, input->position());
        EXPECT_EQ(c.mark, input->mark());
        EXPECT_EQ(c.calls, owner.calls);
        EXPECT_DOUBLE_EQ(c.value, value());
    }
}

struct UnsignedCase
{
    const char* name;
    const char* start;
    int position;
    const char* typed;
    const char* expected;
    bool told; // whether the owner hears of the key
};

TEST_F(NumericFields, UnsignedFieldAcceptsOnlyWholeNumbersUpToItsMaximum)
{
    C_UnsignedIntInputWidget* w = minutes();
    Fl_Input_* input = innerInput(w);
    const UnsignedCase cases[] = {
        {"digit after", "5", 1, "7", "57", true},
        {"above the maximum", "5", 0, "9", "5", false},
        {"third digit is cut", "12", 2, "3", "12", false},
        {"minus", "5", 0, "-", "5", false},
        {"plus", "5", 0, "+", "5", false},
        {"hexadecimal", "0", 1, "x", "0", false},
        {"leading zero", "5", 0, "0", "05", true},
    };
    for (const auto& c : cases)
    {
        // The start typed over the whole text, as the user does.
        input->position(0, input->size());
        type(input, c.start);
        ASSERT_EQ(c.start, text(w)) << c.name;
        const int before = m_Counter.calls;
        input->position(c.position, c.position);
        type(input, c.typed);
        EXPECT_EQ(c.expected, text(w)) << c.name;
        EXPECT_EQ(c.told ? before + 1 : before, m_Counter.calls) << c.name;
    }
}

TEST_F(NumericFields, UnsignedFieldEmptiedReadsZeroAndShowsZerosAfterFocusLoss)
{
    C_UnsignedIntInputWidget* w = minutes();
    w->setValue(7);
    EXPECT_EQ("07", text(w));
    Fl_Input_* input = innerInput(w);
    input->position(0, 2);
    backspace(input);
    EXPECT_EQ("", text(w));
    EXPECT_EQ(0u, w->getValue());
    EXPECT_EQ(1, m_Counter.calls);
    w->handle(FL_UNFOCUS);
    EXPECT_EQ("00", text(w));
}

TEST_F(NumericFields, UnsignedFieldCutsASeventhDigit)
{
    auto* w = new C_UnsignedIntInputWidget(0, 0, 80, 25, nullptr, 2000000, 6, "%|1$06d|");
    close();
    w->setValue(123456);
    Fl_Input_* input = innerInput(w);
    input->position(6, 6);
    type(input, "7");
    EXPECT_EQ("123456", text(w));
    EXPECT_EQ(123456u, w->getValue());
    w->setValue(42);
    EXPECT_EQ("000042", text(w));
}
} // namespace
