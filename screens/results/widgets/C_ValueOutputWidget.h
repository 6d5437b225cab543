#pragma once
// A read-only one-line figure: the value with a fixed number of decimals, the
// integer digits grouped by three with blanks, the sign before the digits and
// one leading blank. Decimals are truncated, never rounded. The text stays
// selectable and copyable but cannot be edited.

#include "screens/generic/ProgramWidgets.h"

#include <string>

class C_ValueOutputWidget : public Widget<Fl_Output>
{
public:
    C_ValueOutputWidget(int x, int y, int w, int h, const char* label = nullptr);

    int handle(int event) override;

    void setValue(const double& value);
    void setPrecision(int decimals);
    const double& getValue() const { return m_Value; }
    int getPrecision() const { return m_Precision; }

    // The shown text (Latin-1).
    const std::string& getText() const { return m_Text; }

    // The text of a value with that many decimals. A value that is not finite,
    // or whose integer part is 2^53 or more (beyond the whole numbers a double
    // holds exactly), gives an empty text.
    static std::string formatValue(double value, int decimals);

    // The largest whole figure an output shows: 2^53 - 1.
    static constexpr double LARGEST_SHOWN = 9007199254740991.0;
    // The largest magnitude of the figures the output is to show, and whether
    // they may be negative: the output is laid out to show that figure whole,
    // with its decimals and its sign (the width checks measure widestText).
    void setLargest(double magnitude, bool negative = false);
    // The text of the widest figure the output may show; empty while no
    // largest figure is set.
    std::string widestText() const;

private:
    void updateText();

    std::string m_Text;
    double m_Value;
    int m_Precision;
    double m_Largest;
    bool m_Negative;
};
