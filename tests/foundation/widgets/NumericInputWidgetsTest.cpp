// The numeric fields of the coordinates input, driven by keys through the
// window as X delivers them: value fields like every other, judged when left
// or at Return, never while the designer types, and shown in their fixed
// display format.
#include "foundation/widgets/C_FloatInputWidget.h"
#include "foundation/widgets/C_UnsignedIntInputWidget.h"

#include "FltkTestSupport.h"

#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace FltkTest;

// A rule refusing numbers above high, with a text naming the number.
C_FormattedValueInput::Rule atMost(double high)
{
    return [high](double v) { return v <= high ? std::string() : "refused " + std::to_string(static_cast<long>(v)); };
}

class NumericFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_TellerBefore = I_ValueField::setTeller([this](const std::string& message) { m_Told.push_back(message); });
        m_Window.reset(new Fl_Window(0, 0, 400, 200));
        m_Group = new Fl_Group(20, 30, 300, 100);
    }
    void TearDown() override
    {
        m_Window.reset();
        I_ValueField::setTeller(std::move(m_TellerBefore));
    }

    void close()
    {
        m_Group->end();
        m_Window->end();
    }

    C_FloatInputWidget* altitude()
    {
        auto* w = new C_FloatInputWidget(60, 10, 80, 25, "Altitude", 10000, 6, 6, "%|1$.1f|", 4);
        close();
        w->setRule(atMost(10000.0), true);
        w->setValue(12.34);
        m_Counter.attach(w);
        return w;
    }
    C_UnsignedIntInputWidget* minutes()
    {
        auto* w = new C_UnsignedIntInputWidget(60, 10, 25, 25, nullptr, 59, 2, "%|1$02d|");
        close();
        w->setRule(atMost(59.0));
        w->setValue(30);
        m_Counter.attach(w);
        return w;
    }

    // Selects the whole text of the field's input, then presses keys through the window.
    void typeOver(Fl_Group* w, const std::string& keys)
    {
        Fl_Input_* input = innerInput(w);
        Fl::focus(input);
        input->position(0, input->size());
        pressKeysInWindow(*m_Window, keys);
    }
    void leave()
    {
        Fl::focus(nullptr);
        settle();
    }

    std::unique_ptr<Fl_Window> m_Window;
    Fl_Group* m_Group = nullptr;
    CallbackCounter m_Counter;
    std::vector<std::string> m_Told;
    // The teller installed before the test, put back after it.
    I_ValueField::Teller m_TellerBefore;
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

// The display formats of the coordinates input: a number as it is written,
// with its decimals, and more where the value holds more (never a figure
// rounded to the format); minutes and seconds of arc with two digits before
// the point, as an angle writes them.
TEST_F(NumericFields, ValuesShowInTheirDisplayFormat)
{
    struct Case
    {
        const char* format;
        double value;
        const char* shown;
    };
    const Case decimals[] = {{"%|1$.1f|", 12.34, "12.34"},        {"%|1$.1f|", 1120.0, "1120.0"},
                             {"%|1$.1f|", -5.0, "-5.0"},          {"%|1$.8f|", 45.5, "45.50000000"},
                             {"%|1$.8f|", 2.35, "2.35000000"},    {"%|1$07.4f|", 7.25, "07.2500"}};
    for (const Case& c : decimals)
    {
        C_FloatInputWidget w(0, 0, 100, 25, nullptr, 10000, 6, 6, c.format, 4);
        w.setValue(c.value);
        EXPECT_EQ(c.shown, text(&w)) << c.format;
        EXPECT_DOUBLE_EQ(c.value, w.getValue()) << c.format;
    }
    const Case wholes[] = {{"%|1$02d|", 7, "07"}, {"%|1$d|", 1, "1"}, {"%|1$d|", 489178, "489178"}};
    for (const Case& c : wholes)
    {
        C_UnsignedIntInputWidget w(0, 0, 100, 25, nullptr, 2000000, 6, c.format);
        w.setValue(static_cast<unsigned int>(c.value));
        EXPECT_EQ(c.shown, text(&w)) << c.format;
    }
    close();
}

// Typed over its value, the field holds its value until it is left; then a
// number its rule keeps becomes the value (the owner hears of it once), a
// refused one is told once and the value is kept, a text that is no number
// (an exponent, a letter, a lone sign: every key stays as typed) is refused
// and told the same way, and an empty text shows the value again.
TEST_F(NumericFields, TypedTextIsJudgedWhenTheFieldIsLeft)
{
    C_FloatInputWidget* w = altitude();
    struct Case
    {
        const char* keys;
        const char* typed;
        const char* left;
        double value;
        int calls;
        const char* told;
    };
    const Case cases[] = {
        {"850", "850", "850.0", 850.0, 1, nullptr},
        {"20000", "20000", "12.34", 12.34, 0, "refused 20000"},
        {"-5", "-5", "-5.0", -5.0, 1, nullptr},
        {"7.25\b", "7.2", "7.2", 7.2, 1, nullptr},
        {"\b", "", "12.34", 12.34, 0, nullptr},
        {"1e3x", "1e3x", "12.34", 12.34, 0, ": 1e3x is refused, it is not a number."},
        {"-", "-", "12.34", 12.34, 0, ": - is refused, it is not a number."},
        {"+850", "+850", "850.0", 850.0, 1, nullptr},
    };
    for (const Case& c : cases)
    {
        w->setValue(12.34);
        m_Counter.calls = 0;
        m_Told.clear();
        typeOver(w, c.keys);
        EXPECT_EQ(c.typed, text(w)) << c.keys;
        EXPECT_DOUBLE_EQ(12.34, w->getValue()) << c.keys;
        EXPECT_EQ(0, m_Counter.calls) << c.keys;
        leave();
        EXPECT_EQ(c.left, text(w)) << c.keys;
        EXPECT_DOUBLE_EQ(c.value, w->getValue()) << c.keys;
        EXPECT_EQ(c.calls, m_Counter.calls) << c.keys;
        EXPECT_EQ(m_Told, c.told != nullptr ? std::vector<std::string>{c.told} : std::vector<std::string>{})
            << c.keys;
    }
}

// Return judges the text as leaving the field does; every key reaches a whole
// field as typed, judged with the rest of the text.
TEST_F(NumericFields, ReturnJudgesAWholeFieldAsLeavingItDoes)
{
    C_UnsignedIntInputWidget* w = minutes();
    typeOver(w, "45\r");
    EXPECT_EQ(45u, w->getValue());
    EXPECT_EQ("45", text(w));
    EXPECT_EQ(1, m_Counter.calls);

    typeOver(w, "-1.5x");
    EXPECT_EQ("-1.5x", text(w)) << "every key stays as typed";
    typeOver(w, "75\r");
    settle();
    EXPECT_EQ(45u, w->getValue());
    EXPECT_EQ("45", text(w));
    EXPECT_EQ(std::vector<std::string>{"refused 75"}, m_Told);
    EXPECT_EQ(1, m_Counter.calls);

    w->setEmpty();
    EXPECT_TRUE(w->isEmpty());
    EXPECT_EQ("", text(w));
    EXPECT_EQ(0u, w->getValue());
    leave();
    EXPECT_EQ("", text(w));
}
} // namespace
