#include "foundation/widgets/C_UnsignedIntInputWidget.h"

#include "foundation/widgets/GroupOrigin.h"

#include <FL/Fl.H>

#include <limits>
#include <sstream>

C_UnsignedIntInputWidget::C_UnsignedIntInputWidget(int x, int y, int w, int h, const char* label,
                                                   unsigned int maxValue, unsigned int maxDigits,
                                                   const std::string& format)
    : Widget<Fl_Group>(0, 0, w, h, label)
    , m_pInput(nullptr)
    , m_MaxDigits(maxDigits)
    , m_MaxValue(maxValue)
    , m_Format(format)
    , m_RefusedEdits(0)
{
    align(FL_ALIGN_LEFT);
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));

    m_pInput = new GuardedTextInput<Fl_Int_Input>(0, 0, w, h);
    add(m_pInput);
    m_pInput->resize(this->x(), this->y(), this->w(), this->h());
    m_pInput->when(FL_WHEN_CHANGED | FL_WHEN_NOT_CHANGED);
    m_pInput->show();
    setCallBack(m_pInput, &C_UnsignedIntInputWidget::validate);

    end();
    show();
}

C_UnsignedIntInputWidget::~C_UnsignedIntInputWidget()
{
    remove(m_pInput);
    delete m_pInput;
}

void C_UnsignedIntInputWidget::setValue(unsigned int value)
{
    m_Empty = false;
    m_Format.clear();
    m_Text = (m_Format % value).str();
    m_pInput->value(m_Text.c_str());
}

unsigned int C_UnsignedIntInputWidget::getValue()
{
    std::istringstream stream(m_pInput->value());
    unsigned int value = 0;
    if (!(stream >> value))
    {
        // An overflowing number reads as the largest one, so that it is refused.
        if (stream.fail() && value != std::numeric_limits<unsigned int>::max())
            value = 0;
    }
    return value;
}

void C_UnsignedIntInputWidget::setEmpty()
{
    m_Empty = true;
    m_Text.clear();
    m_pInput->value("");
}

void C_UnsignedIntInputWidget::applyFormat()
{
    if (!m_Empty)
        setValue(getValue());
}

int C_UnsignedIntInputWidget::handle(int event)
{
    if (event == FL_UNFOCUS)
        applyFormat();
    return m_pInput->handle(event);
}

void C_UnsignedIntInputWidget::validate()
{
    std::string text = m_pInput->value();
    int cursor = m_pInput->position();

    // Digits only: FLTK's integer input also lets signs and hexadecimal numbers
    // ("0x1f") through, which would show a number other than the one read.
    bool valid = text.find_first_not_of("0123456789") == std::string::npos;
    if (!text.empty() && text.size() > m_MaxDigits)
        text.resize(m_MaxDigits);
    if (getValue() > m_MaxValue)
        valid = false;

    if (!valid)
    {
        ++m_RefusedEdits;
        m_pInput->restore(m_Text);
        return;
    }
    const bool changed = text != m_Text;
    m_Empty = m_Empty && text.empty();
    m_Text = text;
    m_pInput->value(m_Text.c_str());
    m_pInput->position(cursor, cursor);
    if (changed)
        do_callback();
}
