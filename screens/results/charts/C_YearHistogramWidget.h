#pragma once
// Twelve monthly values as a bar chart with a title and each month's short
// name under its bar; a month's tooltip gives its name and value. Its edit
// button swaps the chart for twelve numeric inputs with Ok and Cancel;
// closing them fires the widget's own callback, so that its owner reads the
// values back. The inputs are judged together at Ok, each by the range its
// owner gave it: the months kept are taken, the months refused keep their
// values and are named in one message; the chart never draws a refused value.

#include "catalogue/ValueRanges.h"
#include "foundation/I_StringsLocalizer.h"
#include "screens/results/charts/C_FramedChart.h"
#include "screens/generic/ProgramWidgets.h"

#include <functional>
#include <string>
#include <vector>

class Fl_PNG_Image;

class C_YearHistogramWidget : public I_StringsLocalizer,
                              public Widget<Fl_Group>,
                              public I_CallBackHandler<Fl_Widget*, void, void, false>,
                              public C_FramedChart
{
public:
    // A 370 x 337 chart at (x, y), window coordinates.
    C_YearHistogramWidget(int x, int y);
    ~C_YearHistogramWidget() override;

    void setLabels() override;
    void draw() override;

    // Twelve monthly values, January first; the tooltips follow, no redraw.
    void setValues(const std::vector<double>& values);
    std::vector<double>& getValues() { return m_Values; }

    // Redraws.
    void setBarColor(const Fl_Color& colour);
    const Fl_Color& getBarColor() const { return m_BarColor; }
    // Activates or greys the edit button (an open editor stays open).
    void setEditable(bool editable);
    void setEditButtonVisible(bool visible);
    bool isEditing() const { return m_Editing; }

    std::vector<double> computeAxisScale() const;

    // The edit button: the inputs show the stored values.
    void openEditor();
    // Ok: the months the inputs' ranges keep become the values, the editor
    // closes, then the months refused are named.
    void onEditOk();
    // Cancel, and the end of Ok: back to the chart; fires the widget's callback.
    void closeEditor();

    // The input that edits month m: January to June down the left column,
    // July to December down the right one.
    Widget<Fl_Value_Input>& inputOfMonth(unsigned month);

    // Gives every month's input the range and shown scale of the values'
    // entry in the one table of values (catalogue/ValueFields.h), the entry
    // the loads bound the series to; a month refused is named "<series>,
    // <month>", the series named by seriesName (Windows-1252).
    void giveMonths(const C_ValueField& entry, std::function<std::string()> seriesName);
    // The entry given to the months, or nullptr.
    const C_ValueField* monthsEntry() const { return m_MonthsEntry; }
    // Each month's input with the entry given to the months, January first;
    // none before giveMonths.
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> valueFields();
    // The twelve values as the model stores them, shown x the entry's scale;
    // and the values shown, back in the model's units.
    void showStored(const std::vector<double>& stored);
    std::vector<double> storedValues() const;

private:
    // The editor's widgets shown and the chart's hidden, or the other way round.
    void showEditor(bool editing);
    // Each month box's tooltip: the month's name and value.
    void showValueTooltips();
    // The entry's shown scale; 1 before the months are given one.
    double shownScale() const;

    std::vector<double> m_Values;
    std::vector<Widget<Fl_Box>*> m_Captions;
    std::vector<std::string> m_CaptionTexts; // each month's value, one decimal
    std::vector<Widget<Fl_Value_Input>*> m_Inputs;
    std::vector<Widget<Fl_Box>*> m_MonthBoxes;
    std::vector<std::string> m_GridLabels;
    bool m_Editing;
    Fl_Color m_BarColor;
    Widget<Fl_Button>* m_EditButton;
    Widget<Fl_Button>* m_OkButton;
    Widget<Fl_Button>* m_CancelButton;
    Fl_PNG_Image* m_EditIcon;
    const C_ValueField* m_MonthsEntry;
};
