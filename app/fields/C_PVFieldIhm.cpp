#include "app/fields/C_PVFieldIhm.h"

#include "app/fields/C_PVField2Ihm.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/Units.h"
#include "foundation/widgets/CustomLabels.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/FieldFigures.h"
#include "model/pv/ProjectTypeRules.h"
#include "model/solar/SeasonPairing.h"
#include "screens/generic/ImageButtons.h"
#include "screens/results/charts/C_PVMonthResultGraphWidget.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "screens/results/widgets/QuantityFormat.h"

#include <limits>

namespace
{
const char* const MONTH_KEYS[12] = {"LABEL_JANUARY", "LABEL_FEBRUARY", "LABEL_MARCH",     "LABEL_APRIL",
                                    "LABEL_MAY",     "LABEL_JUNE",     "LABEL_JULY",      "LABEL_AUGUST",
                                    "LABEL_SEPTEMBER", "LABEL_OCTOBER", "LABEL_NOVEMBER", "LABEL_DECEMBER"};

// Left column: values 160 px from the page's left edge; right column at 330.
const int VALUE_X = 160;
const int RIGHT_X = 338;
const int FIRST_ROW_Y = 35;
// The rows of figures below the equipment's names, nine of them at the most
// (the batteries under the modules) within the page's 405 pixels.
const int FIGURE_ROWS_PITCH = 28;
// Widths of the figures that grow with the field's counts, wide enough for
// the largest field the editor accepts (100,000 x 100,000 modules of up to
// 5,000 W): its peak power and area, its module count and its monthly and
// yearly production.
const int PEAK_POWER_WIDTH = 220;
const int SURFACE_WIDTH = 150;
const int MODULES_COUNT_WIDTH = 125;
const int PRODUCTION_X = 235;
const int PRODUCTION_WIDTH = 160;

// The labels of the electrical figures in each step: unit, kilo, mega.
const char* const VOLTAGE_KEYS[] = {"LABEL_TENSION", "LABEL_TENSION_KV", "LABEL_TENSION_MV"};
const char* const OPEN_CIRCUIT_VOLTAGE_KEYS[] = {"LABEL_OPENCIRCUITVOLTAGE", "LABEL_OPENCIRCUITVOLTAGE_KV",
                                                 "LABEL_OPENCIRCUITVOLTAGE_MV"};
const char* const CURRENT_KEYS[] = {"LABEL_COURANT", "LABEL_COURANT_KA", "LABEL_COURANT_MA"};

enum ImageIndex
{
    DISK_IMAGE,
    DRIVE_IMAGE,
    EDIT_IMAGE,
    CHART_IMAGE,
    DATE_IMAGE,
};

C_ValueOutputWidget* makeOutput(int x, int y, int w, int precision)
{
    auto* output = new C_ValueOutputWidget(x, y, w, 25);
    output->setPrecision(precision);
    output->align(FL_ALIGN_LEFT);
    return output;
}

Widget<Fl_Output>* makeTextOutput(int y)
{
    auto* output = new Widget<Fl_Output>(VALUE_X, y, 220, 25);
    output->color(FL_GRAY);
    output->align(FL_ALIGN_LEFT);
    return output;
}

Widget<Fl_Group>* makePage(Fl_Image* icon)
{
    auto* page = new Widget<Fl_Group>(0, 25, 400, 405);
    page->labeltype(IMAGE_AND_TEXT_LABEL);
    page->image(icon);
    page->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    return page;
}

void showIf(Fl_Widget& widget, bool shown)
{
    if (shown)
        widget.show();
    else
        widget.hide();
}

void setOutputText(Widget<Fl_Output>& output, const std::string& latin1)
{
    output.value(C_CaracterSetConversions::Latin1ToLocal(latin1).c_str());
}

void colourCheck(C_ValueOutputWidget& output, bool valid)
{
    output.color(valid ? C_PVFieldIhm::ms_ValidColour : C_PVFieldIhm::ms_InvalidColour);
    output.redraw();
}
} // namespace

C_PVFieldIhm::C_PVFieldIhm()
    : m_Tabs(nullptr), m_BasicPage(nullptr), m_ProductionPage(nullptr), m_GraphPage(nullptr), m_NameInput(nullptr),
      m_EditButton(nullptr), m_ModuleNameOutput(nullptr), m_InverterNameOutput(nullptr), m_PeakPowerOutput(nullptr),
      m_SurfaceOutput(nullptr), m_OrientationOutput(nullptr), m_TiltOutput(nullptr),
      m_VoltageOutput(nullptr), m_OpenCircuitVoltageOutput(nullptr), m_SerialModulesOutput(nullptr), m_CurrentOutput(nullptr),
      m_ParallelModulesOutput(nullptr), m_PowerRatioOutput(nullptr), m_InvertersCountOutput(nullptr),
      m_RegulatorsCountOutput(nullptr), m_ModulesCountOutput(nullptr), m_BatteriesCountOutput(nullptr),
      m_YearOutput(nullptr), m_MonthGraph(nullptr), m_MonthSlider(nullptr), m_SaveButton(nullptr),
      m_LoadButton(nullptr), m_ScaledVoltage{nullptr, VOLTAGE_KEYS, ScaledFigure::Step::UNIT},
      m_ScaledOpenCircuitVoltage{nullptr, OPEN_CIRCUIT_VOLTAGE_KEYS, ScaledFigure::Step::UNIT},
      m_ScaledCurrent{nullptr, CURRENT_KEYS, ScaledFigure::Step::UNIT}, m_MonthNames(12), m_MonthLabels(12), m_FieldEditor(nullptr)
{
    m_Images = ImageButtons::loadImages({"../Data/Images/disk.png", "../Data/Images/drive_go.png",
                                         "../Data/Images/shape_square_edit.png", "../Data/Images/chart_curve.png",
                                         "../Data/Images/date.png"});
    position(0, 0);
    size(400, 530);
    begin();

    m_Tabs = new Widget<Fl_Tabs>(0, 0, 400, 430);
    m_Tabs->box(FL_PLASTIC_UP_BOX);
    buildBasicPage();
    buildProductionPage();
    buildGraphPage();
    m_Tabs->end();
    m_Tabs->value(m_BasicPage);

    m_SaveButton = ImageButtons::make(20, 440, 170, 40, m_Images[DISK_IMAGE].get());
    m_LoadButton = ImageButtons::make(210, 440, 170, 40, m_Images[DRIVE_IMAGE].get());
    end();

    setCallBack(m_NameInput, &C_PVFieldIhm::onNameChanged);
    setCallBack(m_EditButton, &C_PVFieldIhm::onEdit);
    setCallBack(m_MonthSlider, &C_PVFieldIhm::updateWidgetsFromObject);
    setCallBack(m_SaveButton, &C_PVFieldIhm::saveObjectToFile);
    setCallBack(m_LoadButton, &C_PVFieldIhm::loadObjectFromFile);

    setLabels();
}

C_PVFieldIhm::~C_PVFieldIhm()
{
    // The editor window is a window of its own, not one of the page's widgets.
    delete m_FieldEditor;
    // The widgets go with the group first; the images outlive every widget
    // that draws them.
    clear();
}

void C_PVFieldIhm::buildBasicPage()
{
    m_BasicPage = makePage(m_Images[CHART_IMAGE].get());

    m_NameInput = new Widget<Fl_Input>(VALUE_X, FIRST_ROW_Y, 220, 25);
    m_NameInput->align(FL_ALIGN_LEFT);
    m_NameInput->when(FL_WHEN_CHANGED);
    m_EditButton = ImageButtons::make(VALUE_X, FIRST_ROW_Y + 30, 220, 40, m_Images[EDIT_IMAGE].get());
    m_ModuleNameOutput = makeTextOutput(FIRST_ROW_Y + 75);
    m_InverterNameOutput = makeTextOutput(FIRST_ROW_Y + 105);

    int y = FIRST_ROW_Y + 135;
    m_PeakPowerOutput = makeOutput(VALUE_X, y, PEAK_POWER_WIDTH, Quantity::PeakPower.decimals());
    y += FIGURE_ROWS_PITCH;
    m_SurfaceOutput = makeOutput(VALUE_X, y, SURFACE_WIDTH, Quantity::Area.decimals());
    y += FIGURE_ROWS_PITCH;
    m_OrientationOutput = makeOutput(VALUE_X, y, 80, Quantity::Angle.decimals());
    m_OpenCircuitVoltageOutput = makeOutput(RIGHT_X, y, 60, 1);
    y += FIGURE_ROWS_PITCH;
    m_TiltOutput = makeOutput(VALUE_X, y, 80, Quantity::Angle.decimals());
    m_VoltageOutput = makeOutput(RIGHT_X, y, 60, 1);
    y += FIGURE_ROWS_PITCH;
    m_SerialModulesOutput = makeOutput(VALUE_X, y, 80, 0);
    m_CurrentOutput = makeOutput(RIGHT_X, y, 60, 1);
    y += FIGURE_ROWS_PITCH;
    m_ParallelModulesOutput = makeOutput(VALUE_X, y, 80, 0);
    m_PowerRatioOutput = makeOutput(RIGHT_X, y, 60, 0);
    y += FIGURE_ROWS_PITCH;
    m_InvertersCountOutput = makeOutput(VALUE_X, y, 80, 0);
    m_RegulatorsCountOutput = makeOutput(RIGHT_X, y, 60, 0);
    y += FIGURE_ROWS_PITCH;
    m_ModulesCountOutput = makeOutput(VALUE_X, y, MODULES_COUNT_WIDTH, 0);
    // Below the modules: the right column's label would meet their wide figure.
    y += FIGURE_ROWS_PITCH;
    m_BatteriesCountOutput = makeOutput(VALUE_X, y, 80, 0);

    for (C_ValueOutputWidget* right : {m_OpenCircuitVoltageOutput, m_VoltageOutput, m_CurrentOutput,
                                       m_PowerRatioOutput, m_RegulatorsCountOutput})
    {
        // Figures of up to four integer digits and a decimal show whole in the narrow column.
        right->labelsize(12);
        right->textsize(12);
    }
    m_ScaledVoltage.m_Output = m_VoltageOutput;
    m_ScaledOpenCircuitVoltage.m_Output = m_OpenCircuitVoltageOutput;
    m_ScaledCurrent.m_Output = m_CurrentOutput;
    m_BasicPage->end();
}

void C_PVFieldIhm::buildProductionPage()
{
    m_ProductionPage = makePage(m_Images[DATE_IMAGE].get());
    for (int month = 0; month < 12; ++month)
    {
        auto* output = new C_ValueOutputWidget(PRODUCTION_X, FIRST_ROW_Y + 23 * month, PRODUCTION_WIDTH, 18);
        output->setPrecision(0);
        output->align(FL_ALIGN_LEFT);
        output->textsize(12);
        output->labelsize(12);
        m_MonthOutputs.push_back(output);
    }
    m_YearOutput = new C_ValueOutputWidget(PRODUCTION_X, FIRST_ROW_Y + 23 * 12 + 10, PRODUCTION_WIDTH, 25);
    m_YearOutput->setPrecision(0);
    m_YearOutput->align(FL_ALIGN_LEFT);
    m_ProductionPage->end();
}

void C_PVFieldIhm::buildGraphPage()
{
    m_GraphPage = makePage(m_Images[CHART_IMAGE].get());
    m_MonthGraph = new C_PVMonthResultGraphWidget(15, 38);
    m_MonthGraph->setAutoScale(false);
    m_MonthSlider = new Widget<Fl_Value_Slider>(15, 385, 370, 25);
    m_MonthSlider->type(FL_HOR_NICE_SLIDER);
    m_MonthSlider->selection_color(FL_GREEN);
    m_MonthSlider->bounds(1, 12);
    m_MonthSlider->step(1);
    m_MonthSlider->value(1);
    m_GraphPage->end();
}

void C_PVFieldIhm::setLabels()
{
    m_BasicPage->setLabel(getString("LABEL_BASIC_PAGE"));
    m_ProductionPage->setLabel(getString("LABEL_PRODUCTION_PAGE"));
    m_GraphPage->setLabel(getString("LABEL_FIELDGRAPH"));
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
    m_EditButton->setLabel(getString("LABEL_EDIT_PAGE"));

    m_NameInput->setLabel(getString("LABEL_FIELDNAME"));
    m_ModuleNameOutput->setLabel(getString("LABEL_MODULENAME"));
    m_InverterNameOutput->setLabel(getString("LABEL_UPSNAME"));
    m_PeakPowerOutput->setLabel(getString("LABEL_PCRETE"));
    m_SurfaceOutput->setLabel(getString("LABEL_TOTALSURFACE"));
    m_OrientationOutput->setLabel(getString("LABEL_ORIENTATION"));
    m_TiltOutput->setLabel(getString("LABEL_INCLINAISON"));
    for (C_ScaledOutput* scaled : {&m_ScaledVoltage, &m_ScaledOpenCircuitVoltage, &m_ScaledCurrent})
        labelScaled(*scaled);
    m_VoltageOutput->setTooltip(getString("TOOLTIP_TENSION"));
    m_OpenCircuitVoltageOutput->setTooltip(getString("TOOLTIP_OPENCIRCUITVOLTAGE"));
    m_SerialModulesOutput->setLabel(getString("LABEL_NBSERIALMODULES"));
    m_ParallelModulesOutput->setLabel(getString("LABEL_NBPARALLELMODULES"));
    m_PowerRatioOutput->setLabel(getString("LABEL_UPSRATIO"));
    m_InvertersCountOutput->setLabel(getString("LABEL_UPSCOUNT"));
    m_RegulatorsCountOutput->setLabel(getString("LABEL_REGULATORSCOUNT"));
    m_ModulesCountOutput->setLabel(getString("LABEL_MODULESCOUNT"));
    m_BatteriesCountOutput->setLabel(getString("LABEL_BATTERIESCOUNT"));
    m_YearOutput->setLabel(getString("LABEL_YEARPRODUCTION"));

    const std::string unit = getString("LABEL_UNITKWH");
    for (int month = 0; month < 12; ++month)
    {
        m_MonthNames[month] = getString(MONTH_KEYS[month]);
        m_MonthLabels[month] = m_MonthNames[month] + unit;
        m_MonthOutputs[month]->setLabel(m_MonthLabels[month]);
    }
    m_Tabs->redraw();
}

void C_PVFieldIhm::setObject(C_PVField* field)
{
    m_Object = field;
    getFieldEditor().setObject(field);
    updateWidgetsFromObject();
}

C_PVField2Ihm& C_PVFieldIhm::getFieldEditor()
{
    if (m_FieldEditor == nullptr)
    {
        m_FieldEditor = new C_PVField2Ihm();
        m_FieldEditor->hide();
        m_FieldEditor->set_modal();
        setCallBack(m_FieldEditor, &C_PVFieldIhm::onFieldEditorChanged);
    }
    return *m_FieldEditor;
}

void C_PVFieldIhm::selectFieldEquipment(const C_PVField& field)
{
    getFieldEditor().selectFieldEquipment(field);
}

void C_PVFieldIhm::updateWidgetsFromObject()
{
    if (!hasObject() || !m_Object->hasPVProject())
        return;
    C_PVField& field = *m_Object;
    const C_PVProject& project = *field.getPVProject();

    // Rewriting an unchanged name would move the cursor of a user typing in it.
    if (m_NameInput->getValue() != field.getName())
        m_NameInput->setValue(field.getName());
    setOutputText(*m_ModuleNameOutput, field.getPVModule().getName());

    const bool alternatingCurrent = ProjectTypeRules::usesInverters(project);
    for (Fl_Widget* widget :
         std::initializer_list<Fl_Widget*>{m_VoltageOutput, m_OpenCircuitVoltageOutput, m_CurrentOutput,
                                           m_PowerRatioOutput, m_InvertersCountOutput, m_InverterNameOutput})
        showIf(*widget, alternatingCurrent);
    setOutputText(*m_InverterNameOutput, alternatingCurrent ? field.getInverter().getName() : std::string());

    const bool storage = ProjectTypeRules::hasStorage(project);
    showIf(*m_RegulatorsCountOutput, storage);
    showIf(*m_BatteriesCountOutput, storage);
    if (storage)
    {
        m_BatteriesCountOutput->setValue(field.getBatteriesCount());
        // The count the field stores, shown as made from given values only
        // (FieldFigures): none for a field of no string, none while the
        // module's or the regulator's current is not given.
        field.computeRegulatorsCount();
        m_RegulatorsCountOutput->setValue(FieldFigures::regulatorsCount(field));
    }

    // A module that gives no power gives the field no peak power to show, and
    // one whose dimensions are not given no area (FieldFigures).
    m_PeakPowerOutput->setValue(FieldFigures::peakPower(field) * 0.001);
    m_OrientationOutput->setValue(field.getOrientation() * Units::RAD_TO_DEG);
    m_TiltOutput->setValue(field.getInclinaison() * Units::RAD_TO_DEG);
    m_SerialModulesOutput->setValue(field.getSerialModulesCount());
    m_ParallelModulesOutput->setValue(field.getParallelModulesCount());
    m_InvertersCountOutput->setValue(field.getInvertersCount());
    m_ModulesCountOutput->setValue(field.getModulesCount());
    m_SurfaceOutput->setValue(FieldFigures::modulesSurface(field));
    showElectricalChecks(field);
    // Figures drawn from a station whose months are not the site's seasons
    // are held, and so are those of a field that is not computed (its
    // equipment does not give a value its production reads); the group
    // screen says why.
    const bool figures = SeasonPairing::stationMonthsFitSite(project.getPVSite(), project.getMeteoStation()) &&
                         field.isComputable();
    showProduction(field, figures);
    showMonthGraph(field, figures);
}

void C_PVFieldIhm::showElectricalChecks(C_PVField& field)
{
    // Each figure is coloured by the one rule the validity lights of the
    // results page count (C_PVField::isSound): the field produces something
    // and passes its check, the string's voltage at maximum power by the
    // project's input voltage, its open-circuit voltage by the inverter's
    // maximum input voltage, the current per inverter by the inverter's
    // maximum input current, the power ratio by its bounds. A field that
    // produces nothing is sound by none, nor is a check whose values the
    // equipment does not give: the group's notice says why.
    showScaled(m_ScaledVoltage, FieldFigures::maxPowerVoltage(field));
    colourCheck(*m_VoltageOutput, field.isSound(&C_PVField::checkInputVoltage));
    showScaled(m_ScaledOpenCircuitVoltage, FieldFigures::openCircuitVoltage(field));
    colourCheck(*m_OpenCircuitVoltageOutput, field.isSound(&C_PVField::checkInverterVoltage));
    showScaled(m_ScaledCurrent, FieldFigures::currentPerInverter(field));
    colourCheck(*m_CurrentOutput, field.isSound(&C_PVField::checkInverterCurrent));
    m_PowerRatioOutput->setValue(FieldFigures::powerRatio(field) * 100.0);
    colourCheck(*m_PowerRatioOutput, field.isSound(&C_PVField::checkPowerRatio));
}

void C_PVFieldIhm::showScaled(C_ScaledOutput& scaled, double value)
{
    const ScaledFigure::C_Scaled figure = ScaledFigure::scale(value);
    scaled.m_Output->setValue(figure.m_Value);
    if (figure.m_Step != scaled.m_Step)
    {
        scaled.m_Step = figure.m_Step;
        labelScaled(scaled);
        redraw(); // the label stands outside the output
    }
}

void C_PVFieldIhm::labelScaled(C_ScaledOutput& scaled)
{
    scaled.m_Output->setLabel(getString(scaled.m_Keys[static_cast<int>(scaled.m_Step)]));
}

void C_PVFieldIhm::showProduction(const C_PVField& field, bool figures)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (int month = 0; month < 12; ++month)
        m_MonthOutputs[month]->setValue(figures ? field.getMonthDCProduction(month) : none);
    m_YearOutput->setValue(figures ? field.getYearDCProduction() : none);
}

void C_PVFieldIhm::showMonthGraph(const C_PVField& field, bool figures)
{
    int month = static_cast<int>(m_MonthSlider->value() - 1.0);
    if (month < 0 || month > 11)
        month = 0;
    m_MonthGraph->setSeriesVisibility(true, false);
    m_MonthGraph->setValueRange(0.0, field.getPeakHourDCPower());
    m_MonthGraph->setValues(figures ? field.getMonthHourlyDCPower(month) : std::vector<double>());
    m_MonthGraph->setTitle(getString("LABEL_MONTHHOURLYPRODUCTION") + m_MonthNames[month]);
    m_MonthGraph->redraw();
}

void C_PVFieldIhm::updateObjectFromWidgets()
{
    if (!hasObject())
        return;
    C_PVField& field = *m_Object;
    field.setName(m_NameInput->getValue());
    // The equipment is the editor window's, which edits this same field: it
    // stays as it is.
    // The outputs hold what the last refresh showed of this field only when
    // that refresh ran (a field without a project leaves them as they were):
    // values shown for another field must not be written into this one.
    if (!field.hasPVProject())
        return;
    field.setInclinaison(m_TiltOutput->getValue() * Units::DEG_TO_RAD);
    field.setOrientation(m_OrientationOutput->getValue() * Units::DEG_TO_RAD);
    field.setParallelModulesCount(static_cast<int>(m_ParallelModulesOutput->getValue()));
    field.setSerialModulesCount(static_cast<int>(m_SerialModulesOutput->getValue()));
    field.setInvertersCount(static_cast<int>(m_InvertersCountOutput->getValue()));
}

void C_PVFieldIhm::onBeforeLoad()
{
    m_LinksBeforeLoad.keep(*m_Object);
}

void C_PVFieldIhm::onAfterLoad()
{
    m_LinksBeforeLoad.restore(*m_Object);
    updateWidgetsFromObject();
}

void C_PVFieldIhm::notifyOwner()
{
    do_callback();
    if (callback() != Fl_Widget::default_callback)
        clear_changed();
}

void C_PVFieldIhm::onNameChanged()
{
    updateObjectFromWidgets();
    updateWidgetsFromObject();
    notifyOwner();
}

void C_PVFieldIhm::onEdit()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        C_PVField2Ihm& editor = getFieldEditor();
        editor.updateWidgetsFromObject();
        editor.showModulePage();
        editor.setLabel(m_Object->getName());
        editor.show();
    });
}

void C_PVFieldIhm::onFieldEditorChanged()
{
    updateWidgetsFromObject();
    notifyOwner();
}
