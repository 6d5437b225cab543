/*
 * Edits one field through a window of tabbed pages: equipment selectors, a page of values and a
 * layout page. updateWidgetsFromObject shows the field and updateObjectFromWidgets writes it back;
 * most handlers do the second, then the first, then tell the owner. The project's type decides
 * which pages and controls are present. The sizing assistants work on the field itself and then
 * copy their result into the widgets, because the next write-back reads the widgets and would
 * otherwise restore the old values.
 */
#include "app/fields/C_PVField2Ihm.h"

#include "app/fields/AutomaticAgeing.h"
#include "app/fields/FieldSizing.h"
#include "model/pv/ProjectTypeRules.h"
#include "catalogue/ShownNumbers.h"
#include "catalogue/TextPattern.h"
#include "catalogue/ValueFields.h"
#include "catalogue/ValueRanges.h"

#include "foundation/Units.h"
#include "foundation/widgets/NumericText.h"
#include "foundation/widgets/CustomLabels.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/CostFigures.h"
#include "model/solar/C_PVSite.h"
#include "screens/editors/C_BatterySelectorIhm.h"
#include "screens/editors/C_InverterSelectorIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/editors/C_RegulatorSelectorIhm.h"
#include "screens/generic/ChoiceTexts.h"
#include "screens/generic/ImageButtons.h"
#include "screens/generic/TickBoxes.h"
#include "screens/generic/TypedRanges.h"
#include "screens/results/widgets/C_PVFieldDesignerWidget.h"
#include "screens/results/widgets/C_PVOrientationWidget.h"
#include "model/pv/FieldFigures.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{
const int WINDOW_WIDTH = 800;
const int WINDOW_HEIGHT = 610;
// The page area of the tab set: below the tabs, above the bottom buttons.
const int PAGE_TOP = 25;
// 610 - 60 - 25 = 525 pixels, so a page ends at 550, above the buttons at 560.
const int PAGE_HEIGHT = WINDOW_HEIGHT - 60 - PAGE_TOP;
// Basic page: one column of controls, labels to their left.
const int COLUMN_X = 360;
const int FIRST_ROW_Y = PAGE_TOP + 40;
const int ROW_SPACING = 30;
const int ROW_HEIGHT = 25;
const int SLIDER_WIDTH = 200;
const int INPUT_WIDTH = 100;
// 360 + 200 + 10 = 570: the side controls start 10 pixels right of the sliders.
const int SIDE_X = COLUMN_X + SLIDER_WIDTH + 10;
const int SIDE_WIDTH = 150;

// Rows of the basic page.
enum Row
{
    // The values are row numbers counted from 0, so inserting a row moves all those after it down
    // by one spacing.
    ROW_TRACKING,
    ROW_ORIENTATION,
    ROW_TILT,
    ROW_SERIAL_MODULES,
    ROW_PARALLEL_MODULES,
    ROW_INVERTERS,
    ROW_CABLE_LENGTH,
    ROW_CABLE_LOSSES,
    ROW_AGING,
    ROW_VENTILATION,
    ROW_SERIAL_BATTERIES,
    ROW_PARALLEL_BATTERIES,
    ROW_ASSISTANTS
};

int rowY(int row)
{
    // ROW_TILT is 2, which gives 65 + 30 * 2 = 125; ROW_ASSISTANTS is 12 and gives 425.
    return FIRST_ROW_Y + ROW_SPACING * row;
}

// FLTK's colour of the value sliders' selection.
const Fl_Color SLIDER_GREEN = FL_GREEN;
// Positions of the pages in the tab set when every page is present.
const int INVERTER_PAGE_POSITION = 1;
// These count the inverter page as present; insertPage takes one off when it is not.
const int BATTERY_PAGE_POSITION = 2;
const int REGULATOR_PAGE_POSITION = 3;

// The yearly ageing as the designer types it, in percent.
const C_ValueField& AGEING = ValueFields::FIELD_TYPED_YEARLY_AGEING;

// The order is the tracking type's number: the position in the choice is stored in the field as it
// is, and the cases of applyTrackingType use the same numbers.
const char* const TRACKING_KEYS[] = {"LABEL_NOTRACKING", "LABEL_AZIMUTALTRACKING", "LABEL_EQUATORIALTRACKING",
                                     "LABEL_BOTHAXISTRACKING", "LABEL_NORTHSOUTHAXISTRACKING"};

void showIf(Fl_Widget* widget, bool shown)
{
    if (shown)
        widget->show();
    else
        widget->hide();
}

void activateIf(Fl_Widget* widget, bool active)
{
    if (active)
        widget->activate();
    else
        widget->deactivate();
}
} // namespace

// The icons are loaded in the initialiser list because makePage needs them. Then come the pages,
// the bottom buttons, the callbacks and the texts, in that order: bindCallbacks and setLabels use
// the widgets without testing for null.
C_PVField2Ihm::C_PVField2Ihm()
    : m_Tabs(nullptr), m_ModulePage(nullptr), m_InverterPage(nullptr), m_BatteryPage(nullptr),
      m_RegulatorPage(nullptr), m_BasicPage(nullptr), m_LayoutPage(nullptr), m_ModuleSelector(nullptr),
      m_InverterSelector(nullptr), m_BatterySelector(nullptr), m_RegulatorSelector(nullptr), m_Compass(nullptr),
      m_Designer(nullptr), m_NameInput(nullptr), m_ModuleNameOutput(nullptr), m_TrackingChoice(nullptr),
      m_OrientationSlider(nullptr), m_TiltSlider(nullptr), m_SerialModulesInput(nullptr),
      m_SerialModulesAutoButton(nullptr), m_ParallelModulesInput(nullptr), m_InvertersSlider(nullptr),
      m_ComputeInvertersButton(nullptr), m_CableLengthSlider(nullptr), m_CableLossesOutput(nullptr),
      m_AgingInput(nullptr), m_AgingAutoButton(nullptr), m_AgingInfoBox(nullptr), m_VentilationSlider(nullptr),
      m_VentilationHelpButton(nullptr), m_SerialBatteriesSlider(nullptr), m_SerialBatteriesAutoButton(nullptr),
      m_ComputeBatteriesButton(nullptr), m_ParallelBatteriesSlider(nullptr), m_StringsFromNeedsButton(nullptr),
      m_WinterButton(nullptr), m_MinimizeCostButton(nullptr), m_StationSeasonsNotice(nullptr), m_SaveButton(nullptr), m_LoadButton(nullptr),
      m_OkButton(nullptr), m_DiskImage(new Fl_PNG_Image("../Data/Images/disk.png")),
      m_DriveImage(new Fl_PNG_Image("../Data/Images/drive_go.png")),
      m_EditImage(new Fl_PNG_Image("../Data/Images/shape_square_edit.png")),
      m_ChartImage(new Fl_PNG_Image("../Data/Images/chart_curve.png")),
      m_ModuleImage(new Fl_PNG_Image("../Data/Images/shape_square.png")),
      m_InverterImage(new Fl_PNG_Image("../Data/Images/server.png")),
      m_RegulatorImage(new Fl_PNG_Image("../Data/Images/database.png")),
      m_BatteryImage(new Fl_PNG_Image("../Data/Images/package.png"))
{
    addStringsFileName("PVField2Ihm.xml");
    size(WINDOW_WIDTH, WINDOW_HEIGHT);
    begin();

    m_Tabs = new Widget<Fl_Tabs>(0, 0, WINDOW_WIDTH, WINDOW_HEIGHT - 60);
    m_Tabs->box(FL_PLASTIC_UP_BOX);

    m_ModulePage = makePage(m_ModuleImage);
    // Created while the page is open, so the selector becomes its child and follows it when the
    // page is taken out of the tabs and put back.
    m_ModuleSelector = new C_PVModuleSelectorIhm();
    m_ModuleSelector->position(0, PAGE_TOP);
    m_ModulePage->end();

    m_InverterPage = makePage(m_InverterImage);
    m_InverterSelector = new C_InverterSelectorIhm();
    m_InverterSelector->position(0, PAGE_TOP);
    m_InverterPage->end();

    m_BatteryPage = makePage(m_BatteryImage);
    m_BatterySelector = new C_BatterySelectorIhm();
    m_BatterySelector->position(0, PAGE_TOP);
    m_BatteryPage->end();

    m_RegulatorPage = makePage(m_RegulatorImage);
    m_RegulatorSelector = new C_RegulatorSelectorIhm();
    m_RegulatorSelector->position(0, PAGE_TOP);
    m_RegulatorPage->end();

    m_BasicPage = makePage(m_ChartImage);
    buildBasicPage();
    m_BasicPage->end();

    m_LayoutPage = makePage(m_EditImage);
    m_Designer = new C_PVFieldDesignerWidget(10, 35);
    m_LayoutPage->end();

    m_Tabs->end();
    m_Tabs->value(m_ModulePage);

    // The tab set is closed by now, so these buttons belong to the window and stay visible on
    // every page.
    m_SaveButton = ImageButtons::make(20, 560, 170, 40, m_DiskImage);
    m_LoadButton = ImageButtons::make(210, 560, 170, 40, m_DriveImage);
    m_OkButton = new Widget<Fl_Button>(600, 560, 170, 40);
    m_OkButton->box(FL_PLASTIC_UP_BOX);
    end();

    bindCallbacks();
    setLabels();
    position((Fl::w() - WINDOW_WIDTH) / 2, (Fl::h() - WINDOW_HEIGHT) / 2);
    // FLTK marks a new window visible until it is first shown or hidden; the
    // layout designer must see it as not shown.
    hide();
}

C_PVField2Ihm::~C_PVField2Ihm()
{
    // Pages out of the tab set are no FLTK child: delete them here.
    for (Widget<Fl_Group>* page : {m_ModulePage, m_InverterPage, m_BatteryPage, m_RegulatorPage, m_BasicPage,
                                   m_LayoutPage})
    {
        // A page still in the tab set is deleted with it by FLTK, and deleting it here as well
        // would free it twice. One that removePage took out, such as the inverter page of a
        // direct-current project, has no parent left to do it.
        if (page->parent() == nullptr)
            delete page;
    }
    // The widgets only point at their icons: the editor owns them.
    for (Fl_PNG_Image* image : {m_DiskImage, m_DriveImage, m_EditImage, m_ChartImage, m_ModuleImage, m_InverterImage,
                                m_RegulatorImage, m_BatteryImage})
        delete image;
}

// The new group is left open: widgets created next become its children until the caller ends it.
Widget<Fl_Group>* C_PVField2Ihm::makePage(Fl_PNG_Image* icon)
{
    auto* page = new Widget<Fl_Group>(0, PAGE_TOP, WINDOW_WIDTH, PAGE_HEIGHT);
    page->labeltype(IMAGE_AND_TEXT_LABEL);
    page->image(icon);
    page->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    return page;
}

// With FL_WHEN_CHANGED the callback runs throughout a drag, with FL_WHEN_RELEASE only when the
// slider is let go.
Widget<Fl_Value_Slider>* C_PVField2Ihm::makeSlider(int row, double minimum, double maximum, double step, Fl_When when)
{
    auto* slider = new Widget<Fl_Value_Slider>(COLUMN_X, rowY(row), SLIDER_WIDTH, ROW_HEIGHT);
    slider->type(FL_HOR_NICE_SLIDER);
    slider->selection_color(SLIDER_GREEN);
    slider->align(FL_ALIGN_LEFT);
    slider->bounds(minimum, maximum);
    slider->step(step);
    slider->when(when);
    return slider;
}

Widget<Fl_Value_Slider>* C_PVField2Ihm::makeSlider(int row, const C_ValueField& value, double step, Fl_When when)
{
    // The range from 0 to 0 is a placeholder; the entry of the value table is applied on the next
    // line.
    Widget<Fl_Value_Slider>* slider = makeSlider(row, 0.0, 0.0, step, when);
    TypedRanges::bound(*slider, value);
    return slider;
}

Widget<Fl_Check_Button>* C_PVField2Ihm::makeCheckButton(int row)
{
    // Close to its input, narrow enough to leave the ageing row's warning
    // its whole width.
    auto* button = new Widget<Fl_Check_Button>(COLUMN_X + INPUT_WIDTH + 2, rowY(row), 51, ROW_HEIGHT);
    // The box ends at 360 + 100 + 2 + 51 = 513, two pixels before the ageing warning, which starts
    // at 800 - 5 - 280 = 515. Widening one means moving the other.
    button->when(FL_WHEN_CHANGED);
    return button;
}

Widget<Fl_Button>* C_PVField2Ihm::makeSideButton(int row)
{
    auto* button = new Widget<Fl_Button>(SIDE_X, rowY(row), SIDE_WIDTH, ROW_HEIGHT);
    button->box(FL_PLASTIC_UP_BOX);
    return button;
}

// Runs while the basic page is open, which makes every widget created here a child of that page.
void C_PVField2Ihm::buildBasicPage()
{
    // The name input, the module name and the tracking choice share the first row, and the first
    // two are hidden. The name input still matters: the write-back takes the field's name from it,
    // so it must be filled from the field beforehand.
    m_NameInput = new Widget<Fl_Input>(COLUMN_X, rowY(ROW_TRACKING), SLIDER_WIDTH, ROW_HEIGHT);
    m_NameInput->when(FL_WHEN_CHANGED);
    m_NameInput->hide();

    m_Compass = new C_PVOrientationWidget(10, PAGE_TOP + 10);

    m_ModuleNameOutput = new Widget<Fl_Output>(COLUMN_X, rowY(ROW_TRACKING), SLIDER_WIDTH, ROW_HEIGHT);
    m_ModuleNameOutput->color(FL_GRAY);
    m_ModuleNameOutput->hide();

    // Wide enough for its longest entry in every language.
    m_TrackingChoice = new Widget<Fl_Choice>(COLUMN_X, rowY(ROW_TRACKING), SLIDER_WIDTH + 12, ROW_HEIGHT);
    m_TrackingChoice->align(FL_ALIGN_LEFT);
    m_TrackingChoice->when(FL_WHEN_RELEASE);
    // The items have to exist before one of them can be selected.
    showTrackingTexts();
    m_TrackingChoice->value(0);

    // The angle sliders work in degrees while the field holds radians; both update methods
    // convert.
    m_OrientationSlider = makeSlider(ROW_ORIENTATION, ValueFields::FIELD_ORIENTATION, 1.0, FL_WHEN_CHANGED);
    m_TiltSlider = makeSlider(ROW_TILT, ValueFields::FIELD_TILT, 1.0, FL_WHEN_CHANGED);

    m_SerialModulesInput = new Widget<Fl_Value_Input>(COLUMN_X, rowY(ROW_SERIAL_MODULES), INPUT_WIDTH, ROW_HEIGHT);
    m_SerialModulesInput->align(FL_ALIGN_LEFT);
    m_SerialModulesInput->when(FL_WHEN_CHANGED);
    m_SerialModulesAutoButton = makeCheckButton(ROW_SERIAL_MODULES);

    m_ParallelModulesInput = new Widget<Fl_Value_Input>(COLUMN_X, rowY(ROW_PARALLEL_MODULES), INPUT_WIDTH, ROW_HEIGHT);
    m_ParallelModulesInput->align(FL_ALIGN_LEFT);
    m_ParallelModulesInput->when(FL_WHEN_CHANGED);
    for (Widget<Fl_Value_Input>* count : {m_SerialModulesInput, m_ParallelModulesInput})
    {
        // Counts shown without decimals; a fraction typed is refused by
        // their kind, which their entries of the table give (valueFields).
        count->precision(0);
    }

    m_InvertersSlider = makeSlider(ROW_INVERTERS, 1.0, 200.0, 1.0, FL_WHEN_RELEASE);
    m_ComputeInvertersButton = makeSideButton(ROW_INVERTERS);

    m_CableLengthSlider = makeSlider(ROW_CABLE_LENGTH, ValueFields::FIELD_CABLE_LENGTH, 1.0, FL_WHEN_CHANGED);
    m_CableLossesOutput = new C_ValueOutputWidget(COLUMN_X, rowY(ROW_CABLE_LOSSES), INPUT_WIDTH, ROW_HEIGHT);
    m_CableLossesOutput->align(FL_ALIGN_LEFT);
    m_CableLossesOutput->setPrecision(2);

    // As wide as the other inputs, for the widest ageing it may hold; the
    // check button and the warning beside it.
    m_AgingInput = new Widget<Fl_Value_Input>(COLUMN_X, rowY(ROW_AGING), INPUT_WIDTH, ROW_HEIGHT);
    m_AgingInput->align(FL_ALIGN_LEFT);
    m_AgingInput->precision(2);
    m_AgingInput->when(FL_WHEN_CHANGED);
    m_AgingAutoButton = makeCheckButton(ROW_AGING);
    // Ticked only until a field is opened; showAgeingAutoOfField then decides from that field.
    m_AgingAutoButton->value(1);
    // The warning, 280 px wide for its text on one line, takes the rest of
    // the row to the window's margin.
    m_AgingInfoBox = new Widget<Fl_Box>(WINDOW_WIDTH - 5 - 280, rowY(ROW_AGING), 280, ROW_HEIGHT);
    m_AgingInfoBox->box(FL_DOWN_BOX);
    m_AgingInfoBox->color(FL_RED);
    m_AgingInfoBox->labelcolor(FL_WHITE);
    m_AgingInfoBox->labelsize(12);
    m_AgingInfoBox->align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    m_AgingInfoBox->hide();

    m_VentilationSlider = makeSlider(ROW_VENTILATION, ValueFields::FIELD_VENTILATION, 0.01, FL_WHEN_RELEASE);
    m_VentilationHelpButton = new Widget<Fl_Button>(SIDE_X, rowY(ROW_VENTILATION), 30, ROW_HEIGHT, "?");
    m_VentilationHelpButton->box(FL_PLASTIC_UP_BOX);

    // The battery sliders start at 0, unlike the inverters' at 1, since a field may hold no
    // battery at all.
    m_SerialBatteriesSlider = makeSlider(ROW_SERIAL_BATTERIES, 0.0, 300.0, 1.0, FL_WHEN_RELEASE);
    m_SerialBatteriesAutoButton =
        new Widget<Fl_Check_Button>(SIDE_X + 90, rowY(ROW_SERIAL_BATTERIES), 70, ROW_HEIGHT);
    m_SerialBatteriesAutoButton->when(FL_WHEN_CHANGED);
    // 60 pixels high, it spans the two battery rows. It ends at 570 + 80 = 650, which leaves the
    // Auto box at 660 clear of it.
    m_ComputeBatteriesButton = new Widget<Fl_Button>(SIDE_X, rowY(ROW_SERIAL_BATTERIES), 80, 60);
    m_ComputeBatteriesButton->box(FL_PLASTIC_UP_BOX);
    m_ComputeBatteriesButton->align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    m_ParallelBatteriesSlider = makeSlider(ROW_PARALLEL_BATTERIES, 0.0, 300.0, 1.0, FL_WHEN_RELEASE);

    const int assistantsY = rowY(ROW_ASSISTANTS) + 10;
    m_StringsFromNeedsButton = new Widget<Fl_Button>(40, assistantsY, 200, 35);
    m_WinterButton = new Widget<Fl_Button>(300, assistantsY, 200, 35);
    m_MinimizeCostButton = new Widget<Fl_Button>(560, assistantsY, 200, 35);
    for (Widget<Fl_Button>* button : {m_StringsFromNeedsButton, m_WinterButton, m_MinimizeCostButton})
    {
        button->box(FL_PLASTIC_UP_BOX);
        button->align(FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    }
    // The four buttons handed to the notice are those whose handlers ask holdAssistants before
    // they compute anything. A new assistant needs both: its button in this list and the test in
    // its handler.
    m_StationSeasonsNotice = new C_StationSeasonsNotice(40, assistantsY + 45, 720, 50);
    m_StationSeasonsNotice->holds(
        {m_ComputeBatteriesButton, m_StringsFromNeedsButton, m_WinterButton, m_MinimizeCostButton});

    // Has to come after the inputs are created, as valueFields returns the pointers as they are at
    // the time of the call.
    for (const auto& field : valueFields())
        TypedRanges::give(*field.first, *field.second);
}

// Pairs each typed input with its entry in the value table; setLabels takes the labels of these
// inputs from the same entries.
std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> C_PVField2Ihm::valueFields() const
{
    using namespace ValueFields;
    return {{m_SerialModulesInput, &FIELD_SERIAL_MODULES},
            {m_ParallelModulesInput, &FIELD_PARALLEL_MODULES},
            {m_AgingInput, &FIELD_TYPED_YEARLY_AGEING}};
}

// True tells the caller to stop. Without a project it frees the buttons and returns false, so a
// false answer does not prove there is a project: callers test project() first.
bool C_PVField2Ihm::holdAssistants()
{
    C_PVProject* p = project();
    if (p == nullptr)
    {
        m_StationSeasonsNotice->releaseHeld();
        return false;
    }
    return !m_StationSeasonsNotice->showFor(*p);
}

void C_PVField2Ihm::bindCallbacks()
{
    setCallBack(m_Tabs, &C_PVField2Ihm::onPageChanged);
    setCallBack(m_SaveButton, &C_PVField2Ihm::saveObjectToFile);
    setCallBack(m_LoadButton, &C_PVField2Ihm::loadObjectFromFile);
    setCallBack(m_OkButton, &C_PVField2Ihm::onOk);
    setCallBack(m_ModuleSelector, &C_PVField2Ihm::onModuleSelected);
    setCallBack(m_InverterSelector, &C_PVField2Ihm::onInverterSelected);
    setCallBack(m_BatterySelector, &C_PVField2Ihm::onBatterySelected);
    setCallBack(m_RegulatorSelector, &C_PVField2Ihm::onRegulatorSelected);
    setCallBack(m_Designer, &C_PVField2Ihm::onDesignerChanged);

    setCallBack(m_NameInput, &C_PVField2Ihm::onNameChanged);
    setCallBack(m_TrackingChoice, &C_PVField2Ihm::onTrackingTypeChanged);
    setCallBack(m_OrientationSlider, &C_PVField2Ihm::onAngleChanged);
    setCallBack(m_TiltSlider, &C_PVField2Ihm::onAngleChanged);
    // These widgets share one handler, which writes and shows the whole field whichever of them
    // changed. The casts give the braced list a single element type, without which the loop would
    // not compile.
    for (Fl_Widget* widget : {static_cast<Fl_Widget*>(m_SerialModulesInput), static_cast<Fl_Widget*>(m_SerialModulesAutoButton),
                              static_cast<Fl_Widget*>(m_ParallelModulesInput), static_cast<Fl_Widget*>(m_InvertersSlider),
                              static_cast<Fl_Widget*>(m_VentilationSlider), static_cast<Fl_Widget*>(m_SerialBatteriesSlider),
                              static_cast<Fl_Widget*>(m_SerialBatteriesAutoButton),
                              static_cast<Fl_Widget*>(m_ParallelBatteriesSlider)})
        setCallBack(widget, &C_PVField2Ihm::onValueChanged);
    setCallBack(m_ComputeInvertersButton, &C_PVField2Ihm::onComputeInvertersCount);
    setCallBack(m_CableLengthSlider, &C_PVField2Ihm::onCableLengthChanged);
    setCallBack(m_AgingInput, &C_PVField2Ihm::onAgingChanged);
    setCallBack(m_AgingAutoButton, &C_PVField2Ihm::onAgingAutoChanged);
    setCallBack(m_VentilationHelpButton, &C_PVField2Ihm::showVentilationHelp);
    setCallBack(m_ComputeBatteriesButton, &C_PVField2Ihm::computeBatteriesCount);
    setCallBack(m_StringsFromNeedsButton, &C_PVField2Ihm::computeParallelStringsFromNeeds);
    setCallBack(m_WinterButton, &C_PVField2Ihm::optimizeWinterDeficit);
    setCallBack(m_MinimizeCostButton, &C_PVField2Ihm::minimizeCost);
}

// The tracking choice's items in the current language, by tracking type.
void C_PVField2Ihm::showTrackingTexts()
{
    std::vector<std::string> texts;
    for (const char* key : TRACKING_KEYS)
        texts.push_back(getString(key));
    // The texts go in the order of TRACKING_KEYS, which keeps an item's position equal to its
    // tracking type in every language.
    ChoiceTexts::relabel(*m_TrackingChoice, texts);
}

// Touches the widgets of every page, including pages that are out of the tab set: they still
// exist, so their texts are right when they come back.
void C_PVField2Ihm::setLabels()
{
    setLabel(getString("LABEL_TITLE"));
    showTrackingTexts();
    m_ModulePage->setLabel(getString("LABEL_MODULE_PAGE"));
    m_InverterPage->setLabel(getString("LABEL_UPS_PAGE"));
    m_BatteryPage->setLabel(getString("LABEL_BATTERY_PAGE"));
    m_RegulatorPage->setLabel(getString("LABEL_REGULATOR_PAGE"));
    m_BasicPage->setLabel(getString("LABEL_BASIC_PAGE"));
    m_LayoutPage->setLabel(getString("LABEL_CALEPINAGE_PAGE"));
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
    m_OkButton->setLabel(getString("LABEL_OK"));

    m_NameInput->setLabel(getString("LABEL_FIELDNAME"));
    m_ModuleNameOutput->setLabel(getString("LABEL_MODULENAME"));
    m_TrackingChoice->setLabel(getString("LABEL_TYPESUIVI"));
    m_OrientationSlider->setLabel(getString("LABEL_ORIENTATION"));
    m_TiltSlider->setLabel(getString("LABEL_INCLINAISON"));
    m_SerialModulesInput->setLabel(getString(ValueFields::FIELD_SERIAL_MODULES.m_LabelKey));
    m_SerialModulesAutoButton->setLabel(getString("LABEL_AUTO"));
    m_ParallelModulesInput->setLabel(getString(ValueFields::FIELD_PARALLEL_MODULES.m_LabelKey));
    m_InvertersSlider->setLabel(getString("LABEL_UPSCOUNT"));
    m_ComputeInvertersButton->setLabel(getString("LABEL_COMPUTEUPSCOUNT"));
    m_CableLengthSlider->setLabel(getString("LABEL_CABLESLENGTH"));
    m_CableLossesOutput->setLabel(getString("LABEL_CABLESSECTION"));
    m_AgingInput->setLabel(getString(ValueFields::FIELD_TYPED_YEARLY_AGEING.m_LabelKey));
    m_AgingAutoButton->setLabel(getString("LABEL_AGINGCOEFAUTO"));
    m_AgingInfoBox->setLabel(getString("LABEL_AGINGINFO"));
    m_VentilationSlider->setLabel(getString("LABEL_VENTILMODULES"));
    m_SerialBatteriesSlider->setLabel(getString("LABEL_SERIALBATTERIESCOUNT"));
    m_SerialBatteriesAutoButton->setLabel(getString("LABEL_AUTO"));
    m_ComputeBatteriesButton->setLabel(getString("LABEL_COMPUTEUPSCOUNT"));
    m_ParallelBatteriesSlider->setLabel(getString("LABEL_PARALLELBATTERIESCOUNT"));
    m_StringsFromNeedsButton->setLabel(getString("LABEL_BRANCHESVSPROD"));
    m_WinterButton->setLabel(getString("LABEL_OPTIMIZEWINTERDEFICIT"));
    m_MinimizeCostButton->setLabel(getString("LABEL_MINIMIZECOST"));
    redraw();
}

void C_PVField2Ihm::setObject(C_PVField* field)
{
    // Another field opens with its own ageing: the one of its module's
    // guarantee ticks Auto, one typed is kept unticked. The same field bound
    // again (every refresh of the project) keeps the box as the designer left it.
    const bool opening = field != m_Object;
    m_Object = field;
    // The layout designer gets the field before the refresh, which asks it to compute the field's
    // dimensions.
    m_Designer->setPVField(field);
    // Comes after m_Object is set, since the box is decided from it, and before the refresh: with
    // Auto ticked the refresh overwrites the field's ageing, so a typed figure would be lost if
    // the box still stood as the previous field left it.
    if (opening)
        showAgeingAutoOfField();
    updateWidgetsFromObject();
}

void C_PVField2Ihm::showAgeingAutoOfField()
{
    // With no field bound the box is left as it is.
    if (hasObject())
        m_AgingAutoButton->value(AutomaticAgeing::opensTicked(*m_Object) ? 1 : 0);
}

void C_PVField2Ihm::onBeforeLoad()
{
    // Kept before the load and put back in onAfterLoad; the two calls belong together, one on each
    // side of the load.
    m_LinksBeforeLoad.keep(*m_Object);
}

void C_PVField2Ihm::onAfterLoad()
{
    m_LinksBeforeLoad.restore(*m_Object);
    // A load fills the same field object, so setObject would not see another field opening. The
    // Auto box has to be decided again here, before the refresh uses it.
    showAgeingAutoOfField();
    updateWidgetsFromObject();
}

// Null both when no field is bound and when the field has no project, so one test covers the two
// cases.
C_PVProject* C_PVField2Ihm::project() const
{
    return hasObject() ? m_Object->getPVProject() : nullptr;
}

// Like the three getters after it, this needs a field to be bound: the pointer is used without a
// test.
C_PVModule& C_PVField2Ihm::getPVModule()
{
    return m_Object->getPVModule();
}

C_Inverter& C_PVField2Ihm::getInverter()
{
    return m_Object->getInverter();
}

C_Battery& C_PVField2Ihm::getBattery()
{
    return m_Object->getBattery();
}

C_Regulator& C_PVField2Ihm::getRegulator()
{
    return m_Object->getRegulator();
}

// ---------------------------------------------------------------- pages

void C_PVField2Ihm::insertPage(Widget<Fl_Group>* page, int position)
{
    // Counted among the pages present: the inverter page, when absent, takes
    // no place before the storage pages, so that the order stays module,
    // inverter, battery, regulator, basic, layout whatever came before.
    if (position > INVERTER_PAGE_POSITION && m_Tabs->find(m_InverterPage) == m_Tabs->children())
        --position;
    // find() gives the number of children when the page is not in the tab set. In a project
    // without inverters, the battery page asked for at 2 goes to 1 and the regulator page asked
    // for at 3 goes to 2.
    const int current = m_Tabs->find(page);
    // A page that has to move is taken out first, so that position means its final place. FLTK's
    // insert counts the page's old place: moving from 1 to 2 directly would leave it where it was.
    if (current < m_Tabs->children() && current != position)
        m_Tabs->remove(page);
    m_Tabs->insert(*page, position);
    // A page outside the tab set does not follow changes of the window's size, so it is fitted to
    // the window each time.
    page->resize(m_Tabs->x(), m_Tabs->y() + PAGE_TOP, w(), h() - PAGE_TOP);
}

// Takes the page out without deleting it; its widgets keep their values and insertPage can bring
// it back. Removing a page that is already out does nothing.
void C_PVField2Ihm::removePage(Widget<Fl_Group>* page)
{
    if (m_Tabs->find(page) < m_Tabs->children())
        m_Tabs->remove(page);
}

void C_PVField2Ihm::hideStorageWidgets()
{
    for (Fl_Widget* widget : {static_cast<Fl_Widget*>(m_SerialBatteriesSlider),
                              static_cast<Fl_Widget*>(m_ParallelBatteriesSlider),
                              static_cast<Fl_Widget*>(m_ComputeBatteriesButton),
                              static_cast<Fl_Widget*>(m_StringsFromNeedsButton), static_cast<Fl_Widget*>(m_WinterButton),
                              static_cast<Fl_Widget*>(m_MinimizeCostButton)})
        widget->hide();
    removePage(m_BatteryPage);
    removePage(m_RegulatorPage);
}

void C_PVField2Ihm::showStorageWidgets()
{
    for (Fl_Widget* widget : {static_cast<Fl_Widget*>(m_SerialBatteriesSlider),
                              static_cast<Fl_Widget*>(m_ParallelBatteriesSlider),
                              static_cast<Fl_Widget*>(m_ComputeBatteriesButton),
                              static_cast<Fl_Widget*>(m_StringsFromNeedsButton), static_cast<Fl_Widget*>(m_WinterButton),
                              static_cast<Fl_Widget*>(m_MinimizeCostButton)})
        widget->show();
    // The battery page goes in first because the regulator's position counts it.
    insertPage(m_BatteryPage, BATTERY_PAGE_POSITION);
    insertPage(m_RegulatorPage, REGULATOR_PAGE_POSITION);
}

void C_PVField2Ihm::showAlternatingCurrentWidgets()
{
    m_InvertersSlider->show();
    m_ComputeInvertersButton->show();
    // The Auto boxes are offered only for direct current, so here both series counts are open to
    // the designer.
    m_SerialModulesAutoButton->hide();
    m_SerialBatteriesAutoButton->hide();
    m_SerialModulesInput->activate();
    m_SerialBatteriesSlider->activate();
    insertPage(m_InverterPage, INVERTER_PAGE_POSITION);
}

void C_PVField2Ihm::showDirectCurrentWidgets()
{
    m_InvertersSlider->hide();
    m_ComputeInvertersButton->hide();
    m_SerialModulesAutoButton->show();
    m_SerialBatteriesAutoButton->show();
    // While a count is automatic its control is inactive: the count comes from the voltages and a
    // typed one would be replaced at the next write-back.
    activateIf(m_SerialBatteriesSlider, !m_Object->getSerialBatteriesCountAuto());
    activateIf(m_SerialModulesInput, !m_Object->getSerialModulesCountAuto());
    removePage(m_InverterPage);
}

void C_PVField2Ihm::showModulePage()
{
    m_Tabs->value(m_ModulePage);
    m_ModuleSelector->resetFilters();
    m_InverterSelector->resetFilters();
}

void C_PVField2Ihm::selectFieldEquipment(const C_PVField& field)
{
    if (!hasObject())
        return;
    m_ModuleSelector->selectOrAddObject(field.getPVModule());
    m_InverterSelector->selectOrAddObject(field.getInverter());
}

// ---------------------------------------------------------------- object <-> widgets

void C_PVField2Ihm::updateWidgetsFromObject()
{
    C_PVProject* p = project();
    // Without a field in a project nothing is refreshed, and the widgets keep what they showed.
    if (p == nullptr)
        return;
    // The project's type is read again on each refresh, so a change of type adds or removes pages
    // and controls without reopening the editor.
    const bool storage = ProjectTypeRules::hasStorage(*p);
    const bool inverters = ProjectTypeRules::usesInverters(*p);

    if (!storage)
    {
        hideStorageWidgets();
    }
    else
    {
        showStorageWidgets();
        // Must follow showStorageWidgets, which shows the winter button whatever the project.
        showIf(m_WinterButton, ProjectTypeRules::offersWinterTiltAssistant(*p));
    }
    if (inverters)
        showAlternatingCurrentWidgets();
    else
        showDirectCurrentWidgets();
    holdAssistants();

    // The selectors show the field's own equipment, listed even when the
    // catalogue lacks it, so that the next write-back keeps it.
    m_ModuleSelector->selectOrAddObject(m_Object->getPVModule());
    if (inverters)
        m_InverterSelector->selectOrAddObject(m_Object->getInverter());
    if (storage)
    {
        // A field that holds no battery shows none chosen: its blank battery
        // is no line of the catalogue.
        if (m_Object->getBattery() == C_Battery())
        {
            // batteryChosen reads this selection. With the line deselected, the next write-back
            // goes through holdNoBattery and does not put a leftover battery into the field.
            m_BatterySelector->m_ObjectsBrowser->deselect();
            m_BatterySelector->m_ObjectIhm->hide();
        }
        else
        {
            m_BatterySelector->selectOrAddObject(m_Object->getBattery());
        }
        m_RegulatorSelector->selectOrAddObject(m_Object->getRegulator());
        m_SerialBatteriesSlider->value(m_Object->getSerialBatteriesCount());
        TickBoxes::show(*m_SerialBatteriesAutoButton, m_Object->getSerialBatteriesCountAuto());
        m_ParallelBatteriesSlider->value(m_Object->getParallelBatteriesCount());
    }

    // Fills the hidden input, so that the write-back returns the name unchanged.
    m_NameInput->setValue(m_Object->getName());
    m_ModuleNameOutput->value(C_CaracterSetConversions::Latin1ToLocal(m_Object->getPVModule().getName()).c_str());

    showCompass();

    // The choice is set before applyTrackingType, which reads the type from the choice and not
    // from the field. Types 0 to 4 have an item; another number leaves the selection alone.
    if (m_Object->getTrackingType() < sizeof TRACKING_KEYS / sizeof TRACKING_KEYS[0])
        m_TrackingChoice->value(static_cast<int>(m_Object->getTrackingType()));
    applyTrackingType();

    // A field at pi / 6 radians shows 30 degrees.
    m_OrientationSlider->value(m_Object->getOrientation() * Units::RAD_TO_DEG);
    m_TiltSlider->value(m_Object->getInclinaison() * Units::RAD_TO_DEG);
    m_SerialModulesInput->value(m_Object->getSerialModulesCount());
    m_ParallelModulesInput->value(m_Object->getParallelModulesCount());
    TickBoxes::show(*m_SerialModulesAutoButton, m_Object->getSerialModulesCountAuto());
    m_InvertersSlider->value(m_Object->getInvertersCount());
    m_CableLengthSlider->value(m_Object->getFieldToInverterCableLength());
    m_CableLossesOutput->setValue(FieldFigures::cableLosses(*m_Object));

    // While Auto is ticked the ageing is the guarantee's: computed, not typed,
    // so its field is not offered for typing.
    const double guaranteed = guaranteedAgeing();
    activateIf(m_AgingInput, m_AgingAutoButton->value() == 0);
    m_AgingInput->setComputed(m_AgingAutoButton->value() != 0);
    if (m_AgingAutoButton->value() == 0)
    {
        // Unticked, the field's own ageing is shown, as typed; a figure the
        // input already shows is not written again under the designer's keys.
        const double typed = m_Object->getPerYearModulePerformanceDecreaseCoefficient() * AGEING.m_ShownScale;
        if (!NumericText::sameValue(m_AgingInput->value(), typed))
            m_AgingInput->value(typed);
        // The warning appears when the typed loss exceeds the guaranteed one. With a scale of 100
        // and a guarantee of 0.008, the limit is 0.8: typing 1 shows it, 0.5 does not. When the
        // guarantee gives no figure, the limit is the field's own ageing.
        showIf(m_AgingInfoBox, m_AgingInput->value() > guaranteed * AGEING.m_ShownScale);
    }
    else
    {
        m_AgingInfoBox->hide();
        // A refresh changes the field here: with Auto ticked, its ageing is brought into line with
        // the guarantee of the module it now holds, even if nothing was typed.
        m_Object->setPerYearModulePerformanceDecreaseCoefficient(guaranteed);
        m_AgingInput->value(m_Object->getPerYearModulePerformanceDecreaseCoefficient() * AGEING.m_ShownScale);
    }

    m_VentilationSlider->value(m_Object->getModulesBackfaceVentilationCoefficient());
    // Last, when the field and its counts are settled.
    m_Designer->computeFieldDimensions();
    redraw();
}

void C_PVField2Ihm::updateObjectFromWidgets()
{
    C_PVProject* p = project();
    // Without a project the rules on inverters and storage cannot be asked, so nothing is written.
    if (p == nullptr)
        return;
    const bool inverters = ProjectTypeRules::usesInverters(*p);

    // The one value the field may refuse comes first: a refused tilt leaves
    // the field as it was.
    m_Object->setInclinaison(m_TiltSlider->value() * Units::DEG_TO_RAD);
    m_Object->setName(m_NameInput->getValue());
    // No selection is -1 in FLTK, which has no meaning as an unsigned type, so a value of its own
    // stands for it.
    m_Object->setTrackingType(m_TrackingChoice->value() < 0 ? C_PVField::NO_TRACKING_CHOSEN
                                                            : static_cast<unsigned int>(m_TrackingChoice->value()));
    m_Object->setOrientation(m_OrientationSlider->value() * Units::DEG_TO_RAD);
    m_Object->setParallelModulesCount(
        FieldSizing::truncatedCount(m_ParallelModulesInput->value(), m_Object->getParallelModulesCount()));
    if (!inverters)
    {
        // The order matters: proposeAutomaticModules reads the Auto flag from the field and puts
        // its count into the input, and the input is what the next statement stores. Proposing
        // later would store the old count.
        m_Object->setSerialModulesCountAuto(m_SerialModulesAutoButton->value() != 0);
        proposeAutomaticModules();
    }
    m_Object->setSerialModulesCount(
        FieldSizing::truncatedCount(m_SerialModulesInput->value(), m_Object->getSerialModulesCount()));
    m_Object->setInvertersCount(FieldSizing::truncatedCount(m_InvertersSlider->value(), m_Object->getInvertersCount()));

    // The selectors are the source here. updateWidgetsFromObject selects the field's own equipment
    // in them, so a write-back caused by another control returns the same equipment.
    m_Object->setPVModule(*m_ModuleSelector->m_ObjectIhm->getObject());
    if (inverters)
        m_Object->setInverter(*m_InverterSelector->m_ObjectIhm->getObject());

    if (ProjectTypeRules::hasStorage(*p))
    {
        m_Object->setSerialBatteriesCountAuto(m_SerialBatteriesAutoButton->value() != 0);
        if (!batteryChosen())
        {
            // With no battery chosen the counts are set to zero and the battery sliders are not
            // read.
            holdNoBattery();
        }
        else
        {
            // As for the modules, the proposal moves the slider before the slider is read.
            if (!inverters)
                proposeAutomaticBatteries();
            m_Object->setSerialBatteriesCount(
                FieldSizing::truncatedCount(m_SerialBatteriesSlider->value(), m_Object->getSerialBatteriesCount()));
            m_Object->setParallelBatteriesCount(FieldSizing::truncatedCount(m_ParallelBatteriesSlider->value(),
                                                                            m_Object->getParallelBatteriesCount()));
            // The total is the product of the two sliders: 12 in series and 2 in parallel give 24.
            m_Object->setBatteriesCount(
                FieldSizing::truncatedCount(m_SerialBatteriesSlider->value() * m_ParallelBatteriesSlider->value(),
                                            m_Object->getBatteriesCount()));
            m_Object->setBattery(*m_BatterySelector->m_ObjectIhm->getObject());
        }
        m_Object->setRegulator(*m_RegulatorSelector->m_ObjectIhm->getObject());
    }

    m_Object->setFieldToInverterCableLength(m_CableLengthSlider->value());
    // Comes after the module was stored, so that with Auto ticked the guarantee used is the one of
    // the module now selected. A typed figure is divided by the scale it is shown with.
    if (m_AgingAutoButton->value() == 0)
        m_Object->setPerYearModulePerformanceDecreaseCoefficient(m_AgingInput->value() / AGEING.m_ShownScale);
    else
        m_Object->setPerYearModulePerformanceDecreaseCoefficient(guaranteedAgeing());
    m_Object->setModulesBackfaceVentilationCoefficient(m_VentilationSlider->value());
}

// When the guarantee gives no finite figure, the field's present ageing is returned, so storing
// the result changes nothing.
double C_PVField2Ihm::guaranteedAgeing() const
{
    return AutomaticAgeing::guaranteed(*m_Object).value_or(m_Object->getPerYearModulePerformanceDecreaseCoefficient());
}

// Puts the count into the input only; updateObjectFromWidgets is what stores it. The caller must
// have checked that there is a project, as its voltage is read without a test. When no count can
// be found the input stays as it was.
void C_PVField2Ihm::proposeAutomaticModules()
{
    if (!m_Object->getSerialModulesCountAuto())
        return;
    const std::optional<double> modules =
        FieldSizing::automaticModulesPerString(project()->getInputVoltage(), m_Object->getPVModule());
    // The count the field takes of it, whole, as its page, the results and
    // the report show it.
    if (modules)
        m_SerialModulesInput->value(FieldSizing::truncatedCount(*modules, m_Object->getSerialModulesCount()));
}

// The counterpart of proposeAutomaticModules for the batteries in series: the Auto flag comes from
// the field, the result goes to the slider, and the project must exist.
void C_PVField2Ihm::proposeAutomaticBatteries()
{
    if (!m_Object->getSerialBatteriesCountAuto())
        return;
    const std::optional<int> batteries =
        FieldSizing::batteriesInSeries(project()->getOutputVoltage(), m_Object->getBattery().getTensionPerElement());
    if (batteries)
        m_SerialBatteriesSlider->value(*batteries);
}

// Browser lines are numbered from 1, so 0 means that none is selected.
bool C_PVField2Ihm::batteryChosen() const { return m_BatterySelector->m_ObjectsBrowser->value() != 0; }

// Empties the field and the sliders together, so the two agree even when no refresh follows, as in
// onBatterySelected.
void C_PVField2Ihm::holdNoBattery()
{
    m_Object->setBattery(C_Battery());
    m_Object->setSerialBatteriesCount(0);
    m_Object->setParallelBatteriesCount(0);
    m_Object->setBatteriesCount(0);
    m_SerialBatteriesSlider->value(0.0);
    m_ParallelBatteriesSlider->value(0.0);
}

// Stores the choice in the field and hides the angles that the tracker sets itself. A hidden
// slider keeps its value, and the write-back goes on storing it.
void C_PVField2Ihm::applyTrackingType()
{
    const int index = m_TrackingChoice->value();
    m_Object->setTrackingType(index < 0 ? C_PVField::NO_TRACKING_CHOSEN : static_cast<unsigned int>(index));
    switch (index)
    {
    case 1: // azimuthal: the plane turns, its tilt stays
        m_OrientationSlider->hide();
        m_TiltSlider->show();
        break;
    case 2: // equatorial: the tilt follows the sun
        m_OrientationSlider->show();
        m_TiltSlider->hide();
        break;
    case 3: // two axes
    case 4: // north-south axis
        m_OrientationSlider->hide();
        m_TiltSlider->hide();
        break;
    // Fixed planes, and no selection (-1): both angles are the designer's.
    default:
        m_OrientationSlider->show();
        m_TiltSlider->show();
        break;
    }
}

void C_PVField2Ihm::showCompass()
{
    const C_PVSite* site = m_Object->getPVSite();
    // A field without a site is drawn as one in the northern hemisphere.
    const bool southern = site != nullptr && site->getGeoPoint().get_Lat() < 0.0;
    const double orientation = m_Object->getOrientation() * Units::RAD_TO_DEG;
    // An orientation of 0 turns the compass to 0 south of the equator and to 180 elsewhere.
    m_Compass->setOrientation(southern ? orientation : orientation + 180.0);
    m_Compass->setTilt(m_Object->getInclinaison() * Units::RAD_TO_DEG);
}

void C_PVField2Ihm::notifyOwner()
{
    do_callback();
    // The changed flag is cleared here only when the owner has installed a callback of its own.
    // FLTK's window callback has another signature, hence the cast needed to compare the two
    // addresses.
    if (callback() != &Fl_Widget::default_callback
        && callback() != reinterpret_cast<Fl_Callback*>(&Fl_Window::default_callback))
        clear_changed();
}

// ---------------------------------------------------------------- callbacks

void C_PVField2Ihm::onAngleChanged()
{
    // A refused angle is named; the sliders then show the field's own again.
    if (!UserDialogs::runCommand([this] {
            // The same round trip as onValueChanged, without the call to the owner. The sliders
            // report throughout a drag, so this runs many times for one gesture.
            updateObjectFromWidgets();
            updateWidgetsFromObject();
        }))
        showFieldAsHeld();
}

void C_PVField2Ihm::onValueChanged()
{
    // Writing comes first. It may compute automatic counts and the ageing, and the refresh then
    // shows them along with the pages, the losses and the warning that depend on them. The owner
    // is told last, when field and window agree.
    if (!UserDialogs::runCommand([this] {
            updateObjectFromWidgets();
            updateWidgetsFromObject();
            notifyOwner();
        }))
        showFieldAsHeld();
}

void C_PVField2Ihm::showFieldAsHeld()
{
    // A refused value: the inputs show the field as it stayed.
    UserDialogs::runCommand([this] { updateWidgetsFromObject(); });
}

void C_PVField2Ihm::onNameChanged()
{
    onValueChanged();
}

void C_PVField2Ihm::onAgingChanged()
{
    onValueChanged();
}

void C_PVField2Ihm::onAgingAutoChanged()
{
    // Ticking the box replaces the typed ageing with the guarantee's. Unticking keeps the figure
    // on show, since the write-back then reads it from the input, and opens the input for typing.
    onValueChanged();
}

void C_PVField2Ihm::onDesignerChanged()
{
    UserDialogs::runCommand([this] {
        // The designer has already changed the field, so the field is shown and not written: a
        // write-back would put the widgets' older counts over the new ones.
        updateWidgetsFromObject();
        notifyOwner();
    });
}

void C_PVField2Ihm::onOk()
{
    UserDialogs::runCommand([this] {
        // The window is hidden only after the write-back went through; a refused value keeps it
        // open. The owner is called last and finds the window already hidden.
        updateObjectFromWidgets();
        hide();
        notifyOwner();
    });
}

void C_PVField2Ihm::onModuleSelected()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        // Only the module is stored. The count in series that may depend on it is proposed again
        // when the basic page is opened or a value there changes.
        m_Object->setPVModule(*m_ModuleSelector->m_ObjectIhm->getObject());
        m_ModuleNameOutput->value(C_CaracterSetConversions::Latin1ToLocal(m_Object->getPVModule().getName()).c_str());
        // Modules of another size: the field's length and width hold its counts again.
        m_Designer->computeFieldDimensions();
        notifyOwner();
    });
}

void C_PVField2Ihm::onInverterSelected()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        m_Object->setInverter(*m_InverterSelector->m_ObjectIhm->getObject());
        notifyOwner();
    });
}

void C_PVField2Ihm::onBatterySelected()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        if (batteryChosen())
        {
            m_Object->setBattery(*m_BatterySelector->m_ObjectIhm->getObject());
            // A battery chosen for the field is sized at once, and the designer
            // told when it cannot be; one being described (created, or each
            // value typed into it) is sized silently once it can be.
            sizeBatteries(m_BatterySelector->lastChange() == C_BatterySelectorIhm::Change::CHOSEN);
        }
        else
        {
            holdNoBattery();
        }
        notifyOwner();
    });
}

void C_PVField2Ihm::onRegulatorSelected()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        m_Object->setRegulator(*m_RegulatorSelector->m_ObjectIhm->getObject());
        notifyOwner();
    });
}

void C_PVField2Ihm::onTrackingTypeChanged()
{
    UserDialogs::runCommand([this] {
        // Switches the sliders and stores the type, without a full write-back.
        if (hasObject())
            applyTrackingType();
    });
}

void C_PVField2Ihm::onComputeInvertersCount()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        // A field without peak power or an inverter without nominal power
        // gives no count: the designer is told why, and the count stays.
        switch (FieldSizing::invertersCount(*m_Object))
        {
        case FieldSizing::InvertersCount::FIELD_PRODUCES_NOTHING:
            UserDialogs::alert(getString("LABEL_FIELDPRODUCESNOTHING"), getString("LABEL_OK"));
            return;
        case FieldSizing::InvertersCount::INVERTER_POWER_NOT_GIVEN:
            UserDialogs::alert(getString("LABEL_CANNOTCOUNTINVERTERS"), getString("LABEL_OK"));
            return;
        case FieldSizing::InvertersCount::COUNTABLE:
            break;
        }
        // No more than a field's load accepts: beyond it (an inverter of next
        // to no power, a field of thousands of millions of modules) the
        // designer is told how many would be needed, and the count stays.
        const double optimal = m_Object->getOptimalInvertersCount();
        const double most = ValueRanges::INVERTERS_COUNT.m_High;
        // Compared as a double, before the conversion: a number too large for an int has no
        // defined result when cast. Past this test the value is within the limit and the cast
        // holds it.
        if (optimal > most)
        {
            UserDialogs::alert(TextPattern::fill(getString("LABEL_TOOMANYINVERTERS"),
                                                 {ShownNumbers::shown(optimal), ShownNumbers::shown(most)}),
                               getString("LABEL_OK"));
            return;
        }
        m_Object->setInvertersCount(static_cast<int>(optimal));
        // The slider is set too, because the next write-back takes the count from it.
        m_InvertersSlider->value(m_Object->getInvertersCount());
        notifyOwner();
    });
}

void C_PVField2Ihm::onCableLengthChanged()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        // Updates just the length and the losses that depend on it, so a drag does not refresh the
        // whole window.
        m_Object->setFieldToInverterCableLength(m_CableLengthSlider->value());
        m_CableLossesOutput->setValue(FieldFigures::cableLosses(*m_Object));
    });
}

void C_PVField2Ihm::onPageChanged()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        // Counts may have changed on other pages since the layout was last seen, so the dimensions
        // are computed on arrival.
        if (m_Tabs->value() == m_LayoutPage)
            m_Designer->computeFieldDimensions();
        C_PVProject* p = project();
        if (m_Tabs->value() == m_BasicPage && p != nullptr && !ProjectTypeRules::usesInverters(*p))
        {
            // A module or battery picked on another page can change the automatic counts, so both
            // are proposed as the page opens and then stored. In a project with storage but no
            // battery chosen, the write-back returns the battery sliders to 0.
            proposeAutomaticBatteries();
            proposeAutomaticModules();
            updateObjectFromWidgets();
        }
    });
}

void C_PVField2Ihm::showVentilationHelp()
{
    UserDialogs::runCommand([this] { UserDialogs::choice(getString("LABEL_HELPVENTIL"), "Ok"); });
}

// ---------------------------------------------------------------- sizing assistants

const char* C_PVField2Ihm::batteriesNotSizedKey(FieldSizing::BatteriesNotSized cause)
{
    switch (cause)
    {
    case FieldSizing::BatteriesNotSized::VOLTAGE_NOT_GIVEN: return "LABEL_BATTERYVOLTAGENOTGIVEN";
    case FieldSizing::BatteriesNotSized::CAPACITY_NOT_GIVEN: return "LABEL_BATTERYCAPACITYNOTGIVEN";
    case FieldSizing::BatteriesNotSized::DEPTH_NOT_GIVEN: return "LABEL_BATTERYDEPTHNOTGIVEN";
    // Leaves the switch for the general text below, which also answers for a value outside the
    // enumeration.
    case FieldSizing::BatteriesNotSized::NOT_COUNTABLE: break;
    }
    return "LABEL_BATTERIESNOTCOUNTABLE";
}

void C_PVField2Ihm::computeBatteriesCount()
{
    // Asked for by the designer, so a failure is always explained.
    UserDialogs::runCommand([this] { sizeBatteries(true); });
}

void C_PVField2Ihm::sizeBatteries(bool tellWhenNot)
{
    // The project is tested first because holdAssistants answers false when there is none.
    if (project() == nullptr || holdAssistants())
        return;
    const std::vector<FieldSizing::BatteriesNotSized> causes = FieldSizing::sizeBatteries(*m_Object);
    // An empty list of causes means that the batteries were sized.
    if (!causes.empty())
    {
        // One line for each value missing.
        if (tellWhenNot)
        {
            std::string told = getString("LABEL_CANNOTSIZEBATTERIES");
            for (FieldSizing::BatteriesNotSized cause : causes)
                told += "\n" + getString(batteriesNotSizedKey(cause));
            UserDialogs::alert(told, getString("LABEL_OK"));
        }
        return;
    }
    // The counts are in the field by now. Without this copy, the sliders' old values would replace
    // them at the next write-back.
    m_SerialBatteriesSlider->value(m_Object->getSerialBatteriesCount());
    m_ParallelBatteriesSlider->value(m_Object->getParallelBatteriesCount());
}

void C_PVField2Ihm::computeParallelStringsFromNeeds()
{
    UserDialogs::runCommand([this] {
        if (project() == nullptr || holdAssistants())
            return;
        const std::optional<int> strings = FieldSizing::sizeStringsFromNeeds(*m_Object);
        if (!strings)
        {
            UserDialogs::alert(getString("LABEL_FIELDPRODUCESNOTHING"), getString("LABEL_OK"));
            return;
        }
        // The input has to show the new count, or the next write-back would return the old one to
        // the field.
        m_ParallelModulesInput->value(*strings);
        m_Designer->computeFieldDimensions();
        // The batteries are sized last, on the field with its new strings. If they cannot be, the
        // designer is told and the string count stays.
        computeBatteriesCount();
    });
}

void C_PVField2Ihm::optimizeWinterDeficit()
{
    UserDialogs::runCommand([this] {
        if (project() == nullptr || holdAssistants())
            return;
        const unsigned int tracking = m_Object->getTrackingType();
        if (tracking != 0 && tracking != 1)
            return; // a tracker sets its own tilt
        // Asked before the search, so that the reason given is the one of the field as the
        // designer left it.
        const bool producesNothing = FieldSizing::fieldProducesNothing(*m_Object);
        const std::optional<int> angle = FieldSizing::optimizeWinterTilt(*m_Object);
        if (!angle)
        {
            UserDialogs::alert(getString(producesNothing ? "LABEL_FIELDPRODUCESNOTHING" : "LABEL_CANNOTSIZEWINTER"),
                               getString("LABEL_OK"));
            return;
        }
        // The angle is in whole degrees, the slider's own unit.
        m_TiltSlider->value(*angle);
        computeBatteriesCount();
    });
}

void C_PVField2Ihm::minimizeCost()
{
    UserDialogs::runCommand([this] {
        if (project() == nullptr || holdAssistants())
            return;
        const FieldSizing::LowestCost found = FieldSizing::minimizeCostStrings(*m_Object);
        // This cause is tested first; after it, a missing string count is explained by the costs
        // that were not given.
        if (found.m_FieldProducesNothing)
        {
            UserDialogs::alert(getString("LABEL_FIELDPRODUCESNOTHING"), getString("LABEL_OK"));
            return;
        }
        if (!found.m_Strings)
        {
            // One line for each value not given, as the economics name it.
            const std::string told = getString("LABEL_LOWESTCOSTNOTSEARCHED") + "\n" +
                                     CostFigures::missingCostLines(found.m_CostsMissing);
            UserDialogs::alert(told, getString("LABEL_OK"));
            return;
        }
        // From here on it goes as for the strings computed from needs: input, dimensions, then
        // batteries.
        m_ParallelModulesInput->value(*found.m_Strings);
        m_Designer->computeFieldDimensions();
        computeBatteriesCount();
    });
}
