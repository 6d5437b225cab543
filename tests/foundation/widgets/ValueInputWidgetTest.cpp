// The value inputs of the screens (Widget<Fl_Value_Input>), typed in through
// the window as X delivers keys, pasted into and dropped on, with owners that
// keep or refuse each value as the screens do: a refused value is shown again
// as the owner holds it.
#include "foundation/widgets/Widget.h"

#include "FltkTestSupport.h"
#include "support/PointerActions.h"

#include <FL/Fl_Value_Input.H>
#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace FltkTest;

// A screen's handling of one value input: a value it accepts is held, any
// other is refused (the user is told, once) and the input shows the held
// value again.
struct Owner
{
    Widget<Fl_Value_Input>* input = nullptr;
    std::function<bool(double)> accepts;
    double held = 0.0;
    int kept = 0;
    int refused = 0;

    void attach(Widget<Fl_Value_Input>* w, double start, std::function<bool(double)> rule)
    {
        input = w;
        accepts = std::move(rule);
        held = start;
        input->value(start);
        input->when(FL_WHEN_CHANGED);
        input->callback(&Owner::onChange, this);
    }
    int calls() const { return kept + refused; }
    static void onChange(Fl_Widget*, void* self) { static_cast<Owner*>(self)->judge(); }
    void judge()
    {
        if (accepts(input->value()))
        {
            held = input->value();
            ++kept;
            return;
        }
        ++refused;
        I_ValueField::ownerRefuses(); // its answer, as a screen whose command failed gives it
        input->value(held);
    }
};

constexpr double NOT_GIVEN = -1.0;

enum class Field
{
    VOLTAGE,  // above 0
    FRACTION, // 0 to 1, or not given (a field left empty); three decimals
    YEARS,    // whole, at least 1
    MASS      // decimal, shown without decimals
};

class ValueInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window.reset(new Fl_Window(0, 0, 300, 210));
        m_Voltage = new Widget<Fl_Value_Input>(100, 10, 120, 25, "Voltage");
        m_Fraction = new Widget<Fl_Value_Input>(100, 50, 120, 25, "Fraction");
        m_Years = new Widget<Fl_Value_Input>(100, 90, 120, 25, "Years");
        m_Other = new Widget<Fl_Input>(100, 130, 120, 25, "Other");
        m_Mass = new Widget<Fl_Value_Input>(100, 170, 120, 25, "Mass");
        m_Window->end();
        m_Fraction->precision(3);
        m_Fraction->setBlankValue(NOT_GIVEN);
        m_Years->precision(0);
        m_Years->setWhole(true);
        m_Mass->precision(0);
        showAndWait(*m_Window);
        m_TellerBefore = I_ValueField::setTeller([this](const std::string& message) {
            m_Told.push_back(message);
            m_FocusWhenTold = Fl::focus();
        });
    }
    void TearDown() override
    {
        Fl::focus(nullptr);
        m_Window.reset();
        I_ValueField::setTeller(std::move(m_TellerBefore));
        NumericText::setCommaOfLanguage(nullptr);
    }

    // The owner of a field of that kind, the field showing its start value.
    void attach(Owner& owner, Field field, double start = 0.0)
    {
        switch (field)
        {
        case Field::VOLTAGE:
            owner.attach(m_Voltage, start != 0.0 ? start : 220, [](double v) { return v > 0.0; });
            break;
        case Field::FRACTION:
            owner.attach(m_Fraction, start != 0.0 ? start : 0.85,
                         [](double v) { return v == NOT_GIVEN || (v >= 0.0 && v <= 1.0); });
            break;
        case Field::YEARS:
            owner.attach(m_Years, start != 0.0 ? start : 20, [](double v) { return v >= 1.0; });
            break;
        case Field::MASS:
            owner.attach(m_Mass, start != 0.0 ? start : 18, [](double v) { return v >= 0.0; });
            break;
        }
        Fl::focus(&owner.input->input);
    }

    std::unique_ptr<Fl_Window> m_Window;
    Widget<Fl_Value_Input>* m_Voltage = nullptr;
    Widget<Fl_Value_Input>* m_Fraction = nullptr;
    Widget<Fl_Value_Input>* m_Years = nullptr;
    Widget<Fl_Value_Input>* m_Mass = nullptr;
    Widget<Fl_Input>* m_Other = nullptr;
    // The refusals the fields told, and where the keyboard was then.
    std::vector<std::string> m_Told;
    // The teller installed before the test, put back after it.
    I_ValueField::Teller m_TellerBefore;
    Fl_Widget* m_FocusWhenTold = nullptr;
};

// A field shows every decimal of the value it holds, whatever its display
// decimals, so that its text typed over stands for the value held; a value
// the program computes, while the field shows it as computed (not offered for
// typing), shows as the figure it rounds to three decimals beyond the
// display's, and every decimal again once the field is offered for typing.
// 220 x 31 / 24 = 284.1666...: 284.1666667 is 3.3e-8 off, within 1e-9 of it
// (2.8e-7), 284.166667 is 3.3e-7 off.
TEST_F(ValueInput, AComputedValueShowsRoundedOnlyWhileTheFieldShowsItComputed)
{
    const struct
    {
        Widget<Fl_Value_Input>* field;
        double value;
        const char* shown;
        const char* computed;
    } cases[] = {
        {m_Mass, 0.2516, "0.2516", "0.252"},
        {m_Fraction, 0.444301294, "0.444301294", "0.444301"},
        {m_Voltage, 220.0 * 31.0 / 24.0, "284.1666667", "284.167"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shown);
        Widget<Fl_Value_Input>& field = *c.field;
        field.value(c.value);
        EXPECT_STREQ(field.input.value(), c.shown);
        field.setComputed(true);
        EXPECT_STREQ(field.input.value(), c.computed);
        EXPECT_EQ(field.value(), c.value) << "the value held stays whole";
        field.setComputed(false);
        EXPECT_STREQ(field.input.value(), c.shown);
    }
}

// While the designer types, the field keeps the value it held and its owner
// hears nothing; leaving the field (Tab) or Return judges the text once: no
// value the designer did not finish typing ("0" on the way to "0230", "15" on
// the way to "150") reaches the owner. A refused value leaves the value held
// before the designer began typing. The field then shows the value kept in
// its own format.
TEST_F(ValueInput, TheTextTypedIsJudgedWhenTheFieldIsLeftOrAtReturn)
{
    const struct
    {
        const char* name;
        Field field;
        const char* keys; // pressKeysInWindow's keys, before the last one
        char last;        // the key that leaves the field (Tab) or Return
        const char* shown;
        double held;
        int kept;    // values the owner took
        int refused; // values the owner refused
    } cases[] = {
        {"voltage typed over, Tab", Field::VOLTAGE, "\x01" "230", '\t', "230", 230, 1, 0},
        {"voltage typed over, Return", Field::VOLTAGE, "\x01" "230", '\r', "230", 230, 1, 0},
        {"voltage 0, then 230: one value", Field::VOLTAGE, "\x01" "0230", '\t', "230", 230, 1, 0},
        {"voltage 0 refused when left", Field::VOLTAGE, "\x01" "0", '\t', "220", 220, 0, 1},
        {"voltage 0 refused at Return", Field::VOLTAGE, "\x01" "0", '\r', "220", 220, 0, 1},
        {"voltage cleared and left", Field::VOLTAGE, "\x01\b", '\t', "220", 220, 0, 0},
        {"voltage: a point, then 5", Field::VOLTAGE, "\x01.5", '\t', "0.5", 0.5, 1, 0},
        {"voltage typed after its text", Field::VOLTAGE, ">5", '\t', "2205", 2205, 1, 0},
        {"fraction cleared and left: not given", Field::FRACTION, "\x01\b", '\t', "", NOT_GIVEN, 1, 0},
        {"fraction typed, shown with its decimals", Field::FRACTION, "\x01\b" "0.95", '\t', "0.950", 0.95, 1, 0},
        {"fraction 5 refused", Field::FRACTION, "\x01" "5", '\t', "0.850", 0.85, 0, 1},
        {"fraction: blanks left: not given", Field::FRACTION, "\x01  ", '\t', "", NOT_GIVEN, 1, 0},
        {"voltage: a plus sign leads", Field::VOLTAGE, "\x01+230", '\t', "230", 230, 1, 0},
        {"years: a plus sign leads", Field::YEARS, "\x01+5", '\t', "5", 5, 1, 0},
        {"years 0 refused", Field::YEARS, "\x01" "0", '\t', "20", 20, 0, 1},
        {"years cleared and left", Field::YEARS, "\x01\b", '\t', "20", 20, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Owner owner;
        attach(owner, c.field);
        const double start = owner.held;
        pressKeysInWindow(*m_Window, c.keys);
        EXPECT_EQ(owner.calls(), 0) << "nothing judged while typing";
        EXPECT_DOUBLE_EQ(owner.input->value(), start);
        pressKeysInWindow(*m_Window, std::string(1, c.last));
        settle();
        EXPECT_EQ(c.shown, std::string(owner.input->input.value()));
        EXPECT_DOUBLE_EQ(c.held, owner.held);
        EXPECT_DOUBLE_EQ(c.held, owner.input->value());
        EXPECT_EQ(c.kept, owner.kept);
        EXPECT_EQ(c.refused, owner.refused);
        Fl::focus(nullptr);
    }
}

// Every key stays as typed, wherever the caret stands: none is dropped so
// that the rest makes another number. The whole text is judged when the
// field is left: a text that is no number (a minus inside it, an exponent,
// letters, a space, a sign inside or after the number, signs or separators
// without a digit) is refused and told once, named as typed, and the field
// keeps the value it held; it never reaches the owner.
TEST_F(ValueInput, EveryKeyStaysAsTypedAndATextThatIsNoNumberIsRefusedWhole)
{
    const struct
    {
        const char* name;
        Field field;
        double start;
        const char* keys; // before Tab
        const char* typed;
    } cases[] = {
        {"a minus inside the voltage", Field::VOLTAGE, 600, "<\x06-", "6-00"},
        {"2-3 typed over", Field::VOLTAGE, 20, "\x01" "2-3", "2-3"},
        {"10-2 typed over", Field::VOLTAGE, 20, "\x01" "10-2", "10-2"},
        {"an exponent", Field::VOLTAGE, 20, "\x01" "1e1", "1e1"},
        {"signs and exponents inside", Field::VOLTAGE, 600, "<\x06--e9e+555", "6--e9e+55500"},
        {"letters", Field::VOLTAGE, 20, "\x01" "abc", "abc"},
        {"a space inside", Field::VOLTAGE, 20, "\x01" "1 2", "1 2"},
        {"a minus in a whole number after its first digit", Field::YEARS, 20, "\x01" "2-5", "2-5"},
        {"a plus sign after the number", Field::YEARS, 20, "\x01" "5+", "5+"},
        {"a plus and a minus", Field::VOLTAGE, 20, "\x01" "+-3", "+-3"},
        {"a lone minus", Field::VOLTAGE, 220, "\x01-", "-"},
        {"a lone plus", Field::VOLTAGE, 220, "\x01+", "+"},
        {"two minus signs", Field::FRACTION, 0.85, "\x01--", "--"},
        {"a lone point", Field::VOLTAGE, 220, "\x01.", "."},
        {"a lone comma", Field::YEARS, 20, "\x01,", ","},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Told.clear();
        Owner owner;
        attach(owner, c.field, c.start);
        const std::string shownBefore = owner.input->input.value();
        pressKeysInWindow(*m_Window, c.keys);
        EXPECT_EQ(c.typed, std::string(owner.input->input.value())) << "every key stays as typed";
        EXPECT_TRUE(m_Told.empty()) << "nothing told while typing";
        pressKeysInWindow(*m_Window, "\t");
        settle();
        EXPECT_EQ(shownBefore, std::string(owner.input->input.value()));
        EXPECT_DOUBLE_EQ(c.start, owner.input->value());
        EXPECT_EQ(owner.calls(), 0) << "a text refused never reaches the owner";
        ASSERT_EQ(m_Told.size(), 1u);
        // A count's words tell of whole numbers.
        const std::string words = owner.input->isWhole() ? " is refused, it is not a whole number"
                                                          : " is refused, it is not a number";
        EXPECT_NE(m_Told[0].find(std::string(": ") + c.typed + words), std::string::npos)
            << "named as typed: " << m_Told[0];
        EXPECT_EQ(Fl::focus(), &owner.input->input) << "the keyboard back in the field";
        Fl::focus(nullptr);
    }
}

// A point or a comma is never dropped as it is typed, in a whole count too:
// the text stays as typed, and is read once the field is left, as the
// program's language writes numbers. Where a comma separates thousands,
// "1,500" is 1500 and "2,5" is no number; where it marks the decimals, "2,5"
// is 2.5. A text that is no number, or a fraction in a whole count, is
// refused and told once; the field keeps the value it held. The field shows
// the value kept in its own format, with a point, in every language.
TEST_F(ValueInput, PointsAndCommasAreReadAsTheLanguageWritesNumbersWhenTheFieldIsLeft)
{
    const struct
    {
        const char* name;
        NumericText::Comma comma;
        Field field;
        const char* keys; // typed over the field's value, before Tab
        const char* shown;
        double held;
        bool told;
    } cases[] = {
        {"2,5 where a comma separates thousands", NumericText::Comma::THOUSANDS, Field::VOLTAGE, "2,5", "220", 220,
         true},
        {"1,500", NumericText::Comma::THOUSANDS, Field::VOLTAGE, "1,500", "1500", 1500, false},
        {"1,500.5", NumericText::Comma::THOUSANDS, Field::VOLTAGE, "1,500.5", "1500.5", 1500.5, false},
        {"a second point", NumericText::Comma::THOUSANDS, Field::VOLTAGE, "3...", "220", 220, true},
        {"points inside an amount", NumericText::Comma::THOUSANDS, Field::VOLTAGE, "110.00.5.5", "220", 220, true},
        {"2.5 in a whole count", NumericText::Comma::THOUSANDS, Field::YEARS, "2.5", "20", 20, true},
        {"2.0 in a whole count", NumericText::Comma::THOUSANDS, Field::YEARS, "2.0", "2", 2, false},
        {"1,000 in a whole count", NumericText::Comma::THOUSANDS, Field::YEARS, "1,000", "1000", 1000, false},
        {"2,5 where a comma marks the decimals", NumericText::Comma::DECIMAL, Field::VOLTAGE, "2,5", "2.5", 2.5,
         false},
        {"2.5 where a comma marks the decimals", NumericText::Comma::DECIMAL, Field::VOLTAGE, "2.5", "2.5", 2.5,
         false},
        {"a decimal comma in a fraction", NumericText::Comma::DECIMAL, Field::FRACTION, "0,95", "0.950", 0.95,
         false},
        {"2,5 in a whole count, decimal comma", NumericText::Comma::DECIMAL, Field::YEARS, "2,5", "20", 20, true},
        {"two decimal separators", NumericText::Comma::DECIMAL, Field::VOLTAGE, "2,5.1", "220", 220, true},
        {"thousands spaced where a comma marks the decimals", NumericText::Comma::DECIMAL, Field::VOLTAGE, "20 000",
         "20000", 20000, false},
        {"thousands spaced and decimals", NumericText::Comma::DECIMAL, Field::VOLTAGE, "1 234,5", "1234.5", 1234.5,
         false},
        {"thousands spaced in a whole count", NumericText::Comma::DECIMAL, Field::YEARS, "1 000", "1000", 1000,
         false},
        {"a space out of the groups of three", NumericText::Comma::DECIMAL, Field::VOLTAGE, "20 00", "220", 220, true},
        {"thousands spaced where a comma separates them", NumericText::Comma::THOUSANDS, Field::VOLTAGE, "20 000",
         "220", 220, true},
        {"a decimal in a field shown without decimals", NumericText::Comma::THOUSANDS, Field::MASS, "18.5", "18.5",
         18.5, false},
        {"a decimal comma in a field shown without decimals", NumericText::Comma::DECIMAL, Field::MASS, "26,5", "26.5",
         26.5, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        NumericText::setCommaOfLanguage([&c] { return c.comma; });
        m_Told.clear();
        Owner owner;
        attach(owner, c.field);
        pressKeysInWindow(*m_Window, std::string("\x01") + c.keys);
        EXPECT_EQ(c.keys, std::string(owner.input->input.value())) << "every key stays as typed";
        pressKeysInWindow(*m_Window, "\t");
        settle();
        EXPECT_EQ(c.shown, std::string(owner.input->input.value()));
        EXPECT_DOUBLE_EQ(c.held, owner.input->value());
        EXPECT_EQ(m_Told.size(), c.told ? 1u : 0u);
        if (c.told)
        {
            EXPECT_NE(m_Told.front().find(c.keys), std::string::npos) << "the text named as typed: " << m_Told.front();
            EXPECT_EQ(owner.calls(), 0) << "a text refused never reaches the owner";
            EXPECT_EQ(Fl::focus(), &owner.input->input) << "the keyboard back in the field";
        }
        Fl::focus(nullptr);
    }
}

// Once left, the field shows the number it kept in its own format: no text
// other than the value kept stays in it.
TEST_F(ValueInput, ALeftFieldShowsTheValueKeptInItsOwnFormat)
{
    const struct
    {
        const char* name;
        Field field;
        const char* keys;
        const char* shown;
        double held;
    } cases[] = {
        {"a leading zero", Field::VOLTAGE, "\x01" "0230\t", "230", 230},
        {"a fraction typed short", Field::FRACTION, "\x01" ".5\t", "0.500", 0.5},
        {"an amount in millions shows every digit", Field::VOLTAGE, "\x01" "2500000\t", "2500000", 2500000},
        {"more decimals than the field shows", Field::FRACTION, "\x01" "0.9525\t", "0.9525", 0.9525},
        {"decimals in a field shown without", Field::MASS, "\x01" "189.90\t", "189.9", 189.9},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Owner owner;
        attach(owner, c.field);
        pressKeysInWindow(*m_Window, c.keys);
        EXPECT_EQ(c.shown, std::string(owner.input->input.value()));
        EXPECT_DOUBLE_EQ(c.held, owner.held);
        Fl::focus(nullptr);
    }
}

// A field shows the value it holds, set by its owner: at least its display
// decimals, as many more as the value holds, never a figure rounded to the
// display; a value a hair off a shorter figure (a product with a unit's
// scale) shows as that figure.
TEST_F(ValueInput, AFieldShowsTheValueItHolds)
{
    const struct
    {
        Field field;
        double held;
        const char* shown;
    } cases[] = {
        {Field::MASS, 344.95, "344.95"},   {Field::MASS, 46.4, "46.4"},       {Field::MASS, 0.9921 * 1000.0, "992.1"},
        {Field::MASS, 345.0, "345"},       {Field::FRACTION, 0.5, "0.500"},   {Field::FRACTION, 0.3551, "0.3551"},
        {Field::VOLTAGE, -0.355, "-0.355"}, {Field::YEARS, 25.0, "25"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shown);
        Owner owner;
        attach(owner, c.field, c.held);
        EXPECT_EQ(c.shown, std::string(owner.input->input.value()));
        Fl::focus(nullptr);
    }
}

// A value its owner refuses, telling why, when the field is left stands whole
// and selected, with the keyboard back in the field: the next keys replace
// it. A value the owner shows in its own way, without a word, lets the
// keyboard go on.
TEST_F(ValueInput, ARefusedValueStandsWholeAndSelectedWithTheKeyboardInTheField)
{
    Owner owner;
    attach(owner, Field::VOLTAGE);
    pressKeysInWindow(*m_Window, "\x01" "0\t");
    settle();
    EXPECT_EQ("220", std::string(m_Voltage->input.value()));
    EXPECT_EQ(0, m_Voltage->input.position());
    EXPECT_EQ(3, m_Voltage->input.mark());
    EXPECT_EQ(Fl::focus(), &m_Voltage->input) << "the designer goes on typing in the field";
    pressKeysInWindow(*m_Window, "230\t");
    EXPECT_DOUBLE_EQ(230, owner.held);
}

// Whether the owner refused the number is its own answer
// (I_ValueField::ownerRefuses), never read from the messages shown while it
// ran: an owner that shows a notice and a value of its own (one it computes
// from the number) lets the keyboard go on; one that refuses, with or
// without a word of its own, has the value it holds stand whole and
// selected, with the keyboard back in the field.
TEST_F(ValueInput, ARefusalIsTheOwnersOwnAnswerNeverTheMessagesShown)
{
    struct Case
    {
        const char* name;
        bool notice;  // the owner shows a message while it runs
        bool refuses; // the owner's answer
        double shows; // the value the owner puts in the field
        bool backInField;
    };
    const Case cases[] = {
        {"a notice and a value computed", true, false, 115, false},
        {"a value computed without a word", false, false, 115, false},
        {"refused without a word", false, true, 220, true},
        {"refused with its own message", true, true, 220, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Told.clear();
        m_Voltage->value(220);
        m_Voltage->when(FL_WHEN_CHANGED);
        m_Voltage->callback(
            [](Fl_Widget* w, void* data)
            {
                const Case& owner = *static_cast<const Case*>(data);
                if (owner.notice)
                    I_ValueField::tell("notice");
                if (owner.refuses)
                    I_ValueField::ownerRefuses();
                static_cast<Fl_Value_Input*>(w)->value(owner.shows);
            },
            const_cast<Case*>(&c));
        Fl::focus(&m_Voltage->input);
        pressKeysInWindow(*m_Window, "\x01" "230\t");
        settle();
        EXPECT_DOUBLE_EQ(c.shows, m_Voltage->value());
        EXPECT_EQ(m_Told.size(), c.notice ? 1u : 0u);
        if (c.backInField)
        {
            EXPECT_EQ(Fl::focus(), &m_Voltage->input) << "the keyboard back in the field";
            EXPECT_EQ(0, m_Voltage->input.position());
            EXPECT_EQ(m_Voltage->input.size(), m_Voltage->input.mark()) << "the value held selected whole";
        }
        else
        {
            EXPECT_NE(Fl::focus(), &m_Voltage->input) << "Tab went on";
        }
        Fl::focus(nullptr);
    }
    m_Voltage->callback(&Fl_Widget::default_callback);
}

// A negative number typed where the field holds none is refused and told,
// named as typed, whether the field has no rule or a rule that says nothing
// of the sign; the field keeps the value it held and the owner hears nothing.
TEST_F(ValueInput, ANegativeNumberWhereTheFieldHoldsNoneIsRefusedAndTold)
{
    const struct
    {
        const char* name;
        ValueInputWidget<Fl_Value_Input>::Rule rule;
    } cases[] = {
        {"no rule", nullptr},
        {"a rule on the largest value only", [](double v) { return v <= 1500.0 ? std::string() : "at most 1500"; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Told.clear();
        Owner owner;
        attach(owner, Field::VOLTAGE, 220);
        m_Voltage->setRule(c.rule, false);
        pressKeysInWindow(*m_Window, "\x01" "-5\t");
        settle();
        EXPECT_EQ(m_Told, std::vector<std::string>{"Voltage: -5 is refused, the value cannot be negative."});
        EXPECT_EQ("220", std::string(m_Voltage->input.value()));
        EXPECT_DOUBLE_EQ(220, m_Voltage->value());
        EXPECT_EQ(owner.calls(), 0);
        EXPECT_EQ(Fl::focus(), &m_Voltage->input) << "the keyboard back in the field";
        Fl::focus(nullptr);
    }
    m_Voltage->setRule(nullptr, true);
}

// Pasted text, with Ctrl+V or the middle button, is typing: it goes in at
// the caret as it is, and the whole text is judged when the field is left. A
// text that is then no number is refused and told; a number becomes the value.
TEST_F(ValueInput, APasteIsTypingJudgedWhenTheFieldIsLeft)
{
    Owner owner;
    attach(owner, Field::VOLTAGE, 600);
    m_Voltage->input.position(1, 1);
    TestSupport::copyText("1.5e3", false);
    pressKeysInWindow(*m_Window, "\x16");
    EXPECT_EQ("61.5e300", std::string(m_Voltage->input.value()));
    EXPECT_EQ(owner.calls(), 0);
    pressKeysInWindow(*m_Window, "\t");
    settle();
    EXPECT_DOUBLE_EQ(600, owner.input->value());
    ASSERT_EQ(m_Told.size(), 1u);
    EXPECT_NE(m_Told[0].find("61.5e300"), std::string::npos) << m_Told[0];

    m_Told.clear();
    Fl::focus(&m_Voltage->input);
    m_Voltage->input.position(0, m_Voltage->input.size());
    TestSupport::copyText("150", false);
    pressKeysInWindow(*m_Window, "\x16");
    EXPECT_EQ("150", std::string(m_Voltage->input.value()));
    EXPECT_EQ(owner.calls(), 0) << "a number pasted is judged when the field is left";
    pressKeysInWindow(*m_Window, "\t");
    EXPECT_DOUBLE_EQ(150, owner.held);
    EXPECT_TRUE(m_Told.empty());
}

// A drop inside the field is typing: FLTK takes the dragged text away, then
// pastes it where it is dropped, and neither step reaches the owner. The text
// the drop leaves is judged when the field is left.
TEST_F(ValueInput, ADropInsideTheFieldIsTypingJudgedWhenLeft)
{
    Owner owner;
    owner.attach(m_Voltage, 6, [](double v) { return v >= 1.0; });
    m_Voltage->input.value("6.00");
    Fl::focus(&m_Voltage->input);
    m_Voltage->input.position(3, 1); // ".0" selected
    // Pressed on the selection, dropped near the field's right end.
    TestSupport::dragTo(*m_Window, 117, 210, 22);
    EXPECT_EQ("60.0", std::string(m_Voltage->input.value())) << "\".0\" moved to the end";
    EXPECT_EQ(owner.calls(), 0) << "neither step of the drop is judged";
    pressKeysInWindow(*m_Window, "\t");
    EXPECT_DOUBLE_EQ(60, owner.held);
    EXPECT_EQ(owner.kept, 1);
}

// The rule a field is given: a number it refuses is told once, in its words,
// when the field is left (once the event that leaves it is done), and never
// reaches the owner; the field shows the value held before the designer
// began typing, whole and selected, with the keyboard back in it. A minus
// sign is kept as typed where the rule takes no negative value: the number is
// refused once typed, never made positive.
class ValueInputRule : public ValueInput
{
protected:
    void SetUp() override
    {
        ValueInput::SetUp();
        m_Voltage->setRule([](double v) { return v <= 1500.0 ? std::string() : "at most 1500"; }, false);
        m_Owner.attach(m_Voltage, 220, [](double v) { return v > 0.0; });
        Fl::focus(&m_Voltage->input);
    }
    void expectRefusedAndBackInTheField()
    {
        EXPECT_EQ(m_Told, std::vector<std::string>{"at most 1500"});
        EXPECT_EQ("220", std::string(m_Voltage->input.value()));
        EXPECT_DOUBLE_EQ(220, m_Voltage->value());
        EXPECT_EQ(m_Owner.calls(), 0);
        EXPECT_EQ(Fl::focus(), &m_Voltage->input);
        EXPECT_EQ(0, m_Voltage->input.position());
        EXPECT_EQ(3, m_Voltage->input.mark());
    }

    Owner m_Owner;
};

TEST_F(ValueInputRule, ARefusedNumberIsToldOnceWhenTheFieldIsLeftByTab)
{
    pressKeysInWindow(*m_Window, "\x01" "2000");
    EXPECT_TRUE(m_Told.empty()) << "no message while typing";
    pressKeysInWindow(*m_Window, "\t");
    settle();
    expectRefusedAndBackInTheField();
    pressKeysInWindow(*m_Window, "230\t");
    settle();
    EXPECT_DOUBLE_EQ(230, m_Owner.held);
    EXPECT_EQ(m_Told.size(), 1u);
}

// The value held after a refusal stays selected whole while the keyboard
// goes to another window and comes back (X takes it from the field's window
// when a message window shows, and gives it back when it closes): the next
// keys replace it.
TEST_F(ValueInputRule, ARefusedValueStaysSelectedWhenTheKeyboardGoesAwayAndComesBack)
{
    pressKeysInWindow(*m_Window, "\x01" "2000\t");
    settle();
    expectRefusedAndBackInTheField();
    Fl::handle(FL_UNFOCUS, m_Window.get());
    Fl::handle(FL_FOCUS, m_Window.get());
    expectRefusedAndBackInTheField();
    pressKeysInWindow(*m_Window, "4");
    EXPECT_EQ("4", std::string(m_Voltage->input.value()));
    pressKeysInWindow(*m_Window, "\t");
    settle();
    EXPECT_DOUBLE_EQ(4, m_Owner.held);
    EXPECT_EQ(m_Told.size(), 1u);
}

TEST_F(ValueInputRule, ARefusedNumberIsToldAtReturn)
{
    pressKeysInWindow(*m_Window, "\x01" "2000\r");
    expectRefusedAndBackInTheField();
}

// The click on another field completes (that field takes the focus), then the
// refusal is told and the keyboard comes back.
TEST_F(ValueInputRule, ARefusedNumberIsToldOnceAClickElsewhereIsDone)
{
    pressKeysInWindow(*m_Window, "\x01" "2000");
    click(*m_Other, m_Other->x() + 5, m_Other->y() + 5);
    EXPECT_EQ(Fl::focus(), m_Other);
    EXPECT_TRUE(m_Told.empty());
    settle();
    EXPECT_EQ(m_FocusWhenTold, m_Other);
    expectRefusedAndBackInTheField();
}

// A command that reads the screen (a save) first finishes the edit of the
// field typed in; a page hidden with its field judges it too.
TEST_F(ValueInputRule, ACommandOrAHiddenPageJudgesTheTextTyped)
{
    pressKeysInWindow(*m_Window, "\x01" "2000");
    EXPECT_FALSE(I_ValueField::commitFocused());
    expectRefusedAndBackInTheField();

    pressKeysInWindow(*m_Window, "\x01" "380");
    EXPECT_TRUE(I_ValueField::commitFocused());
    EXPECT_DOUBLE_EQ(380, m_Owner.held);

    pressKeysInWindow(*m_Window, "\x01" "2000");
    m_Voltage->hide();
    settle();
    EXPECT_EQ(m_Told.size(), 2u);
    EXPECT_DOUBLE_EQ(380, m_Voltage->value());
    EXPECT_EQ("380", std::string(m_Voltage->input.value()));
}

// Before a dialog blocks (a file chooser, a question), what waits to be
// judged is judged and its refusal told: the text still typed in the field,
// and the refusal of a field just left by a click on a command button, told
// otherwise only once that click's event is done. A message alone leaves
// the text typed as it is.
TEST_F(ValueInputRule, ARefusalIsToldBeforeADialogBlocks)
{
    pressKeysInWindow(*m_Window, "\x01" "2000");
    I_ValueField::judgeBeforeBlocking(false);
    EXPECT_TRUE(m_Told.empty()) << "a message alone leaves the typing as it is";
    EXPECT_EQ("2000", std::string(m_Voltage->input.value()));
    I_ValueField::judgeBeforeBlocking();
    expectRefusedAndBackInTheField();

    m_Told.clear();
    pressKeysInWindow(*m_Window, "\x01" "2000");
    click(*m_Other, m_Other->x() + 5, m_Other->y() + 5);
    EXPECT_TRUE(m_Told.empty()) << "told once the click is done";
    I_ValueField::judgeBeforeBlocking(false);
    expectRefusedAndBackInTheField();
    settle();
    EXPECT_EQ(m_Told.size(), 1u) << "told once";

    m_Told.clear();
    pressKeysInWindow(*m_Window, "\x01" "2000");
    m_Voltage->hide();
    I_ValueField::judgeBeforeBlocking();
    EXPECT_EQ(m_Told, std::vector<std::string>{"at most 1500"}) << "a field hidden with its text typed";
    settle();
    EXPECT_EQ(m_Told.size(), 1u);
    EXPECT_DOUBLE_EQ(220, m_Voltage->value());
}

TEST_F(ValueInputRule, ANegativeNumberWhereTheRuleTakesNoneIsRefusedNeverMadePositive)
{
    pressKeysInWindow(*m_Window, "\x01-5\t");
    settle();
    EXPECT_DOUBLE_EQ(220, m_Voltage->value());
    EXPECT_EQ(m_Owner.calls(), 0);
    ASSERT_EQ(m_Told.size(), 1u);
    EXPECT_NE(m_Told[0].find("-5"), std::string::npos) << m_Told[0];
}
} // namespace
