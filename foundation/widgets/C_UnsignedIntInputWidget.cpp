#include "foundation/widgets/C_UnsignedIntInputWidget.h"

#include "foundation/widgets/GroupOrigin.h"

#include <cmath>
#include <limits>

C_UnsignedIntInputWidget::C_UnsignedIntInputWidget(int x, int y, int w, int h, const char* label,
                                                   unsigned int maxValue, unsigned int /*maxDigits*/,
                                                   const std::string& format)
    : Widget<Fl_Group>(0, 0, w, h, label), m_pInput(nullptr)
{
    align(FL_ALIGN_LEFT);
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));

    m_pInput = new C_FormattedValueInput(this->x(), this->y(), w, h, format, true);
    m_pInput->range(0.0, maxValue);
    m_pInput->setRule(C_FormattedValueInput::Rule(), false);
    setCallBack(m_pInput, &C_UnsignedIntInputWidget::onFieldCommitted);

    end();
    show();
}

C_UnsignedIntInputWidget::~C_UnsignedIntInputWidget() = default;

void C_UnsignedIntInputWidget::setValue(unsigned int value)
{
    m_pInput->value(value);
    m_pInput->cancelEdit();
}

void C_UnsignedIntInputWidget::setEmpty()
{
    // A value that is not a number shows as an empty text.
    m_pInput->value(std::numeric_limits<double>::quiet_NaN());
    m_pInput->cancelEdit();
}

bool C_UnsignedIntInputWidget::isEmpty() const
{
    return std::isnan(m_pInput->value());
}

unsigned int C_UnsignedIntInputWidget::getValue() const
{
    const double value = m_pInput->value();
    if (!(value >= 0.0))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<unsigned int>::max()))
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(value);
}

void C_UnsignedIntInputWidget::applyFormat()
{
    m_pInput->cancelEdit();
}

void C_UnsignedIntInputWidget::setRule(C_FormattedValueInput::Rule rule)
{
    m_pInput->setRule(std::move(rule), false);
}

void C_UnsignedIntInputWidget::onFieldCommitted()
{
    do_callback();
}
