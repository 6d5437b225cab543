/*
 * Passes a quantity through its rule before it is shown, so that text() and show() agree on the
 * figure.
 */
#include "screens/results/widgets/QuantityFormat.h"

#include "model/pv/EconomicFormulas.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include <limits>

double QuantityFormat::shownValue(double value) const
{
    switch (m_Rule)
    {
    // Written as a negation so that NaN, which fails every comparison, is caught too.
    case Rule::PaybackYears:
        // No payback, or a time that is not one.
        if (!(value >= 0.0) || value >= EconomicFormulas::NO_PAYBACK)
            return std::numeric_limits<double>::quiet_NaN();
        return value;
    case Rule::Cut:
        break;
    }
    return value;
}

std::string QuantityFormat::text(double value) const
{
    // The NaN of a missing figure becomes an empty text.
    return C_ValueOutputWidget::formatValue(shownValue(value), m_Decimals);
}

void QuantityFormat::show(C_ValueOutputWidget& output, double value) const
{
    output.setPrecision(m_Decimals);
    output.setValue(shownValue(value));
}
