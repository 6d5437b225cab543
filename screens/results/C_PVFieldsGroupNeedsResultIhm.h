#pragma once
// Hour by hour, the production of the field group against the needs of the
// project on the characteristic days of two months the user picks: two
// production and needs charts one above the other, each with its month
// choice, on one vertical scale that does not depend on the months shown.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

class C_MonthProductionNeedsGraphWidget;
class C_PVFieldsGroup;

class C_PVFieldsGroupNeedsResultIhm : public I_StringsLocalizer,
                                      public Widget<Fl_Window>,
                                      public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // A 1000 x 710 top-level window, centred on the screen, showing June and December.
    C_PVFieldsGroupNeedsResultIhm();
    ~C_PVFieldsGroupNeedsResultIhm() override;

    void setLabels() override;

    // Not owned; the charts are refreshed from it at once.
    void setFieldsGroup(C_PVFieldsGroup* group);
    C_PVFieldsGroup* getFieldsGroup() const { return m_FieldsGroup; }

    // 0 = January.
    void setFirstMonth(int month);
    void setSecondMonth(int month);
    int getFirstMonth() const { return m_FirstMonth; }
    int getSecondMonth() const { return m_SecondMonth; }

    // Both charts from the group and its project's needs; nothing without a group.
    void updateCharts();

    void onFirstMonthChosen();
    void onSecondMonthChosen();
    void onOk();

    Widget<Fl_Choice>& firstMonthChoice() const { return *m_FirstMonthChoice; }
    Widget<Fl_Choice>& secondMonthChoice() const { return *m_SecondMonthChoice; }
    C_MonthProductionNeedsGraphWidget& firstChart() const { return *m_FirstChart; }
    C_MonthProductionNeedsGraphWidget& secondChart() const { return *m_SecondChart; }
    Widget<Fl_Button>& okButton() const { return *m_OkButton; }

private:
    static void fillMonths(Widget<Fl_Choice>& choice, int month, const I_StringsLocalizer& texts);

    Widget<Fl_Choice>* m_FirstMonthChoice;
    Widget<Fl_Choice>* m_SecondMonthChoice;
    C_MonthProductionNeedsGraphWidget* m_FirstChart;
    C_MonthProductionNeedsGraphWidget* m_SecondChart;
    Widget<Fl_Button>* m_OkButton;
    C_PVFieldsGroup* m_FieldsGroup;
    int m_FirstMonth;
    int m_SecondMonth;
};
