// A module's area is decided once: the figure the module's editor and the
// field page show is the area the production reads, and a module whose area
// is none is not computed. While it is none, the values named are those the
// designer types in the module's editor: the width, the height, or both; the
// surface only where both are given and the stored area is not (a damaged
// file). Worked by hand, metres and square metres as the model stores them.
#include "catalogue/ValueFields.h"
#include "model/pv/C_PVField.h"
#include "model/pv/EquipmentFigures.h"
#include "model/pv/NeededValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
const double AS_MADE = -2.0; // the stored area left as the width and height made it

// A field of one module in series and one string, delivering through no
// inverter: its module gives every other value its production reads.
C_PVField fieldOf(double width, double height, double storedArea)
{
    C_PVField field;
    C_PVModule& module = field.getPVModule();
    module.setP_STC(250.0);
    module.setP_noct(182.0);
    module.setTemperatureCoefficient(-0.45);
    module.setWidth(width);
    module.setHeight(height);
    if (storedArea != AS_MADE)
        module.setSurface(storedArea);
    field.setSerialModulesCount(1);
    field.setParallelModulesCount(1);
    field.setInvertersCount(0);
    return field;
}

std::string names(const std::vector<const C_ValueField*>& fields)
{
    std::string text;
    for (const C_ValueField* field : fields)
        text += std::string(text.empty() ? "" : " ") + field->m_LabelKey;
    return text;
}
} // namespace

TEST(ModuleArea, TheAreaShownIsTheAreaComputedAndItsAbsenceIsNamedByWhatIsTyped)
{
    const double NONE = NAN;
    const struct
    {
        const char* what;
        double width, height, storedArea;
        double area;       // the figure; NaN: none
        const char* named; // the label keys a notice names; empty: computed
    } cases[] = {
        {"both given", 0.992, 1.64, AS_MADE, 0.992 * 1.64, ""},
        {"width not given", -1.0, 1.64, AS_MADE, NONE, "LABEL_WIDTH"},
        {"height not given", 0.992, -1.0, AS_MADE, NONE, "LABEL_HEIGHT"},
        // -1 x -1 makes 1 m2 of nothing.
        {"neither given", -1.0, -1.0, AS_MADE, NONE, "LABEL_WIDTH LABEL_HEIGHT"},
        // A file that holds an area beside a width not given: the area is
        // none, whatever it holds.
        {"a stored area beside a width not given", -1.0, 1.64, 1.6, NONE, "LABEL_WIDTH"},
        // A module known by its area alone (no dimensions typed, 0 x 0).
        {"an area without dimensions", 0.0, 0.0, 1.6, 1.6, ""},
        // A damaged file: the dimensions given, the area not.
        {"the stored area not given", 0.992, 1.64, -1.0, NONE, "LABEL_SURFMODULE"},
        // 0 mm typed: an area of 0, which the production cannot read.
        {"width typed 0", 0.0, 1.64, AS_MADE, 0.0, "LABEL_WIDTH"},
        {"a new module", 0.0, 0.0, AS_MADE, 0.0, "LABEL_WIDTH LABEL_HEIGHT"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const C_PVField field = fieldOf(c.width, c.height, c.storedArea);
        const double area = EquipmentFigures::Module::surface(field.getPVModule());
        if (std::isnan(c.area))
            EXPECT_TRUE(std::isnan(area)) << area;
        else
            EXPECT_NEAR(area, c.area, 1e-12);

        const C_NeededValue* missing = field.getMissingProductionValue();
        EXPECT_EQ(field.isComputable(), std::string(c.named).empty());
        if (std::string(c.named).empty())
        {
            EXPECT_EQ(missing, nullptr);
            continue;
        }
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->m_Field, &ValueFields::MODULE_SURFACE);
        EXPECT_EQ(names(missing->namedFields(field)), c.named);
    }
}
