/*
 * Keeps one coordinate in m_Value, in signed radians, and shows it as decimal degrees or as
 * degrees, minutes and seconds, the sign being carried by the hemisphere choice. Data runs two
 * ways: onValueChanged reads the fields of the current format into m_Value and fires the widget's
 * callback if it moved, while storeValue and a change of format rewrite the fields from m_Value
 * through onFormatChange. A minus typed in the degrees must move to the hemisphere choice before
 * the angle is read, because the fields are read as magnitudes.
 */
#include "foundation/widgets/C_AngleInputWidget.h"

#include "foundation/Units.h"
#include "foundation/widgets/GroupOrigin.h"

#include <FL/Fl_Value_Input.H>

#include <cmath>

namespace
{
const char* const SECONDS_SYMBOL = "\"";

// The fields' widths were laid out for the narrow fonts of the original desktop;
// the toolkit's sans-serif font on Linux is wider at the normal size, so the
// complete texts ("23.7600", "002.35220000", the format names) are drawn one
// size smaller to fit in full.
constexpr Fl_Fontsize FIELD_TEXT_SIZE = 12;
constexpr int SECONDS_WIDTH = 90;

void fitText(Fl_Group* numericField)
{
    // The cast is unchecked: the value input has to stay the first child of each numeric field.
    static_cast<Fl_Value_Input*>(numericField->child(0))->textsize(FIELD_TEXT_SIZE);
}

// Seconds shown with four decimals.
double shownSeconds(double seconds)
{
    // Scaling by 10000 keeps four decimals: 59.99996 becomes 599999.6, rounds to 600000 and comes
    // back as 60.0, so the result can reach a full minute.
    return std::round(seconds * 1e4) / 1e4;
}
} // namespace

C_AngleInputWidget::C_AngleInputWidget(int x, int y, const Description& d)
    : Widget<Fl_Group>(0, 0, WIDTH, HEIGHT, d.label)
    , m_Value(0.0)
    , m_PreviousValue(0.0)
    , m_pDecimalInput(nullptr)
    , m_pDegreesInput(nullptr)
    , m_pMinutesInput(nullptr)
    , m_pSecondsInput(nullptr)
    , m_pFormatChoice(nullptr)
    , m_pHemisphereChoice(nullptr)
    , m_DecimalMode(false)
    , m_MaxDegrees(d.maxDegrees)
{
    align(FL_ALIGN_LEFT);
    // The group is moved before its children exist, because the two choices below take their
    // absolute place from this->x() and this->y().
    position(x + GroupOrigin::x(parent()), y + GroupOrigin::y(parent()));
    begin();

    m_pHemisphereChoice = new Widget<Fl_Choice>(this->x(), this->y(), 45, 25);
    m_pHemisphereChoice->setTooltip("H\xE9misph\xE8re");
    m_pHemisphereChoice->addItem(d.firstHemisphere);
    m_pHemisphereChoice->addItem(d.secondHemisphere);
    m_pHemisphereChoice->value(0);
    setCallBack(m_pHemisphereChoice, &C_AngleInputWidget::onValueChanged);

    const std::string degreesFormat = d.degreesFormat;
    // A limit of 180 needs three digits for its degrees, a limit of 90 only two.
    const unsigned int degreesDigits = d.maxDegrees >= 100 ? 3 : 2;
    m_pDecimalInput = new C_FloatInputWidget(45, 0, 100, 25, nullptr, d.maxDegrees, d.nbDecimalChars,
                                             degreesDigits, d.decimalFormat, degreesDigits);
    m_pDegreesInput = new C_UnsignedIntInputWidget(45, 0, d.degreesWidth, 25, nullptr, d.maxDegrees,
                                                   degreesDigits, degreesFormat);
    m_pMinutesInput = new C_UnsignedIntInputWidget(90, 0, 25, 25, "\xB0", 59, 2, "%|1$02d|");
    // Wide enough for seconds typed with every decimal they may show.
    m_pSecondsInput = new C_FloatInputWidget(125, 0, SECONDS_WIDTH, 25, "'", 59.9999, 7, 2, "%|1$07.4f|", 2);

    m_pDecimalInput->setTooltip("Degr\xE9s d\xE9" "cimaux");
    m_pDegreesInput->setTooltip("Degr\xE9s d'arc (entiers)");
    m_pMinutesInput->setTooltip("Minutes d'arc (enti\xE8res)");
    m_pSecondsInput->setTooltip("Secondes d'arc (d\xE9" "cimales)");
    m_pDecimalInput->setValue(0.0);
    m_pDegreesInput->setValue(0);
    m_pMinutesInput->setValue(0);
    m_pSecondsInput->setValue(0.0);
    for (Fl_Group* field : {static_cast<Fl_Group*>(m_pDecimalInput), static_cast<Fl_Group*>(m_pDegreesInput),
                            static_cast<Fl_Group*>(m_pMinutesInput), static_cast<Fl_Group*>(m_pSecondsInput)})
        fitText(field);
    m_pDegreesInput->hide();
    m_pMinutesInput->hide();
    m_pSecondsInput->hide();
    setCallBack(m_pDecimalInput, &C_AngleInputWidget::onValueChanged);
    setCallBack(m_pDegreesInput, &C_AngleInputWidget::onValueChanged);
    setCallBack(m_pMinutesInput, &C_AngleInputWidget::onValueChanged);
    setCallBack(m_pSecondsInput, &C_AngleInputWidget::onValueChanged);

    // Starts at 225, ten pixels after the seconds field ends (125 + 90 = 215). The label is drawn
    // in that gap, on the left, and so serves as the unit sign of the seconds.
    m_pFormatChoice = new Widget<Fl_Choice>(this->x() + 135 + SECONDS_WIDTH, this->y(), 140, 25);
    m_pFormatChoice->align(FL_ALIGN_LEFT);
    m_pFormatChoice->setTooltip(d.formatTooltip);
    m_pFormatChoice->addItem(d.decimalItem);
    m_pFormatChoice->addItem(d.dmsItem);
    m_pFormatChoice->value(1);
    m_pFormatChoice->textsize(FIELD_TEXT_SIZE);
    m_pHemisphereChoice->textsize(FIELD_TEXT_SIZE);
    setCallBack(m_pFormatChoice, &C_AngleInputWidget::onFormatChange);

    end();
    show();
    // Item 1 of the format choice was selected above, so this call hides the decimal field, shows
    // the other three and fills them from the initial value 0.
    onFormatChange();
}

C_AngleInputWidget::~C_AngleInputWidget() = default;

void C_AngleInputWidget::setLabels(const std::string& label, const std::string& hemisphereTooltip,
                                   const std::string& decimalTooltip, const std::string& degreesTooltip,
                                   const std::string& minutesTooltip, const std::string& secondsTooltip,
                                   const std::string& formatTooltip)
{
    setLabel(label);
    m_pHemisphereChoice->setTooltip(hemisphereTooltip);
    m_pDecimalInput->setTooltip(decimalTooltip);
    m_pDegreesInput->setTooltip(degreesTooltip);
    m_pMinutesInput->setTooltip(minutesTooltip);
    m_pSecondsInput->setTooltip(secondsTooltip);
    m_pFormatChoice->setTooltip(formatTooltip);
}

bool C_AngleInputWidget::changed() const
{
    return m_Value != m_PreviousValue;
}

double C_AngleInputWidget::signedDegrees(double magnitude) const
{
    // Item 1 is the second hemisphere, the negative one: 12 gives -12 there and 12 with item 0.
    return m_pHemisphereChoice->value() == 1 ? -magnitude : magnitude;
}

void C_AngleInputWidget::setDegreesRule(const DegreesRule& angleRule, const std::function<std::string()>& angleName)
{
    // Whole degrees within the range and minutes and seconds below 60 always
    // make an angle within it: the whole degrees of the limit grey out the
    // minutes and seconds. The degrees are judged as typed, with their sign:
    // the minus typed, or else the hemisphere's, which a refusal then names.
    // Without a rule for them, a minus is refused.
    const Rule degreesRule = [this, angleRule](double typed)
    {
        // With no rule given, an empty text accepts the number.
        if (!angleRule)
            return std::string();
        if (typed < 0.0)
            return angleRule(typed, typed, std::string());
        // With 95 typed and the second hemisphere chosen, the rule receives -95 as the coordinate,
        // 95 as typed and that hemisphere's item text.
        return angleRule(signedDegrees(typed), typed, m_pHemisphereChoice->getItemText(m_pHemisphereChoice->value()));
    };
    const bool signTyped = static_cast<bool>(angleRule);
    m_pDecimalInput->setRule(degreesRule, signTyped);
    m_pDegreesInput->setRule(degreesRule, signTyped);
    if (angleName)
    {
        m_pDecimalInput->setName(angleName);
        m_pDegreesInput->setName(angleName);
    }
}

void C_AngleInputWidget::storeValue(double radians)
{
    // The fields and the hemisphere are rebuilt from the new value, and the widget's own callback
    // is not fired from here.
    m_Value = radians;
    onFormatChange();
}

void C_AngleInputWidget::takeSignTyped(C_NumberInputWidget& degrees)
{
    const double typed = degrees.heldNumber();
    // Written as a negation so that NaN leaves here too, along with zero and positive numbers.
    if (!(typed < 0.0))
        return;
    // The choice is set, not toggled: -33 typed while the second hemisphere is already chosen
    // stays negative.
    m_pHemisphereChoice->value(1);
    degrees.showNumber(-typed);
}

void C_AngleInputWidget::onValueChanged()
{
    m_PreviousValue = m_Value;
    // Both fields are tried whatever the format; the one not in use was last filled with a
    // magnitude, which takeSignTyped leaves alone.
    takeSignTyped(*m_pDecimalInput);
    takeSignTyped(*m_pDegreesInput);
    double degrees = 0.0;
    if (m_DecimalMode)
    {
        degrees = m_pDecimalInput->getValue();
    }
    else
    {
        if (m_pDegreesInput->getValue() == m_MaxDegrees)
        {
            // At the limit the minutes and seconds are emptied before they are greyed out, so the
            // sum below is exactly the limit and cannot pass it.
            m_pMinutesInput->setValue(0);
            m_pMinutesInput->deactivate();
            m_pSecondsInput->setValue(0.0);
            m_pSecondsInput->deactivate();
        }
        else
        {
            m_pMinutesInput->activate();
            m_pSecondsInput->activate();
        }
        // 48 degrees 51 minutes 30 seconds: 30 / 60 = 0.5, then 51.5 / 60 = 0.85833, which gives
        // 48.85833 degrees.
        degrees = m_pDegreesInput->getValue() + (m_pMinutesInput->getValue() + m_pSecondsInput->getValue() / 60.0) / 60.0;
    }
    m_Value = signedDegrees(degrees) * Units::DEG_TO_RAD;
    // Choosing the second hemisphere at zero gives -0.0, which compares equal to 0.0: no callback
    // is fired, and the next onFormatChange puts the choice back on the first hemisphere.
    if (m_Value != m_PreviousValue)
        do_callback();
}

void C_AngleInputWidget::onFormatChange()
{
    m_DecimalMode = m_pFormatChoice->value() == 0;
    if (m_DecimalMode)
    {
        // The fields are filled from m_Value, not from those of the other format, so switching
        // back and forth leaves the value itself untouched.
        FillDDD();
        m_pDecimalInput->show();
        m_pFormatChoice->setLabel("");
        m_pDegreesInput->hide();
        m_pMinutesInput->hide();
        m_pSecondsInput->hide();
    }
    else
    {
        FillDMS();
        m_pDecimalInput->hide();
        m_pFormatChoice->setLabel(SECONDS_SYMBOL);
        m_pDegreesInput->show();
        m_pMinutesInput->show();
        m_pSecondsInput->show();
    }
    updateHemisphere();
}

void C_AngleInputWidget::FillDDD()
{
    m_pDecimalInput->setValue(std::fabs(m_Value * Units::RAD_TO_DEG));
}

void C_AngleInputWidget::FillDMS()
{
    // Works in whole seconds of arc plus a fraction. For 48.85833 degrees, about 175890 seconds:
    // 175890 / 3600 = 48 degrees, rest 3090; 3090 / 60 = 51 minutes, and 30 seconds remain. Even
    // 180 degrees is only 648000, which fits an int.
    const double arcSeconds = std::fabs(m_Value * Units::RAD_TO_DEG) * 3600.0;
    const int whole = static_cast<int>(arcSeconds);
    const double fraction = arcSeconds - whole;
    const int rest = whole % 3600;
    m_pDegreesInput->setValue(static_cast<unsigned int>(whole / 3600));
    m_pMinutesInput->setValue(static_cast<unsigned int>(rest / 60));
    // The seconds field holds the seconds it shows, four decimals (a few
    // millimetres on the ground), which may round up to a whole minute.
    m_pSecondsInput->setValue(shownSeconds(fraction + rest % 60));
    // Carries from right to left, so the order of the two tests matters: seconds reading 60 become
    // 0 and add a minute, and minutes that then read 60 become 0 and add a degree. That way 10
    // degrees 59 minutes 60 seconds turns into 11 degrees.
    if (m_pSecondsInput->getValue() >= 60.0)
    {
        m_pMinutesInput->setValue(static_cast<unsigned int>(rest / 60 + 1));
        m_pSecondsInput->setValue(0.0);
    }
    if (m_pMinutesInput->getValue() == 60)
    {
        m_pDegreesInput->setValue(static_cast<unsigned int>(whole / 3600 + 1));
        m_pMinutesInput->setValue(0);
    }
}

void C_AngleInputWidget::updateHemisphere()
{
    // Zero belongs to the first hemisphere.
    m_pHemisphereChoice->value(m_Value >= 0.0 ? 0 : 1);
}
