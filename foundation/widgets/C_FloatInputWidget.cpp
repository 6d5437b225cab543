#include "foundation/widgets/C_FloatInputWidget.h"

#include "foundation/widgets/GroupOrigin.h"

#include <FL/Fl.H>

#include <sstream>

C_FloatInputWidget::C_FloatInputWidget(int x, int y, int w, int h, const char* label, double maxValue,
                                       unsigned int nbChars, unsigned int maxIntegerDigits,
                                       const std::string& format, unsigned int nbIntegerDigits)
    : Widget<Fl_Group>(0, 0, w, h, label)
    , m_pInput(nullptr)
    , m_NbChars(nbChars)
    , m_MaxIntegerDigits(maxIntegerDigits)
    , m_NbIntegerDigits(nbIntegerDigits)
    , m_MaxValue(maxValue)
    , m_Format(format)
    , m_RefusedEdits(0)
{
    align(FL_ALIGN_LEFT);
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));

    m_pInput = new GuardedTextInput<Fl_Float_Input>(0, 0, w, h);
    add(m_pInput);
    m_pInput->resize(this->x(), this->y(), this->w(), this->h());
    m_pInput->when(FL_WHEN_CHANGED | FL_WHEN_NOT_CHANGED);
    m_pInput->show();
    setCallBack(m_pInput, &C_FloatInputWidget::validate);

    end();
    show();
}

C_FloatInputWidget::~C_FloatInputWidget()
{
    remove(m_pInput);
    delete m_pInput;
}

void C_FloatInputWidget::setValue(double value)
{
    m_Format.clear();
    m_Text = (m_Format % value).str();
    m_pInput->value(m_Text.c_str());
}

double C_FloatInputWidget::getValue() const
{
    std::istringstream stream(m_pInput->value());
    double value = 0.0;
    if (!(stream >> value))
        value = 0.0;
    return value;
}

void C_FloatInputWidget::applyFormat()
{
    setValue(getValue());
}

int C_FloatInputWidget::handle(int event)
{
    if (event == FL_UNFOCUS)
        applyFormat();
    return m_pInput->handle(event);
}

// Digits with at most one point, at most m_MaxIntegerDigits of them before it.
// FLTK's float input also lets exponents, signs and hexadecimal digits through;
// none of them has a place in a fixed-layout field, and a text such as "0x12.5"
// would show a number other than the one read. A text without its point is the
// integer part being typed (the whole text selected and typed over), unless the
// edit took the point away from decimals that stay after the cursor: those would
// silently become integer digits. pointIndex is the text's size when it has no point.
bool C_FloatInputWidget::isAcceptable(const std::string& text, int cursor,
                                      std::string::size_type& pointIndex) const
{
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    pointIndex = text.find('.');
    if (pointIndex == std::string::npos)
    {
        const bool pointRemoved = m_Text.find('.') != std::string::npos;
        if (pointRemoved && cursor < static_cast<int>(text.size()))
            return false;
        pointIndex = text.size();
    }
    else if (text.find('.', pointIndex + 1) != std::string::npos)
        return false;
    if (pointIndex > m_MaxIntegerDigits)
        return false;
    return getValue() <= m_MaxValue;
}

void C_FloatInputWidget::validate()
{
    std::string text = m_pInput->value();
    int cursor = m_pInput->position();
    std::string::size_type point = 0;
    if (!isAcceptable(text, cursor, point))
    {
        refuse();
        return;
    }

    const bool hasPoint = point < text.size();
    if (hasPoint && point == 0)
    {
        text.insert(0, "0");
        point = 1;
        ++cursor;
    }
    // At most m_NbChars - m_NbIntegerDigits - 1 decimals survive.
    const std::string::size_type kept = point + m_NbChars - m_NbIntegerDigits;
    if (text.size() > kept)
        text.resize(kept);
    const bool changed = text != m_Text;
    m_Text = text;
    m_pInput->value(m_Text.c_str());
    if (hasPoint && point == m_NbIntegerDigits && cursor == static_cast<int>(point))
        ++cursor; // step over the point after the last nominal integer digit
    m_pInput->position(cursor, cursor);
    if (changed)
        do_callback();
}

// The last accepted text comes back, caret and selection as they were. With
// no selection, the character after the caret is then selected, so that the
// next key typed replaces it: the field behaves as an overwrite field over its
// layout. The point itself is never selected.
void C_FloatInputWidget::refuse()
{
    ++m_RefusedEdits;
    m_pInput->restore(m_Text);
    if (m_pInput->hadSelection())
        return;
    const int caret = m_pInput->position();
    if (caret < static_cast<int>(m_Text.size()) && m_Text[caret] != '.')
        m_pInput->position(caret, caret + 1);
}
