#pragma once
// Two fields of the field group side by side, month by month: their specific
// AC and DC production (kWh per kWp), the yearly totals and the AC and DC
// performance coefficients, in two tables and two year charts (first field
// blue, second field red). The second field is optional.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

#include <memory>
#include <string>
#include <vector>

class C_FieldChoiceLists;
class C_FieldComparisonFigures;
class C_PVFieldsGroup;
class C_PVYearResultGraphWidget;
class C_ValueOutputWidget;

class C_PVFieldsGroupResult2Ihm : public I_StringsLocalizer,
                                  public Widget<Fl_Window>,
                                  public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // A 1000 x 710 top-level window, centred on the screen.
    C_PVFieldsGroupResult2Ihm();
    ~C_PVFieldsGroupResult2Ihm() override;

    void setLabels() override;

    // Not owned; the group holds at least one field. Lists its fields and
    // shows the first one against no field.
    void setFieldsGroup(C_PVFieldsGroup* group);
    C_PVFieldsGroup* getFieldsGroup() const { return m_FieldsGroup; }
    void fillFieldBrowsers();

    void onFirstFieldChoice();
    void onSecondFieldChoice();
    void onOk();

    C_PVYearResultGraphWidget& acChart() const { return *m_ACChart; }
    C_PVYearResultGraphWidget& dcChart() const { return *m_DCChart; }
    Widget<Fl_Hold_Browser>& firstFieldList() const { return *m_FirstFieldList; }
    Widget<Fl_Hold_Browser>& secondFieldList() const { return *m_SecondFieldList; }
    Widget<Fl_Box>& firstFieldMark() const { return *m_FirstFieldMark; }
    Widget<Fl_Box>& secondFieldMark() const { return *m_SecondFieldMark; }
    Widget<Fl_Button>& okButton() const { return *m_OkButton; }
    Widget<Fl_Box>& columnHead(int k) const { return *m_ColumnHeads[k]; }
    Widget<Fl_Box>& leftRowLabel(int row) const { return *m_LeftRowLabels[row]; }
    Widget<Fl_Box>& rightRowLabel(int row) const { return *m_RightRowLabels[row]; }
    // Rows 0 to 11 are the months, row 12 the year.
    C_ValueOutputWidget& firstACOutput(int row) const { return *m_FirstACOutputs[row]; }
    C_ValueOutputWidget& secondACOutput(int row) const { return *m_SecondACOutputs[row]; }
    C_ValueOutputWidget& firstDCOutput(int row) const { return *m_FirstDCOutputs[row]; }
    C_ValueOutputWidget& secondDCOutput(int row) const { return *m_SecondDCOutputs[row]; }
    C_ValueOutputWidget& firstACCoefficient() const { return *m_FirstACCoefficient; }
    C_ValueOutputWidget& firstDCCoefficient() const { return *m_FirstDCCoefficient; }
    C_ValueOutputWidget& secondACCoefficient() const { return *m_SecondACCoefficient; }
    C_ValueOutputWidget& secondDCCoefficient() const { return *m_SecondDCCoefficient; }

private:
    void buildTable();
    void showSecondOutputs(bool visible);
    // Writes a field's figures into one AC column, one DC column and two coefficients.
    static void writeFigures(const C_FieldComparisonFigures& figures,
                             const std::vector<C_ValueOutputWidget*>& ac,
                             const std::vector<C_ValueOutputWidget*>& dc,
                             C_ValueOutputWidget& acCoefficient,
                             C_ValueOutputWidget& dcCoefficient);

    C_PVYearResultGraphWidget* m_ACChart;
    C_PVYearResultGraphWidget* m_DCChart;
    Widget<Fl_Hold_Browser>* m_FirstFieldList;
    Widget<Fl_Hold_Browser>* m_SecondFieldList;
    Widget<Fl_Box>* m_FirstFieldMark;
    Widget<Fl_Box>* m_SecondFieldMark;
    Widget<Fl_Button>* m_OkButton;
    std::vector<Widget<Fl_Box>*> m_ColumnHeads;
    std::vector<Widget<Fl_Box>*> m_LeftRowLabels;
    std::vector<Widget<Fl_Box>*> m_RightRowLabels;
    std::vector<C_ValueOutputWidget*> m_FirstACOutputs;
    std::vector<C_ValueOutputWidget*> m_SecondACOutputs;
    std::vector<C_ValueOutputWidget*> m_FirstDCOutputs;
    std::vector<C_ValueOutputWidget*> m_SecondDCOutputs;
    C_ValueOutputWidget* m_FirstACCoefficient;
    C_ValueOutputWidget* m_FirstDCCoefficient;
    C_ValueOutputWidget* m_SecondACCoefficient;
    C_ValueOutputWidget* m_SecondDCCoefficient;
    C_PVFieldsGroup* m_FieldsGroup;

    std::unique_ptr<C_FieldChoiceLists> m_Lists;
};
