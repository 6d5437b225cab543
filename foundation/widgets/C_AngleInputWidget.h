#pragma once
// Common body of the latitude and longitude fields: one geographic coordinate,
// typed either in decimal degrees or in degrees, minutes and seconds of arc, with
// the hemisphere chosen apart, and kept in signed radians (negative south or
// west). The two fields differ only by the texts, widths and limits of their
// C_AngleInputWidget::Description.

#include "foundation/widgets/C_FloatInputWidget.h"
#include "foundation/widgets/C_UnsignedIntInputWidget.h"
#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <string>

class C_AngleInputWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // Layout of the group, relative to its own origin.
    static constexpr int WIDTH = 335;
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

    // True when the last edit changed the value; false after a keystroke that
    // a field refused.
    bool changed() const;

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

protected:
    // x and y are relative to the origin of the group being built.
    C_AngleInputWidget(int x, int y, const Description& description);
    ~C_AngleInputWidget() override;

    void storeValue(double radians);
    const double& value() const { return m_Value; }

private:
    // Keystrokes refused by the numeric fields, all together.
    unsigned int refusedEdits() const;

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
    unsigned int m_RefusedEditsAtLastEdit;
};
