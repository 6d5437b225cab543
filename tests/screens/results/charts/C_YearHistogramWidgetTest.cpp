// The editable monthly histogram: the chart, and the twelve inputs that its
// edit button opens, driven through its own buttons and inputs.
#include <gtest/gtest.h>

#include "screens/results/charts/C_YearHistogramWidget.h"

#include "ChartTestSupport.h"
#include "RecordingChartPainter.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "support/Screenshot.h"

#include <FL/Fl_Window.H>

#include <limits>

namespace
{
// Same placing as a chart with a 30-pixel margin at the left and above: the left margin also holds
// the edit button, which is 25 wide.
const int X = 10;
const int Y = 10;
const int PLOT_X = X + 30;
const int PLOT_Y = Y + 30;

// Monthly horizontal irradiation of a station, kWh/m2.
std::vector<double> irradiation()
{
    // The values run from 34.6 to 204.2, and the tests rely on single months of them, such as
    // 178.0 in May for the way a whole number is written.
    return {42.2, 65.7, 112.6, 147.3, 178.0, 195.3, 204.2, 178.4, 130.1, 83.5, 47.2, 34.6};
}

// A left click on a widget, as FLTK delivers it.
void click(Fl_Widget* widget)
{
    // FLTK buttons look at the static event fields and not at arguments, so these have to be set
    // before handle(). The pointer must lie inside the widget: a button pressed outside its area
    // does not change state, and its release then runs no callback.
    Fl::e_x = widget->x() + widget->w() / 2;
    Fl::e_y = widget->y() + widget->h() / 2;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    widget->handle(FL_PUSH);
    // On release the mouse button is no longer held, so the state is cleared before the second
    // event. The release is what triggers the callback of a normal button.
    Fl::e_state = 0;
    widget->handle(FL_RELEASE);
}

// Drives the editor through its real buttons and counts the callbacks of the chart itself. The
// child order is plot, edit, ok, cancel and title, then caption, input and month box for each of
// twelve places. The unchecked casts depend on that order.
class EditableHistogram : public ChartTest::ChartFixture<C_YearHistogramWidget>
{
protected:
    EditableHistogram() : ChartFixture(390, 357, "Editable histogram") { m_Calls.attach(m_Chart); }

    Widget<Fl_Button>& editButton() { return static_cast<Widget<Fl_Button>&>(*m_Chart->child(1)); }
    Widget<Fl_Button>& okButton() { return static_cast<Widget<Fl_Button>&>(*m_Chart->child(2)); }
    Widget<Fl_Button>& cancelButton() { return static_cast<Widget<Fl_Button>&>(*m_Chart->child(3)); }
    Widget<Fl_Box>& caption(int k) { return static_cast<Widget<Fl_Box>&>(*m_Chart->child(5 + 3 * k)); }
    Widget<Fl_Value_Input>& input(int i) { return static_cast<Widget<Fl_Value_Input>&>(*m_Chart->child(6 + 3 * i)); }
    Widget<Fl_Box>& monthBox(int k) { return static_cast<Widget<Fl_Box>&>(*m_Chart->child(7 + 3 * k)); }
    // Month m is edited in input (m mod 6) x 2 + (m div 6).
    Widget<Fl_Value_Input>& inputOfMonth(int m) { return input((m % 6) * 2 + m / 6); }

    // Replaces the text of an input by typing, as a user would.
    void retype(Widget<Fl_Value_Input>& valueInput, const std::string& text)
    {
        // Position 0 with the mark at the end selects the whole text, so the first typed character
        // replaces it. Without the selection the new figures would be inserted into the old
        // number.
        valueInput.input.position(0, valueInput.input.size());
        FltkTest::type(&valueInput.input, text);
    }

    // Attached in the constructor, so it counts from the start of each test. It tells how often
    // the owner of the chart would be notified.
    FltkTest::CallbackCounter m_Calls;
};

TEST_F(EditableHistogram, BuildsItsLayout)
{
    EXPECT_EQ(370, m_Chart->w());
    EXPECT_EQ(337, m_Chart->h());
    EXPECT_EQ(FL_THIN_DOWN_BOX, m_Chart->box());
    EXPECT_EQ(FL_NO_LABEL, m_Chart->labeltype());
    // Five single children and three for each month. An ASSERT, since the accessors would
    // otherwise index beyond the last child.
    ASSERT_EQ(5 + 36, m_Chart->children());
    EXPECT_EQ(PLOT_X, plot().x());
    EXPECT_EQ(PLOT_Y, plot().y());
    EXPECT_EQ(336, plot().w());
    EXPECT_EQ(282, plot().h());

    EXPECT_EQ(PLOT_X - 27, editButton().x());
    EXPECT_EQ(PLOT_Y - 27, editButton().y());
    EXPECT_EQ(25, editButton().w());
    EXPECT_EQ(FL_PLASTIC_UP_BOX, editButton().box());
    EXPECT_NE(nullptr, editButton().image()); // the edit icon
    // A new chart is closed: the edit button shows, while ok, cancel and the inputs exist but are
    // hidden. Opening the editor only swaps visibility, so all of the layout can be checked here.
    EXPECT_TRUE(editButton().visible());
    EXPECT_EQ(PLOT_X + 30, okButton().x());
    EXPECT_EQ(Y + 337 - 60, okButton().y());
    EXPECT_EQ(336 - 60, okButton().w());
    EXPECT_FALSE(okButton().visible());
    EXPECT_EQ(Y + 337 - 30, cancelButton().y());
    EXPECT_FALSE(cancelButton().visible());
    Fl_Widget& title = *m_Chart->child(4);
    EXPECT_EQ(PLOT_X + 2, title.x());
    EXPECT_EQ(PLOT_Y - 27, title.y());

    // The right column of fields starts at X + 261 and ends at X + 366, inside the chart width of
    // 370. The variable k counts months for captions and month boxes, but places in the grid for
    // the inputs.
    for (int k = 0; k < 12; ++k)
    {
        EXPECT_EQ(PLOT_X + 28 * k, caption(k).x());
        EXPECT_EQ(Y + 313, caption(k).y());
        EXPECT_EQ(FL_THIN_DOWN_BOX, caption(k).box());
        // Two columns of fields of 105 pixels, for ten figures, the point and
        // a minus; the month names left of them.
        EXPECT_EQ(X + 71 + 190 * (k % 2), input(k).x());
        EXPECT_EQ(PLOT_Y + 40 + 30 * (k / 2), input(k).y());
        EXPECT_EQ(105, input(k).w());
        EXPECT_FALSE(input(k).visible());
        EXPECT_EQ(PLOT_X + 2 + 28 * k, monthBox(k).x());
        EXPECT_EQ(282 + 23, monthBox(k).h());
    }
    // January to June down the left column, July to December down the right.
    EXPECT_EQ(m_Chart->getString("LABEL_JANUARY"), input(0).getLabel());
    EXPECT_EQ(m_Chart->getString("LABEL_JULY"), input(1).getLabel());
    EXPECT_EQ(m_Chart->getString("LABEL_FEBRUARY"), input(2).getLabel());
    EXPECT_EQ(m_Chart->getString("LABEL_DECEMBER"), input(11).getLabel());
    EXPECT_EQ("Mar", caption(2).getLabel()); // the month's short name under its bar
    EXPECT_EQ("March: 0.0", monthBox(2).getTooltip()); // twelve zeros until the first values
    EXPECT_EQ(m_Chart->getString("LABEL_EDITDATA"), editButton().getTooltip());
    EXPECT_EQ(m_Chart->getString("LABEL_OKBUTTON"), okButton().getLabel());
    EXPECT_EQ(m_Chart->getString("LABEL_CANCELBUTTON"), cancelButton().getLabel());
}

TEST_F(EditableHistogram, MonthNamesUnderTheBarsAndEachValueInItsMonthsTooltip)
{
    m_Chart->setValues(irradiation());
    EXPECT_EQ(irradiation(), m_Chart->getValues());
    struct Language
    {
        const char* name;
        std::vector<std::string> captions;
        std::string january;
        std::string july;
    };
    // Labels are compared in the program's single-byte encoding, where \xE9 is an e acute and \xA0
    // a space that does not break. The string for December is split in two because c is a
    // hexadecimal digit and would otherwise be read as part of the escape.
    const Language languages[] = {
        {"English", {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
         "January: 42.2", "July: 204.2"},
        {"Francais", {"Jan", "F\xE9v", "Mar", "Avr", "Mai", "Juin", "Juil", "Ao\xFBt", "Sep", "Oct", "Nov", "D\xE9" "c"},
         "Janvier\xA0: 42.2", "Juillet\xA0: 204.2"},
    };
    // The values are set once, before the loop. Each switch has to rebuild captions and tooltips
    // from what the chart stores, including the French spacing before the colon.
    for (const Language& language : languages)
    {
        ChartTest::Language switched(language.name);
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(language.captions[k], caption(k).getLabel()) << language.name;
        EXPECT_EQ(language.january, monthBox(0).getTooltip());
        EXPECT_EQ(language.july, monthBox(6).getTooltip());
        if (std::string(language.name) == "Francais")
        {
            draw();
            TestSupport::writeScreenshot(m_Window, "year-histogram-francais");
        }
    }
}

TEST_F(EditableHistogram, ZeroValuesAreOnePixelBarsOnTheZeroRow)
{
    m_Chart->setBarColor(60);
    m_Chart->setValues(std::vector<double>(12, 0.0));
    draw();
    EXPECT_EQ((std::vector<std::string>{"10", "0"}), m_Painter.texts()); // the axis {10, 0, 20}
    // In this chart the bars are painted as rectangles and are not child widgets, so they are
    // checked in the recording. Each one holds x, y, width and height.
    const auto bars = m_Painter.of("rect");
    ASSERT_EQ(12u, bars.size());
    // With the zero on the bottom row of a 282-row plot, offset 281, a zero value still gets a
    // height of 1, because both end rows of a bar count.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ((std::vector<int>{PLOT_X + 2 + 28 * k, PLOT_Y + 281, 24, 1}), bars[k].numbers);
    // Grid lines first, then the bars in the bar colour.
    EXPECT_LT(m_Painter.indexOf("line"), m_Painter.indexOf("rect"));
    // The call that carries the bar colour comes two places before the first rectangle. This index
    // depends on the exact sequence of painter calls, so an extra call in between breaks the test
    // without changing the picture.
    EXPECT_EQ(60, m_Painter.calls()[m_Painter.indexOf("rect") - 2].numbers[0]);
}

TEST_F(EditableHistogram, BarsReachFromTheirValueToTheZeroRowOnEitherSide)
{
    std::vector<double> values = irradiation();
    values[11] = -20.0;
    m_Chart->setValues(values);
    draw();
    const std::vector<double> scale = m_Chart->computeAxisScale();
    // Both ends are rounded outwards to a step of 50 and then moved one step further: -20 goes to
    // -50 and on to -100, 204.2 to 250 and on to 300.
    EXPECT_EQ((std::vector<double>{50, -100, 300}), scale); // -20 to 204.2
    const int zero = ChartTest::row(0, scale, plot());
    const auto bars = m_Painter.of("rect");
    ASSERT_EQ(12u, bars.size());
    // A positive bar has its value row as top, a negative one the zero row. On 281 intervals for
    // 400 units, zero lies about 211 rows below the plot top and -20 about 225, which makes the
    // December bar some 15 pixels high.
    const int top = ChartTest::row(values[6], scale, plot());
    EXPECT_EQ((std::vector<int>{PLOT_X + 2 + 28 * 6, top, 24, zero - top + 1}), bars[6].numbers);
    const int below = ChartTest::row(-20.0, scale, plot());
    EXPECT_EQ((std::vector<int>{PLOT_X + 2 + 28 * 11, zero, 24, below - zero + 1}), bars[11].numbers);
}

TEST_F(EditableHistogram, OkWritesTheTypedValuesAndNotifiesTheOwner)
{
    m_Chart->setValues(irradiation());
    // Opening takes away the plot, captions, month boxes and edit button, and fills each input
    // from the stored value of its month. The comparison by month also proves the mapping of
    // inputOfMonth() against the widget.
    click(&editButton());
    EXPECT_TRUE(m_Chart->isEditing());
    EXPECT_FALSE(plot().visible());
    EXPECT_FALSE(editButton().visible());
    EXPECT_TRUE(okButton().visible());
    EXPECT_TRUE(cancelButton().visible());
    for (int m = 0; m < 12; ++m)
    {
        EXPECT_TRUE(inputOfMonth(m).visible());
        EXPECT_FALSE(caption(m).visible());
        EXPECT_FALSE(monthBox(m).visible());
        EXPECT_EQ(irradiation()[m], inputOfMonth(m).value()) << m;
    }
    // The open editor draws no chart.
    draw();
    // Draws with the editor open must leave the recording empty, grid and labels included, or the
    // chart would show through between the fields.
    EXPECT_TRUE(m_Painter.calls().empty());

    retype(inputOfMonth(2), "120.5");
    retype(inputOfMonth(9), "90");
    // Typing alone changes no stored value that the owner hears about; the callback waits for ok
    // and then comes once for both edited months.
    EXPECT_EQ(0, m_Calls.calls);
    click(&okButton());
    EXPECT_FALSE(m_Chart->isEditing());
    EXPECT_EQ(1, m_Calls.calls);
    // The ten untouched months must come back exactly equal, so passing through the inputs may not
    // round them.
    std::vector<double> expected = irradiation();
    expected[2] = 120.5;
    expected[9] = 90.0;
    EXPECT_EQ(expected, m_Chart->getValues());
    EXPECT_EQ("March: 120.5", monthBox(2).getTooltip());
    EXPECT_EQ("October: 90.0", monthBox(9).getTooltip());
    EXPECT_TRUE(plot().visible());
    EXPECT_TRUE(editButton().visible());
    EXPECT_FALSE(okButton().visible());
    EXPECT_FALSE(inputOfMonth(2).visible());
    EXPECT_TRUE(caption(2).visible());
}

TEST_F(EditableHistogram, OkWithUnchangedInputsStillRewritesAndNotifies)
{
    m_Chart->setValues(irradiation());
    click(&editButton());
    click(&okButton());
    // The owner cannot take the callback as proof of a change: ok notifies even when each input
    // still holds what it was filled with.
    EXPECT_EQ(1, m_Calls.calls);
    EXPECT_EQ(irradiation(), m_Chart->getValues());
    EXPECT_EQ("February: 65.7", monthBox(1).getTooltip());
}

TEST_F(EditableHistogram, CancelChangesNothingButNotifiesAndTheNextOpeningShowsTheStoredValues)
{
    m_Chart->setValues(irradiation());
    click(&editButton());
    // The text is left in the input when cancel closes the editor, so the reopening below shows
    // whether the fields are loaded afresh.
    retype(inputOfMonth(4), "999");
    click(&cancelButton());
    EXPECT_FALSE(m_Chart->isEditing());
    // Cancel notifies as well, so an owner learns that the editor has closed but has to compare
    // values to see whether anything changed.
    EXPECT_EQ(1, m_Calls.calls);
    EXPECT_EQ(irradiation(), m_Chart->getValues());
    EXPECT_EQ("May: 178.0", monthBox(4).getTooltip());

    click(&editButton());
    EXPECT_EQ(178.0, inputOfMonth(4).value());
    // The field writes 178 without decimals, while the tooltip of the same month has one: the two
    // use different formats.
    EXPECT_STREQ("178", inputOfMonth(4).input.value());
    click(&cancelButton());
    // Two closings give two calls, so opening the editor does not notify.
    EXPECT_EQ(2, m_Calls.calls);
}

TEST_F(EditableHistogram, TheEditLockGreysTheButtonWithoutClosingTheEditor)
{
    m_Chart->setEditable(false);
    EXPECT_FALSE(editButton().active());
    m_Chart->setEditable(true);
    EXPECT_TRUE(editButton().active());
    // The lock is set while the editor is open. It affects only the button that opens it, so typed
    // work is not lost and cancel still functions.
    click(&editButton());
    m_Chart->setEditable(false);
    EXPECT_TRUE(m_Chart->isEditing());
    // Hiding the button during editing does not last, because closing the editor sets the
    // visibility itself. An owner who wants it hidden has to ask again after the callback.
    m_Chart->setEditButtonVisible(false);
    click(&cancelButton());
    EXPECT_TRUE(editButton().visible()); // closing the editor shows it again
}

TEST_F(EditableHistogram, UnknownValuesShowNoBarNoCaptionAndAnEmptyInput)
{
    std::vector<double> values = irradiation();
    // NaN stands for a month without a value. It has to survive drawing, opening and ok without
    // turning into a zero or the text nan.
    values[3] = std::numeric_limits<double>::quiet_NaN();
    m_Chart->setValues(values);
    EXPECT_EQ("Apr", caption(3).getLabel());
    EXPECT_EQ("April", monthBox(3).getTooltip()); // no value to tell
    draw();
    // The missing month leaves out its rectangle altogether; a zero would still have drawn one of
    // a single pixel.
    EXPECT_EQ(11u, m_Painter.of("rect").size());
    for (const std::string& text : m_Painter.texts())
        EXPECT_EQ(std::string::npos, text.find("nan"));

    click(&editButton());
    EXPECT_STREQ("", inputOfMonth(3).input.value());
    // Ok without typing keeps the month unknown; a typed number replaces it.
    click(&okButton());
    // Tested with isnan because NaN is not equal to itself, so EXPECT_EQ would fail even on the
    // right result.
    EXPECT_TRUE(std::isnan(m_Chart->getValues()[3]));
    click(&editButton());
    retype(inputOfMonth(3), "150");
    click(&okButton());
    EXPECT_EQ(150.0, m_Chart->getValues()[3]);
}

TEST_F(EditableHistogram, ATypedNumberBeyondTheDoublesLeavesTheMonthAsItWas)
{
    m_Chart->setValues(irradiation());
    click(&editButton());
    // Four hundred nines exceed the largest double, about 1.8e308, so the text has no finite
    // value. Ok then keeps the stored 178.4 instead of writing an infinity that would lose the
    // bar.
    retype(inputOfMonth(7), std::string(400, '9'));
    click(&okButton());
    EXPECT_EQ(irradiation()[7], m_Chart->getValues()[7]);
    EXPECT_EQ("August: 178.4", monthBox(7).getTooltip());
}

TEST_F(EditableHistogram, Screenshot)
{
    m_Chart->setTitle("Horizontal irradiation (kWh/m\xB2)");
    m_Chart->setBarColor(60);
    m_Chart->setValues(irradiation());
    draw();
    TestSupport::writeScreenshot(m_Window, "year_histogram");
    // A sunshine fraction: labels of two decimals stand whole in the margin.
    m_Chart->setTitle("Sunshine fraction");
    // Values below 1 need a step with a decimal, and each label then has one, the zero included.
    // The axis ends at 0.9, one step above the highest label.
    m_Chart->setValues({0.31, 0.38, 0.45, 0.52, 0.58, 0.66, 0.75, 0.71, 0.6, 0.48, 0.36, 0.3});
    draw();
    EXPECT_EQ((std::vector<std::string>{"0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0.0"}),
              m_Painter.texts()); // 0.05 would give 16 steps: 0.1 gives 9
    TestSupport::writeScreenshot(m_Window, "year_histogram_fraction");
    // The editor is opened last, since it hides the plot that the two earlier pictures show.
    click(&editButton());
    draw();
    TestSupport::writeScreenshot(m_Window, "year_histogram_editor");
}
} // namespace
