#include "foundation/widgets/C_FloatInputWidget.h"

#include "foundation/widgets/GroupOrigin.h"

C_FloatInputWidget::C_FloatInputWidget(int x, int y, int w, int h, const char* label, double maxValue,
                                       unsigned int /*nbChars*/, unsigned int /*maxIntegerDigits*/,
                                       const std::string& format, unsigned int /*nbIntegerDigits*/)
    : Widget<Fl_Group>(0, 0, w, h, label), m_pInput(nullptr)
{
    align(FL_ALIGN_LEFT);
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));

    m_pInput = new C_FormattedValueInput(this->x(), this->y(), w, h, format, false);
    m_pInput->range(0.0, maxValue);
    m_pInput->setRule(C_FormattedValueInput::Rule(), false);
    setCallBack(m_pInput, &C_FloatInputWidget::onFieldCommitted);

    end();
    show();
}

C_FloatInputWidget::~C_FloatInputWidget() = default;

void C_FloatInputWidget::setValue(double value)
{
    m_pInput->value(value);
    m_pInput->cancelEdit();
}

double C_FloatInputWidget::getValue() const
{
    return m_pInput->value();
}

void C_FloatInputWidget::applyFormat()
{
    m_pInput->cancelEdit();
}

void C_FloatInputWidget::setRule(C_FormattedValueInput::Rule rule, bool negativeAllowed)
{
    m_pInput->setRule(std::move(rule), negativeAllowed);
}

void C_FloatInputWidget::onFieldCommitted()
{
    do_callback();
}
