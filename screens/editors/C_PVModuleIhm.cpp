/*
 * Builds the pages of the module editor as rows: a value row ties a field description to a getter
 * and a setter of the module, an output row shows a figure computed from it. judgeWritten compares
 * the module as held with the module as written and throws a refusal, worded by physicalRefusal,
 * when a power or a dimension breaks the physics. The NOCT temperature stands apart: its row
 * writes nothing, its own callback stores it, and its background tells whether it is known.
 */
#include "screens/editors/C_PVModuleIhm.h"

#include "catalogue/TextPattern.h"
#include "catalogue/ShownNumbers.h"
#include "catalogue/ValueRanges.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_ZarkelException.h"
#include "model/pv/EquipmentFigures.h"
#include "screens/editors/ModuleLimits.h"

#include <cmath>
#include <limits>

namespace
{
using M = C_PVModule;

// A free function, because the options go to the base constructor, before any member of the editor
// exists.
C_EquipmentIhmFrame<M>::Options moduleOptions()
{
    C_EquipmentIhmFrame<M>::Options options;
    options.m_NameCaretAfterShow = 1;
    options.m_ReferenceFieldWidth = 230;
    return options;
}

// The width of a value field, wide enough for the widest value of its range
// (ten figures and the point), and of one whose range holds negative values.
constexpr int VALUE_WIDTH = 100;
constexpr int SIGNED_VALUE_WIDTH = 105;
// The column of the model page, its labels left of it, and the pitch of its
// twelve rows.
constexpr int MODEL_COLUMN_X = 250;
constexpr int MODEL_ROW_PITCH = 27;

constexpr Fl_Color UnknownColour = 88; // FL_RED
constexpr Fl_Color KnownColour = 255;  // FL_WHITE

// A cells count is whole (its field refuses a fraction typed); a value that
// no integer holds leaves the count as it was.
void writeCellsCount(M& module, double typed)
{
    // The fraction is dropped towards zero, so 72.9 gives 72. The tests come before the cast
    // because converting NaN, an infinity or a value beyond int, such as 3e9, is undefined in C++.
    const double whole = std::trunc(typed);
    if (std::isfinite(whole) && whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
        module.setCellsCount(static_cast<int>(whole));
}
} // namespace

C_PVModuleIhm::C_PVModuleIhm()
    : C_EquipmentIhmFrame<M>(moduleOptions()), m_IndicatorsPage(nullptr), m_NOCTTemperatureInput(nullptr),
      m_CurrentCoefficientInput(nullptr)
{
    // The page must exist before the indicator rows are added to it.
    m_IndicatorsPage = addExtraPage("LABEL_INDIC_PAGE");

    using namespace ValueFields;
    // Physical page.
    addValueRow(m_PhysicalPage, MODULE_WIDTH, 250, 40, 100, 0,
                [](const M& m) { return m.getWidth(); },
                [](M& m, double v) { m.setWidth(v); });
    addValueRow(m_PhysicalPage, MODULE_HEIGHT, 250, 70, 100, 0,
                [](const M& m) { return m.getHeight(); },
                [](M& m, double v) { m.setHeight(v); });
    addValueRow(m_PhysicalPage, MODULE_THICKNESS, 250, 100, 100, 0,
                [](const M& m) { return m.getThickness(); },
                [](M& m, double v) { m.setThickness(v); });
    // An output row takes only a function that reads the module: the surface is computed and
    // cannot be typed.
    addOutputRow(m_PhysicalPage, MODULE_SURFACE.m_LabelKey, 250, 130, 65, 3, EquipmentFigures::Module::surface);
    addValueRow(m_PhysicalPage, MODULE_PHYSICAL.m_Mass, 250, 160, 100, 0,
                [](const M& m) { return m.getMass(); },
                [](M& m, double v) { m.setMass(v); });
    addValueRow(m_PhysicalPage, MODULE_CELL_SURFACE, 250, 220, 100, 1,
                [](const M& m) { return m.getCellSurface(); },
                [](M& m, double v) { m.setCellSurface(v); });
    // The count is an integer in the module but rows carry doubles, hence the cast for reading and
    // the checked conversion for writing.
    addValueRow(m_PhysicalPage, MODULE_CELLS_COUNT, 250, 250, 100, 0,
                [](const M& m) { return static_cast<double>(m.getCellsCount()); }, writeCellsCount);
    addOutputRow(m_PhysicalPage, "LABEL_COEFFFOISONEMENT", 250, 310, 65, 2,
                 EquipmentFigures::Module::cellsSurfaceRatio);

    // Economic page.
    addValueRow(m_EconomicPage, MODULE_UNIT_COST, 250, 40, 100, 0,
                [](const M& m) { return m.getUnitCost(); },
                [](M& m, double v) { m.setUnitCost(v); });
    addValueRow(m_EconomicPage, MODULE_PHYSICAL.m_LifeTime, 250, 70, 100, 0,
                [](const M& m) { return m.getLifeTime(); },
                [](M& m, double v) { m.setLifeTime(v); });
    addValueRow(m_EconomicPage, MODULE_SURFACIC_INSTALLATION_COST, 250, 100, 100, 0,
                [](const M& m) { return m.getSurfacicInstallationCost(); },
                [](M& m, double v) { m.setSurfacicInstallationCost(v); });
    addOutputRow(m_EconomicPage, "LABEL_MODULECOSTEUROWC", 250, 130, 100, 2,
                 EquipmentFigures::Module::costPerWatt);
    addOutputRow(m_EconomicPage, "LABEL_INSTALLEDUNITCOST", 250, 160, 100, 2,
                 EquipmentFigures::Module::installedCostPerWatt);

    // Model page, one column: each value at STC followed by its value at
    // NOCT, every field wide enough for the widest value of its range. The
    // powers and the dimensions are judged together once written
    // (judgeWritten).
    int modelRowY = 40 - MODEL_ROW_PITCH;
    // Moves down one row, then returns the height, which is why the start lies one pitch above the
    // first row: 40, 67, 94 and so on to 337 for the twelfth. Call it once per row; a row inserted
    // between two others shifts those after it.
    const auto nextModelRow = [&modelRowY] { return modelRowY += MODEL_ROW_PITCH; };
    addValueRow(m_ModelPage, MODULE_P_STC, MODEL_COLUMN_X, nextModelRow(), VALUE_WIDTH, 0,
                [](const M& m) { return m.getP_STC(); },
                [](M& m, double v) { m.setP_STC(v); });
    addValueRow(m_ModelPage, MODULE_P_NOCT, MODEL_COLUMN_X, nextModelRow(), VALUE_WIDTH, 1,
                [](const M& m) { return m.getP_noct(); },
                [](M& m, double v) { m.setP_noct(v); });
    addValueRow(m_ModelPage, MODULE_V_OC, MODEL_COLUMN_X, nextModelRow(), VALUE_WIDTH, 1,
                [](const M& m) { return m.getV_oc(); },
                [](M& m, double v) { m.setV_oc(v); });
    // Written by its own callback only.
    m_NOCTTemperatureInput = addValueRow(m_ModelPage, MODULE_T_UC, MODEL_COLUMN_X, nextModelRow(), VALUE_WIDTH, 0,
                                         [](const M& m) { return m.getT_uc(); }, [](M&, double) {});
    addValueRow(m_ModelPage, MODULE_I_SC, MODEL_COLUMN_X, nextModelRow(), VALUE_WIDTH, 2,
                [](const M& m) { return m.getI_sc(); },
                [](M& m, double v) { m.setI_sc(v); });
    addValueRow(m_ModelPage, MODULE_TEMPERATURE_COEFFICIENT, MODEL_COLUMN_X, nextModelRow(), SIGNED_VALUE_WIDTH, 2,
                [](const M& m) { return m.getTemperatureCoefficient(); },
                [](M& m, double v) { m.setTemperatureCoefficient(v); });
    addValueRow(m_ModelPage, MODULE_V_PMAX, MODEL_COLUMN_X, nextModelRow(), VALUE_WIDTH, 1,
                [](const M& m) { return m.getV_pmax(); },
                [](M& m, double v) { m.setV_pmax(v); });
    addOutputRow(m_ModelPage, "LABEL_VPNOCT", MODEL_COLUMN_X, nextModelRow(), 65, 1,
                 EquipmentFigures::Module::noctMaxPowerVoltage);
    addValueRow(m_ModelPage, MODULE_I_PMAX, MODEL_COLUMN_X, nextModelRow(), VALUE_WIDTH, 2,
                [](const M& m) { return m.getI_pmax(); },
                [](M& m, double v) { m.setI_pmax(v); });
    addValueRow(m_ModelPage, MODULE_I_P_NOCT, MODEL_COLUMN_X, nextModelRow(), VALUE_WIDTH, 2,
                [](const M& m) { return m.getI_P_noct(); },
                [](M& m, double v) { m.setI_P_noct(v); });
    // Efficiencies: at most the whole of the light received, 100 %.
    const double wholeLight = PERCENT_SCALE;
    // The figure is a ratio and is shown in percent, so 0.2 appears as 20. The limit is on the
    // same scale, where the whole of the light is a ratio of 1.
    addOutputRow(m_ModelPage, "LABEL_STCEFFICIENCY", MODEL_COLUMN_X, nextModelRow(), 65, 2,
                 [](const M& m) { return EquipmentFigures::Module::stcEfficiency(m) * PERCENT_SCALE; })
        ->setLargest(wholeLight);
    addOutputRow(m_ModelPage, "LABEL_NOCTEFFICIENCY", MODEL_COLUMN_X, nextModelRow(), 65, 2,
                 [](const M& m) { return EquipmentFigures::Module::noctEfficiency(m) * PERCENT_SCALE; })
        ->setLargest(wholeLight);

    // Indicators page.
    addOutputRow(m_IndicatorsPage, "LABEL_FORMFACTOR", 125, 100, 65, 2, EquipmentFigures::Module::fillFactor);
    addOutputRow(m_IndicatorsPage, "LABEL_N", 325, 100, 65, 2,
                 EquipmentFigures::Module::referenceFillFactorRatio);
    addOutputRow(m_IndicatorsPage, "LABEL_CELLEFFICIENCYSTC", 125, 130, 65, 2,
                 [](const M& m) { return EquipmentFigures::Module::cellsSTCEfficiency(m) * PERCENT_SCALE; })
        ->setLargest(wholeLight);
    addOutputRow(m_IndicatorsPage, "LABEL_CELLEFFICIENCYNOCT", 325, 130, 65, 2,
                 [](const M& m) { return EquipmentFigures::Module::cellsNOCTEfficiency(m) * PERCENT_SCALE; })
        ->setLargest(wholeLight);
    m_CurrentCoefficientInput = addValueRow(m_IndicatorsPage, MODULE_CURRENT_COEFFICIENT, 290, 190, SIGNED_VALUE_WIDTH, 2,
                                            [](const M& m) { return m.getCurrentCoefficient(); },
                                            [](M& m, double v) { m.setCurrentCoefficient(v); });
    // The row stays built, with its getter and setter; the user just does not see it.
    m_CurrentCoefficientInput->hide();
    addValueRow(m_IndicatorsPage, MODULE_GUARANTEE, 290, 220, VALUE_WIDTH, 2,
                [](const M& m) { return m.getConstructorPerformanceGuarantee(); },
                [](M& m, double v) { m.setConstructorPerformanceGuarantee(v); });
    addValueRow(m_IndicatorsPage, MODULE_GUARANTEE_TIME, 290, 250, VALUE_WIDTH, 0,
                [](const M& m) { return m.getConstructorPerformanceGuaranteeTime(); },
                [](M& m, double v) { m.setConstructorPerformanceGuaranteeTime(v); });

    finishConstruction();
    // Set after finishConstruction because an FLTK widget holds a single callback and the last one
    // set stays.
    setCallBack(m_NOCTTemperatureInput, &C_PVModuleIhm::onNOCTTemperatureChanged);
}

C_PVModuleIhm::~C_PVModuleIhm() = default;

// Returns quietly when nothing is refused and throws otherwise; neither module is changed here.
void C_PVModuleIhm::judgeWritten(const M& held, const M& written) const
{
    // The value typed that the module's physics refuses, named in the
    // editor's words with the range physics leaves it, the module's other
    // values held; the module stays as it was. A module made unphysical
    // otherwise names the first such value the editor shows.
    struct Tied
    {
        const C_ValueField& m_Field;
        // A pointer to the getter lets one loop read the same value from both modules.
        double (M::*m_Get)() const;
    };
    using namespace ValueFields;
    // The order decides which value is named when several are out of range.
    const Tied tied[] = {{MODULE_WIDTH, &M::getWidth},
                         {MODULE_HEIGHT, &M::getHeight},
                         {MODULE_THICKNESS, &M::getThickness},
                         {MODULE_P_STC, &M::getP_STC},
                         {MODULE_P_NOCT, &M::getP_noct}};
    // The first pass looks only at values that differ from the held module, so the user is told
    // about what was just typed. If only the width was changed, only the width is tested. The
    // second pass looks at all five, and only when the module reports a fault.
    for (const bool typedOnly : {true, false})
    {
        if (!typedOnly && written.physicalFault() == nullptr)
            return;
        for (const Tied& value : tied)
        {
            const double typed = (written.*value.m_Get)();
            // A value not given has nothing to judge. The exact comparison is enough to tell an
            // untouched value, which is equal in both modules.
            if (typed == ValueRanges::NOT_GIVEN || (typedOnly && typed == (held.*value.m_Get)()))
                continue;
            // The range is asked of the written module, so it takes account of the other values as
            // they now stand.
            const C_ValueRange allowed = written.physicalRange(value.m_Field);
            if (!allowed.contains(typed))
                throw C_ZarkelException(physicalRefusal(value.m_Field, typed, allowed, written.getP_STC()));
        }
    }
}

// Words the refusal in the current language: the field's label, the value typed, the reason and
// the two limits, in the order the translated text expects them.
std::string C_PVModuleIhm::physicalRefusal(const C_ValueField& field, double typed, const C_ValueRange& allowed,
                                           double stcPower) const
{
    using TextPattern::fill;
    std::string why;
    // Each reason has its own sentence; the efficiency and the volume ones also quote the limit
    // that was passed.
    switch (ModuleLimits::reason(field, typed, allowed, stcPower))
    {
    case ModuleLimits::Reason::EFFICIENCY:
        why = fill(getString("LABEL_REASON_EFFICIENCY"),
                   {ShownNumbers::shown(ValueRanges::MODULE_EFFICIENCY_MAX * ValueFields::PERCENT_SCALE)});
        break;
    case ModuleLimits::Reason::NOCT_ABOVE_STC:
        why = getString("LABEL_REASON_NOCT_ABOVE_STC");
        break;
    case ModuleLimits::Reason::VOLUME:
        why = fill(getString("LABEL_REASON_VOLUME"),
                   {ShownNumbers::shown(ValueFields::MODULE_PHYSICAL.m_Volume.m_Range.m_High)});
        break;
    }
    // The limits as the values they are, from the field's display decimals on.
    int decimals = 0;
    // Finds the row of this field by the address of its description, which works because
    // judgeWritten and the rows refer to the same objects in ValueFields. A field without a row
    // keeps 0 decimals.
    for (const auto& shown : valueFields())
        if (shown.second == &field)
            decimals = shown.first->displayDecimals();
    const C_ValueRange limits = ModuleLimits::shownLimits(allowed, field.m_ShownScale, decimals);
    // The value and the limits are given in the unit the editor shows: with a shown scale of 100,
    // a stored 0.2 is quoted as 20.
    return fill(getString("LABEL_PHYSICAL_REFUSAL"),
                {getString(field.m_LabelKey), ShownNumbers::typed(typed * field.m_ShownScale), why,
                 ShownNumbers::shown(limits.m_Low), ShownNumbers::shown(limits.m_High)});
}

// Only sets the colour, and FLTK does not repaint for that, so the callers must see to the redraw.
// Without a module the field has the colour of a known value.
void C_PVModuleIhm::showNOCTTemperatureState()
{
    const bool unknown = hasObject() && getObject()->isT_ucUnknown();
    m_NOCTTemperatureInput->color(unknown ? UnknownColour : KnownColour);
}

void C_PVModuleIhm::updateWidgetsFromObject()
{
    // The base shows the values first; the colour then follows the module just shown.
    C_EquipmentIhmFrame<M>::updateWidgetsFromObject();
    showNOCTTemperatureState();
    redraw();
}

void C_PVModuleIhm::onNOCTTemperatureChanged()
{
    // The command below uses the module without testing it.
    if (!hasObject())
        return;
    // -1 is the catalogue's "unknown"; any other value lies in the field's range.
    UserDialogs::runCommand([this] { getObject()->setT_uc(m_NOCTTemperatureInput->value()); });
    showNOCTTemperatureState();
    // Runs after a refusal too, so the field goes back to the temperature the module holds; after
    // a success it refreshes the computed figures.
    updateWidgetsFromObject();
}
