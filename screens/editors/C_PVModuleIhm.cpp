#include "screens/editors/C_PVModuleIhm.h"

#include "catalogue/ValueFields.h"
#include "foundation/C_ZarkelException.h"
#include "screens/generic/TypedRanges.h"

#include <cmath>
#include <limits>

namespace
{
using M = C_PVModule;

C_EquipmentIhmFrame<M>::Options moduleOptions()
{
    C_EquipmentIhmFrame<M>::Options options;
    options.m_WrapComments = true;
    options.m_NameCaretAfterShow = 1;
    options.m_ReferenceFieldWidth = 230;
    return options;
}

constexpr double MillimetresPerMetre = 1000.0;
constexpr double SquareCentimetresPerSquareMetre = 10000.0;
constexpr double Percent = 100.0;
constexpr Fl_Color UnknownColour = 88; // FL_RED
constexpr Fl_Color KnownColour = 255;  // FL_WHITE

// A cells count is whole: the typed value is truncated toward zero. A value
// that no integer holds leaves the count as it was.
void writeCellsCount(M& module, double typed)
{
    const double whole = std::trunc(typed);
    if (std::isfinite(whole) && whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
        module.setCellsCount(static_cast<int>(whole));
}
} // namespace

C_PVModuleIhm::C_PVModuleIhm()
    : C_EquipmentIhmFrame<M>(moduleOptions()), m_IndicatorsPage(nullptr), m_NOCTTemperatureInput(nullptr),
      m_CurrentCoefficientInput(nullptr)
{
    m_IndicatorsPage = addExtraPage("LABEL_INDIC_PAGE");

    // Physical page.
    addValueRow(m_PhysicalPage, "LABEL_WIDTH", 250, 40, 100, 0, ValueRanges::DIMENSION,
                [](const M& m) { return m.getWidth(); },
                [](M& m, double v) { m.setWidth(v); }, MillimetresPerMetre);
    addValueRow(m_PhysicalPage, "LABEL_HEIGHT", 250, 70, 100, 0, ValueRanges::DIMENSION,
                [](const M& m) { return m.getHeight(); },
                [](M& m, double v) { m.setHeight(v); }, MillimetresPerMetre);
    addValueRow(m_PhysicalPage, "LABEL_THICKNESS", 250, 100, 100, 0, ValueRanges::DIMENSION,
                [](const M& m) { return m.getThickness(); },
                [](M& m, double v) { m.setThickness(v); }, MillimetresPerMetre);
    addOutputRow(m_PhysicalPage, "LABEL_SURFMODULE", 250, 130, 65, 3, [](const M& m) { return m.getSurface(); });
    addValueRow(m_PhysicalPage, "LABEL_MASS", 250, 160, 100, 0, ValueRanges::MASS,
                [](const M& m) { return m.getMass(); },
                [](M& m, double v) { m.setMass(v); });
    addValueRow(m_PhysicalPage, "LABEL_SURFCELL", 250, 220, 100, 1, ValueRanges::CELL_SURFACE,
                [](const M& m) { return m.getCellSurface(); },
                [](M& m, double v) { m.setCellSurface(v); }, SquareCentimetresPerSquareMetre);
    addValueRow(m_PhysicalPage, "LABEL_NBCELLS", 250, 250, 100, 0, ValueRanges::CELLS_COUNT,
                [](const M& m) { return static_cast<double>(m.getCellsCount()); }, writeCellsCount);
    addOutputRow(m_PhysicalPage, "LABEL_COEFFFOISONEMENT", 250, 310, 65, 2,
                 [](const M& m) { return m.getCellsSurfaceRatio(); });

    // Economic page.
    addValueRow(m_EconomicPage, "LABEL_MODULEUNITCOST", 250, 40, 100, 0, ValueRanges::MONEY,
                [](const M& m) { return m.getUnitCost(); },
                [](M& m, double v) { m.setUnitCost(v); });
    addValueRow(m_EconomicPage, "LABEL_LIFETIME", 250, 70, 100, 0, ValueRanges::LIFETIME_YEARS,
                [](const M& m) { return m.getLifeTime(); },
                [](M& m, double v) { m.setLifeTime(v); });
    addValueRow(m_EconomicPage, "LABEL_INSTALLSURFACICCOST", 250, 100, 100, 0, ValueRanges::MONEY,
                [](const M& m) { return m.getSurfacicInstallationCost(); },
                [](M& m, double v) { m.setSurfacicInstallationCost(v); });
    addOutputRow(m_EconomicPage, "LABEL_MODULECOSTEUROWC", 250, 130, 100, 2,
                 [](const M& m) { return m.getCostPerWatt(); });
    addOutputRow(m_EconomicPage, "LABEL_INSTALLEDUNITCOST", 250, 160, 100, 2,
                 [](const M& m) { return m.getInstalledCostPerWatt(); });

    // Model page.
    // Written after the dimensions: a power typed is held to what the area
    // (STC power) or the STC power (NOCT power) allows. Only the power typed
    // is judged, so that typing a dimension or the STC power digit by digit
    // never refuses the other power on the way.
    addValueRow(m_ModelPage, "LABEL_PSTC", 125, 70, 65, 0, ValueRanges::MODULE_POWER,
                [](const M& m) { return m.getP_STC(); },
                [this](M& m, double v) {
                    const bool typed = m.getP_STC() != v;
                    m.setP_STC(v);
                    if (typed)
                        checkPhysical(m, ValueFields::MODULE_P_STC);
                });
    addValueRow(m_ModelPage, "LABEL_PNOCT", 325, 70, 65, 1, ValueRanges::MODULE_POWER,
                [](const M& m) { return m.getP_noct(); },
                [this](M& m, double v) {
                    const bool typed = m.getP_noct() != v;
                    m.setP_noct(v);
                    if (typed)
                        checkPhysical(m, ValueFields::MODULE_P_NOCT);
                });
    addValueRow(m_ModelPage, "LABEL_V0C", 125, 100, 65, 1, ValueRanges::MODULE_VOLTAGE,
                [](const M& m) { return m.getV_oc(); },
                [](M& m, double v) { m.setV_oc(v); });
    // Written by its own callback only.
    m_NOCTTemperatureInput = addValueRow(m_ModelPage, "LABEL_TUCNOCT", 325, 100, 65, 0, ValueRanges::NOCT_TEMPERATURE,
                                         [](const M& m) { return m.getT_uc(); }, [](M&, double) {});
    addValueRow(m_ModelPage, "LABEL_ICC", 125, 130, 65, 2, ValueRanges::MODULE_CURRENT,
                [](const M& m) { return m.getI_sc(); },
                [](M& m, double v) { m.setI_sc(v); });
    addValueRow(m_ModelPage, "LABEL_COEFFTEMP", 325, 130, 65, 2, ValueRanges::TEMPERATURE_COEFFICIENT,
                [](const M& m) { return m.getTemperatureCoefficient(); },
                [](M& m, double v) { m.setTemperatureCoefficient(v); });
    addValueRow(m_ModelPage, "LABEL_VPMAX", 125, 160, 65, 1, ValueRanges::MODULE_VOLTAGE,
                [](const M& m) { return m.getV_pmax(); },
                [](M& m, double v) { m.setV_pmax(v); });
    addOutputRow(m_ModelPage, "LABEL_VPNOCT", 325, 160, 65, 1, [](const M& m) { return m.getNOCTMaxPowerVoltage(); });
    addValueRow(m_ModelPage, "LABEL_IPMAX", 125, 190, 65, 2, ValueRanges::MODULE_CURRENT,
                [](const M& m) { return m.getI_pmax(); },
                [](M& m, double v) { m.setI_pmax(v); });
    addValueRow(m_ModelPage, "LABEL_IPNOCT", 325, 190, 65, 2, ValueRanges::MODULE_CURRENT,
                [](const M& m) { return m.getI_P_noct(); },
                [](M& m, double v) { m.setI_P_noct(v); });
    addOutputRow(m_ModelPage, "LABEL_STCEFFICIENCY", 125, 220, 65, 2,
                 [](const M& m) { return m.getSTCEfficiency() * Percent; });
    addOutputRow(m_ModelPage, "LABEL_NOCTEFFICIENCY", 325, 220, 65, 2,
                 [](const M& m) { return m.getNOCTEfficiency() * Percent; });

    // Indicators page.
    addOutputRow(m_IndicatorsPage, "LABEL_FORMFACTOR", 125, 100, 65, 2, [](const M& m) { return m.getFillFactor(); });
    addOutputRow(m_IndicatorsPage, "LABEL_N", 325, 100, 65, 2,
                 [](const M& m) { return m.getReferenceFillFactorRatio(); });
    addOutputRow(m_IndicatorsPage, "LABEL_CELLEFFICIENCYSTC", 125, 130, 65, 2,
                 [](const M& m) { return m.getCellsSTCEfficiency() * Percent; });
    addOutputRow(m_IndicatorsPage, "LABEL_CELLEFFICIENCYNOCT", 325, 130, 65, 2,
                 [](const M& m) { return m.getCellsNOCTEfficiency() * Percent; });
    m_CurrentCoefficientInput = addValueRow(m_IndicatorsPage, "LABEL_COEFFCOURANT", 325, 190, 65, 2,
                                            ValueRanges::TEMPERATURE_COEFFICIENT,
                                            [](const M& m) { return m.getCurrentCoefficient(); },
                                            [](M& m, double v) { m.setCurrentCoefficient(v); });
    m_CurrentCoefficientInput->hide();
    addValueRow(m_IndicatorsPage, "LABEL_PERFORMANCEGUARANTEE", 325, 220, 65, 2, ValueRanges::FRACTION,
                [](const M& m) { return m.getConstructorPerformanceGuarantee(); },
                [](M& m, double v) { m.setConstructorPerformanceGuarantee(v); }, Percent);
    addValueRow(m_IndicatorsPage, "LABEL_PERFORMANCEGUARANTEETIME", 325, 250, 65, 0, ValueRanges::LIFETIME_YEARS,
                [](const M& m) { return m.getConstructorPerformanceGuaranteeTime(); },
                [](M& m, double v) { m.setConstructorPerformanceGuaranteeTime(v); });

    finishConstruction();
    setCallBack(m_NOCTTemperatureInput, &C_PVModuleIhm::onNOCTTemperatureChanged);
}

C_PVModuleIhm::~C_PVModuleIhm() = default;

void C_PVModuleIhm::checkPhysical(const M& module, const C_ValueField& typed) const
{
    const bool stc = &typed == &ValueFields::MODULE_P_STC;
    const double power = stc ? module.getP_STC() : module.getP_noct();
    const double limit = stc ? module.getMaximalP_STC() : module.getMaximalP_noct();
    if (power == -1.0 || !(power > limit))
        return;
    const C_ValueRange allowed{typed.m_Range.m_Low, limit, typed.m_Range.m_LowExcluded};
    throw C_ZarkelException(TypedRanges::refusal(getString(typed.m_LabelKey), power, allowed));
}

void C_PVModuleIhm::showNOCTTemperatureState()
{
    const bool unknown = hasObject() && getObject()->isT_ucUnknown();
    m_NOCTTemperatureInput->color(unknown ? UnknownColour : KnownColour);
}

void C_PVModuleIhm::updateWidgetsFromObject()
{
    C_EquipmentIhmFrame<M>::updateWidgetsFromObject();
    showNOCTTemperatureState();
    redraw();
}

void C_PVModuleIhm::onNOCTTemperatureChanged()
{
    if (!hasObject())
        return;
    // -1 is the catalogue's "unknown"; any other value lies in the field's range.
    UserDialogs::runCommand([this] { getObject()->setT_uc(m_NOCTTemperatureInput->value()); });
    showNOCTTemperatureState();
    updateWidgetsFromObject();
}
