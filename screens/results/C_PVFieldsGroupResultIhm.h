#pragma once
// Compares the production of two fields of one field group: the hourly DC
// power of the characteristic days of March, June and December on one common
// scale, and the twelve monthly DC energies; the first field in blue, the
// second (optional) in red, their sum as a yellow area. The window is not
// modal: it reads the group live at every selection, and when the group's
// fields changed while it stayed open it lists them again first.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

#include <memory>
#include <vector>

class C_FieldChoiceLists;
class C_PVField;
class C_PVFieldsGroup;
class C_PVMonthResultGraphWidget;
class C_PVYearResultGraphWidget;

class C_PVFieldsGroupResultIhm : public I_StringsLocalizer,
                                 public Widget<Fl_Window>,
                                 public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // A 1000 x 710 top-level window, centred on the screen.
    C_PVFieldsGroupResultIhm();
    ~C_PVFieldsGroupResultIhm() override;

    void setLabels() override;

    // Not owned. Lists the group's fields, first field against no field.
    void setFieldsGroup(C_PVFieldsGroup* group);
    C_PVFieldsGroup* getFieldsGroup() const { return m_FieldsGroup; }
    void refreshFieldLists();

    void onFirstFieldChanged();
    void onSecondFieldChanged();
    void onOk();

    C_PVMonthResultGraphWidget& marchChart() const { return *m_MarchChart; }
    C_PVMonthResultGraphWidget& juneChart() const { return *m_JuneChart; }
    C_PVMonthResultGraphWidget& decemberChart() const { return *m_DecemberChart; }
    C_PVYearResultGraphWidget& yearChart() const { return *m_YearChart; }
    Widget<Fl_Hold_Browser>& firstFieldList() const { return *m_FirstFieldList; }
    Widget<Fl_Hold_Browser>& secondFieldList() const { return *m_SecondFieldList; }
    Widget<Fl_Box>& firstFieldSwatch() const { return *m_FirstFieldSwatch; }
    Widget<Fl_Box>& secondFieldSwatch() const { return *m_SecondFieldSwatch; }
    Widget<Fl_Box>& sumSwatch() const { return *m_SumSwatch; }
    Widget<Fl_Button>& okButton() const { return *m_OkButton; }
    // The common maximum of the three month charts at the last selection.
    double getCommonMaximum() const { return m_CommonMaximum; }

    // The top of the month charts' common range from the hourly series of the
    // three months: the largest value of the first field's days, or with a
    // second field (secondDays not empty) the largest over the months of the
    // sum of both fields' maxima of the month, which bounds every sum curve.
    static double computeCommonMaximum(const std::vector<std::vector<double>>& firstDays,
                                       const std::vector<std::vector<double>>& secondDays);

private:
    // Steps shared by both list callbacks, up to the charts' series.
    bool prepareSelection(Widget<Fl_Hold_Browser>& changedList);
    C_PVMonthResultGraphWidget* monthChart(int k) const;
    void setMonthRanges();

    C_PVMonthResultGraphWidget* m_MarchChart;
    C_PVMonthResultGraphWidget* m_JuneChart;
    C_PVMonthResultGraphWidget* m_DecemberChart;
    C_PVYearResultGraphWidget* m_YearChart;
    Widget<Fl_Hold_Browser>* m_FirstFieldList;
    Widget<Fl_Hold_Browser>* m_SecondFieldList;
    Widget<Fl_Box>* m_FirstFieldSwatch;
    Widget<Fl_Box>* m_SecondFieldSwatch;
    Widget<Fl_Box>* m_SumSwatch;
    Widget<Fl_Button>* m_OkButton;
    C_PVFieldsGroup* m_FieldsGroup;

    std::unique_ptr<C_FieldChoiceLists> m_Lists;
    C_PVField* m_FirstField;
    C_PVField* m_SecondField;
    double m_CommonMaximum;
};
