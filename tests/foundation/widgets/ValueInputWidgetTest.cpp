// The value inputs of the screens (Widget<Fl_Value_Input>), typed in through
// the window as X delivers keys, with owners that keep or refuse each value as
// the screens do: a refused value is shown again as the owner holds it.
#include "foundation/widgets/Widget.h"

#include "FltkTestSupport.h"

#include <FL/Fl_Value_Input.H>
#include <FL/Fl_Window.H>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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
        input->value(held);
    }
};

constexpr double NOT_GIVEN = -1.0;

enum class Field
{
    VOLTAGE,  // above 0
    FRACTION, // 0 to 1, or not given (a field left empty)
    YEARS     // whole, at least 1
};

struct Typing
{
    const char* name;
    Field field;
    const char* keys; // pressKeysInWindow's keys; '\t' leaves the field
    const char* shown;
    double held;
    int kept;    // values the owner took
    int refused; // values the owner refused, each told once
};

class ValueInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Window.reset(new Fl_Window(0, 0, 300, 130));
        m_Voltage = new Widget<Fl_Value_Input>(100, 10, 120, 25, "Voltage");
        m_Fraction = new Widget<Fl_Value_Input>(100, 50, 120, 25, "Fraction");
        m_Years = new Widget<Fl_Value_Input>(100, 90, 120, 25, "Years");
        m_Window->end();
        m_Fraction->precision(3);
        m_Fraction->setBlankValue(NOT_GIVEN);
        m_Years->precision(0);
    }
    void TearDown() override
    {
        Fl::focus(nullptr);
        m_Window.reset();
    }

    std::unique_ptr<Fl_Window> m_Window;
    Widget<Fl_Value_Input>* m_Voltage = nullptr;
    Widget<Fl_Value_Input>* m_Fraction = nullptr;
    Widget<Fl_Value_Input>* m_Years = nullptr;
};

// A field being typed in is not judged while it holds no number (empty, a lone
// sign or point); left so, it shows the last accepted value again. A refused
// value is told once and then stands whole and selected: the next keys replace
// it and are never added to it.
TEST_F(ValueInput, ClearingTypingAndLeavingAFieldKeepsWhatTheUserMeant)
{
    const Typing cases[] = {
        {"voltage cleared, typed, left", Field::VOLTAGE, "\x01\b" "230\t", "230", 230, 3, 0},
        {"voltage cleared and left", Field::VOLTAGE, "\x01\b\t", "220", 220, 0, 0},
        {"voltage: a lone minus left", Field::VOLTAGE, "\x01-\t", "220", 220, 0, 0},
        {"voltage: a lone point left", Field::VOLTAGE, "\x01.\t", "220", 220, 0, 0},
        {"voltage: a lone point, then 5", Field::VOLTAGE, "\x01.5\t", ".5", 0.5, 1, 0},
        {"voltage 0 refused, then 230", Field::VOLTAGE, "\x01" "0" "230", "230", 230, 3, 1},
        {"voltage -5 refused, then 24", Field::VOLTAGE, "\x01-5" "24\t", "24", 24, 2, 1},
        {"voltage typed after its text", Field::VOLTAGE, ">5", "2205", 2205, 1, 0},
        {"fraction cleared: not judged yet", Field::FRACTION, "\x01\b", "", 0.85, 0, 0},
        {"fraction cleared and left: not given", Field::FRACTION, "\x01\b\t", "", NOT_GIVEN, 1, 0},
        {"fraction cleared, typed, left", Field::FRACTION, "\x01\b" "0.95\t", "0.95", 0.95, 3, 0},
        {"fraction 5 refused, then 0.9", Field::FRACTION, "\x01" "5" "0.9", "0.9", 0.9, 2, 1},
        {"fraction: a lone point left", Field::FRACTION, "\x01.\t", "0.850", 0.85, 0, 0},
        {"fraction cleared, a lone minus left", Field::FRACTION, "\x01\b-\t", "0.850", 0.85, 0, 0},
        {"years 0 refused, then 25", Field::YEARS, "\x01" "0" "25\t", "25", 25, 2, 1},
        {"years cleared and left", Field::YEARS, "\x01\b\t", "20", 20, 0, 0},
    };
    for (const Typing& c : cases)
    {
        SCOPED_TRACE(c.name);
        Fl::focus(nullptr);
        Owner owner;
        switch (c.field)
        {
        case Field::VOLTAGE:
            owner.attach(m_Voltage, 220, [](double v) { return v > 0.0; });
            break;
        case Field::FRACTION:
            owner.attach(m_Fraction, 0.85, [](double v) { return v == NOT_GIVEN || (v >= 0.0 && v <= 1.0); });
            break;
        case Field::YEARS:
            owner.attach(m_Years, 20, [](double v) { return v >= 1.0; });
            break;
        }
        Fl::focus(&owner.input->input);
        pressKeysInWindow(*m_Window, c.keys);
        EXPECT_EQ(c.shown, std::string(owner.input->input.value()));
        EXPECT_DOUBLE_EQ(c.held, owner.held);
        EXPECT_DOUBLE_EQ(c.held, owner.input->value());
        EXPECT_EQ(c.kept, owner.kept);
        EXPECT_EQ(c.refused, owner.refused);
    }
}

TEST_F(ValueInput, ARefusedValueStandsWholeAndSelected)
{
    Owner owner;
    owner.attach(m_Voltage, 220, [](double v) { return v > 0.0; });
    Fl::focus(&m_Voltage->input);
    pressKeysInWindow(*m_Window, "\x01" "0");
    EXPECT_EQ("220", std::string(m_Voltage->input.value()));
    EXPECT_EQ(0, m_Voltage->input.position());
    EXPECT_EQ(3, m_Voltage->input.mark());
    EXPECT_EQ(Fl::focus(), &m_Voltage->input) << "the user goes on typing in the field";
}
} // namespace
