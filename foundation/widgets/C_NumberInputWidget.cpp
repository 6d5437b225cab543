/*
 * Wraps one formatted value field in a labelled group. The owner's numbers go down through
 * showNumber; a number committed in the field comes back up through onFieldCommitted, which fires
 * the group's own callback. Emptiness has no flag of its own: it is the value not-a-number, which
 * setEmpty stores and isEmpty tests.
 */
#include "foundation/widgets/C_NumberInputWidget.h"

#include "foundation/widgets/GroupOrigin.h"

#include <cmath>
#include <limits>

C_NumberInputWidget::C_NumberInputWidget(int x, int y, int w, int h, const char* label, double maxValue,
                                         const std::string& format, bool whole)
    : Widget<Fl_Group>(0, 0, w, h, label), m_pInput(nullptr)
{
    align(FL_ALIGN_LEFT);
    // Placed before the child is created, since the child takes its coordinates from this->x() and
    // this->y().
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));

    m_pInput = new C_FormattedValueInput(this->x(), this->y(), w, h, format, whole);
    m_pInput->range(0.0, maxValue);
    m_pInput->setRule(Rule(), false);
    setCallBack(m_pInput, &C_NumberInputWidget::onFieldCommitted);

    // The group has been current since its construction, which is how the field joined it; end()
    // stops later widgets from joining too.
    end();
    show();
}

C_NumberInputWidget::~C_NumberInputWidget() = default;

double C_NumberInputWidget::heldNumber() const
{
    return m_pInput->value();
}

void C_NumberInputWidget::showNumber(double number)
{
    m_pInput->value(number);
    m_pInput->cancelEdit();
}

void C_NumberInputWidget::setEmpty()
{
    // A value that is not a number shows as an empty text.
    showNumber(std::numeric_limits<double>::quiet_NaN());
}

bool C_NumberInputWidget::isEmpty() const
{
    return std::isnan(m_pInput->value());
}

void C_NumberInputWidget::setRule(Rule rule, bool negativeAllowed)
{
    m_pInput->setRule(std::move(rule), negativeAllowed);
}

void C_NumberInputWidget::setName(std::function<std::string()> name)
{
    m_pInput->setName(std::move(name));
}

void C_NumberInputWidget::onFieldCommitted()
{
    do_callback();
}
