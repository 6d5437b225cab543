// The figure output: truncated decimals, digits grouped by three, sign before
// the digits, one leading blank; empty for what cannot be shown.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/results/widgets/C_ValueOutputWidget.h"

#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <cmath>
#include <limits>
#include <string>

namespace
{
struct Case
{
    double value;
    int decimals;
    const char* text;
};

// Examples worked out by hand from the rule, on values whose double is exact
// where the last bit matters.
const Case CASES[] = {
    {0.0, 2, " 0.00"},
    {1234567.891, 2, " 1 234 567.89"},
    {-12.05, 2, " -12.05"},
    {1500.0, 0, " 1 500"},
    {12.059, 2, " 12.05"},       // truncated, not rounded
    {12.05, 2, " 12.05"},        // fraction 5 padded to "05"
    {2.0078125, 3, " 2.007"},    // exact: fraction 7.8125 -> "007"
    {-0.004, 2, " -0.00"},       // the sign stays
    {0.0, 0, " 0"},
    {0.5, 0, " 0"},              // dropped, not rounded
    {-0.5, 0, " -0"},
    {-1234.5, 1, " -1 234.5"},
    {3.14159, 2, " 3.14"},
    {3.14159, 0, " 3"},
    {1234567.0, 0, " 1 234 567"},
    {123456.0, 0, " 123 456"},
    {999.0, 0, " 999"},
    {1000.0, 0, " 1 000"},
    {0.125, 2, " 0.12"},         // exact: 12.5 truncated
    {0.875, 1, " 0.8"},
    {-0.875, 3, " -0.875"},
    {7.5, 3, " 7.500"},
    {1000000.0, 3, " 1 000 000.000"},
    {-1000.25, 2, " -1 000.25"},
    {-0.0, 2, " 0.00"},          // negative zero is not below zero
    {99999.0, 1, " 99 999.0"},   // a payback of 'never'
    {2147483647.0, 0, " 2 147 483 647"},
    {-2147483647.5, 1, " -2 147 483 647.5"},
    // Totals beyond 32 bits: the modules of the largest field (100,000 x
    // 100,000), its peak power in kWp with 335 W modules, and the largest
    // whole number a double holds one by one (2^53 - 1).
    {2147483648.0, 0, " 2 147 483 648"},
    {10000000000.0, 0, " 10 000 000 000"},
    {3348500000.0, 2, " 3 348 500 000.00"},
    {-9007199254740991.0, 0, " -9 007 199 254 740 991"},
    {4503599627370495.5, 1, " 4 503 599 627 370 495.5"},
};

TEST(ValueOutputText, FollowsTheGroupingAndTruncationRule)
{
    for (const Case& c : CASES)
        EXPECT_EQ(c.text, C_ValueOutputWidget::formatValue(c.value, c.decimals))
            << c.value << " with " << c.decimals << " decimals";
}

TEST(ValueOutputText, IsEmptyForWhatNoTextCanShow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case empty[] = {
        {nan, 2, ""},
        {inf, 2, ""},
        {-inf, 0, ""},
        {9007199254740992.0, 0, ""},  // 2^53: beyond the whole numbers a double holds one by one
        {-9007199254740992.0, 2, ""},
        {1e300, 1, ""},
        {-1e20, 3, ""},
    };
    for (const Case& c : empty)
        EXPECT_EQ(c.text, C_ValueOutputWidget::formatValue(c.value, c.decimals)) << c.value;
}

TEST(ValueOutputWidget, StartsAtZeroWithTwoDecimalsOnTheBackgroundColour)
{
    Fl_Window window(0, 0, 300, 200);
    C_ValueOutputWidget output(100, 10, 120, 25, "Power");
    window.end();
    EXPECT_EQ(0.0, output.getValue());
    EXPECT_EQ(2, output.getPrecision());
    EXPECT_EQ(" 0.00", output.getText());
    EXPECT_STREQ(" 0.00", output.value());
    EXPECT_EQ(49u, output.color()); // FL_GRAY
    EXPECT_STREQ("Power", output.label());
    window.remove(output);
}

TEST(ValueOutputWidget, RebuildsItsTextOnEveryChangeAndKeepsTheValue)
{
    Fl_Window window(0, 0, 300, 200);
    C_ValueOutputWidget output(100, 10, 120, 25);
    window.end();

    output.setValue(3.14159);
    EXPECT_STREQ(" 3.14", output.value());
    output.setPrecision(0);
    EXPECT_STREQ(" 3", output.value());
    EXPECT_EQ(3.14159, output.getValue()); // the value, not a parse of the text

    output.setPrecision(1);
    output.setValue(-1234.5);
    EXPECT_STREQ(" -1 234.5", output.value());

    output.setValue(std::nan(""));
    EXPECT_STREQ("", output.value());
    EXPECT_EQ("", output.getText());
    window.remove(output);
}

TEST(ValueOutputWidget, TextCannotBeEdited)
{
    Fl_Window window(0, 0, 300, 200);
    auto* output = new C_ValueOutputWidget(100, 10, 120, 25);
    window.end();
    FltkTest::showAndWait(window);

    output->setValue(12.5);
    output->position(output->size());
    FltkTest::type(output, "7");
    FltkTest::backspace(output);
    EXPECT_STREQ(" 12.50", output->value());
    EXPECT_EQ(12.5, output->getValue());
    window.hide();
}

TEST(ValueOutputWidget, Screenshot)
{
    Fl_Window window(0, 0, 330, 200, "Value outputs");
    const Case shown[] = {
        {1234567.891, 2, ""}, {-12.05, 2, ""}, {1500.0, 0, ""}, {2.0078125, 3, ""}, {std::nan(""), 1, ""}};
    const char* labels[] = {"Production (kWh)", "Balance", "Peak power (W)", "Ratio", "Not computed"};
    int row = 0;
    for (const Case& c : shown)
    {
        auto* output = new C_ValueOutputWidget(150, 15 + 35 * row, 150, 25, labels[row]);
        output->align(FL_ALIGN_LEFT);
        output->setPrecision(c.decimals);
        output->setValue(c.value);
        ++row;
    }
    window.end();
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "value_output_widget");
    window.hide();
}
} // namespace
