#pragma once
// Common body of the latitude and longitude fields: one geographic coordinate,
// typed either in decimal degrees or in degrees, minutes and seconds of arc, with
// the hemisphere chosen apart, and kept in signed radians (negative south or
// west). The two fields differ only by the texts, widths and limits of their
// C_AngleInputWidget::Description.
//
// Each numeric field is a value field (ValueInputWidget): what is typed in it
// is judged when the field is left or at Return, never while the designer
// types, and the value moves once, to the angle the fields then show. The
// owner gives the fields their rules (setDegreesRule; the minutes and the
// seconds fields their own), in the designer's words.
//
// The degrees are typed without sign, the hemisphere chosen apart; degrees
// typed with a minus are the coordinate signed as maps write it (-33 is
// 33 degrees south, -0.57 is 0.57 degrees west): the hemisphere choice then
// shows the southern (western) one and the field the degrees without sign.

#include "foundation/widgets/C_FloatInputWidget.h"
#include "foundation/widgets/C_UnsignedIntInputWidget.h"
#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <functional>
#include <string>

class C_AngleInputWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // Layout of the group, relative to its own origin.
    static constexpr int WIDTH = 365;
    static constexpr int HEIGHT = 25;

    // What differs between the latitude and the longitude fields.
    struct Description
    {
        const char* label;
        const char* firstHemisphere;
        const char* secondHemisphere;
        int degreesWidth;
        const char* formatTooltip;
        unsigned int maxDegrees;       // whole degrees that grey out minutes and seconds
        unsigned int nbDecimalChars;   // decimal-degree field: length of a complete text
        const char* decimalFormat;
        const char* degreesFormat;
        const char* decimalItem;
        const char* dmsItem;
    };

    void setLabels(const std::string& label, const std::string& hemisphereTooltip,
                   const std::string& decimalTooltip, const std::string& degreesTooltip,
                   const std::string& minutesTooltip, const std::string& secondsTooltip,
                   const std::string& formatTooltip);

    // True when the last edit changed the value.
    bool changed() const;

    // The rule of a number typed: the words refusing it, or an empty text.
    using Rule = C_FormattedValueInput::Rule;
    // The rule of the degrees typed (decimal or whole): it judges
    // signedDegrees, the coordinate signed by the hemisphere chosen or, typed
    // with a minus, by that minus, and words a refusal with what the designer
    // typed: the degrees typed without sign and the hemisphere chosen beside
    // them (95 and "S": 95 degrees south), or the degrees typed with their
    // minus and no hemisphere (-95 and "").
    using DegreesRule =
        std::function<std::string(double signedDegrees, double typed, const std::string& hemisphere)>;
    // Gives the degrees fields (decimal and whole) their rule: angleRule
    // judges the degrees typed; angleName names them in a refusal that no
    // rule words (a text that is no number). The owner gives the minutes and
    // the seconds fields (minutesInput, secondsInput) their own rules and
    // names, as every value field is given its own.
    void setDegreesRule(const DegreesRule& angleRule, const std::function<std::string()>& angleName = {});

    // Callback of every numeric field and of the hemisphere choice.
    void onValueChanged();
    // Callback of the format choice: rebuilds the fields from the value.
    void onFormatChange();
    void FillDDD();
    void FillDMS();
    void updateHemisphere();

    // Children, for tests.
    C_FloatInputWidget& decimalInput() { return *m_pDecimalInput; }
    C_UnsignedIntInputWidget& degreesInput() { return *m_pDegreesInput; }
    C_UnsignedIntInputWidget& minutesInput() { return *m_pMinutesInput; }
    C_FloatInputWidget& secondsInput() { return *m_pSecondsInput; }
    Widget<Fl_Choice>& formatChoice() { return *m_pFormatChoice; }
    Widget<Fl_Choice>& hemisphereChoice() { return *m_pHemisphereChoice; }

protected:
    // x and y are relative to the origin of the group being built.
    C_AngleInputWidget(int x, int y, const Description& description);
    ~C_AngleInputWidget() override;

    void storeValue(double radians);
    const double& value() const { return m_Value; }

private:
    // magnitude (degrees) signed by the hemisphere chosen.
    double signedDegrees(double magnitude) const;
    // Degrees typed with a minus: the second hemisphere is chosen and the
    // field shows them without sign.
    void takeSignTyped(C_NumberInputWidget& degrees);

    double m_Value;
    double m_PreviousValue;
    C_FloatInputWidget* m_pDecimalInput;
    C_UnsignedIntInputWidget* m_pDegreesInput;
    C_UnsignedIntInputWidget* m_pMinutesInput;
    C_FloatInputWidget* m_pSecondsInput;
    Widget<Fl_Choice>* m_pFormatChoice;
    Widget<Fl_Choice>* m_pHemisphereChoice;
    bool m_DecimalMode;
    unsigned int m_MaxDegrees;
};
