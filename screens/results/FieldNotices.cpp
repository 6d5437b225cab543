#include "screens/results/FieldNotices.h"

#include "catalogue/LabelTexts.h"
#include "catalogue/TextPattern.h"
#include "foundation/I_StringsLocalizer.h"
#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/NeededValues.h"

namespace FieldNotices
{
namespace
{
using Kind = C_Notice::Kind;
using Equipment = C_NeededValue::Equipment;

C_Notice notice(Kind kind, const C_PVField& field, const C_NeededValue* value)
{
    C_Notice n;
    n.m_Kind = kind;
    n.m_FieldName = field.getName();
    n.m_Value = value;
    if (value != nullptr)
    {
        n.m_EquipmentName = value->equipmentName(field);
        n.m_NamedFields = value->namedFields(field);
    }
    return n;
}

// A field of modules whose equipment does not give a value its production reads.
bool isNotComputed(const C_PVField& field)
{
    return field.getModulesCount() != 0 && !field.isComputable();
}

// The key of the words of a notice: the equipment's value missing, or the
// equipment itself not chosen (no name).
const char* keyOf(const C_Notice& n)
{
    const bool module = n.m_Value->m_Equipment == Equipment::MODULE;
    const bool chosen = !n.m_EquipmentName.empty();
    if (n.m_Kind == Kind::NOT_COMPUTED)
    {
        if (!chosen)
            return module ? "LABEL_FIELD_WITHOUT_MODULE" : "LABEL_FIELD_WITHOUT_INVERTER";
        // A module that does not give its power has words of its own.
        if (n.m_Value->m_Field == &ValueFields::MODULE_P_STC)
            return "LABEL_MODULE_WITHOUT_POWER";
        // The module's width and height, both to give.
        if (module && n.m_NamedFields.size() > 1)
            return "LABEL_MODULE_VALUES_NOT_GIVEN";
        return module ? "LABEL_MODULE_VALUE_NOT_GIVEN" : "LABEL_INVERTER_VALUE_NOT_GIVEN";
    }
    if (!chosen && !module)
        return "LABEL_FIELD_WITHOUT_INVERTER_CHECKS";
    // Only the module's values are read by both a check and the regulator count.
    if (module && n.m_RegulatorsCountToo)
        return "LABEL_MODULE_CHECKS_AND_REGULATORS_VALUE_NOT_GIVEN";
    return module ? "LABEL_MODULE_CHECK_VALUE_NOT_GIVEN" : "LABEL_INVERTER_CHECK_VALUE_NOT_GIVEN";
}
} // namespace

C_Notice of(const C_PVField& field)
{
    if (isNotComputed(field))
        return notice(Kind::NOT_COMPUTED, field, field.getMissingProductionValue());
    if (!field.producesSomething())
        return notice(Kind::PRODUCES_NOTHING, field, nullptr);
    if (const C_NeededValue* value = field.getMissingCheckValue())
    {
        C_Notice n = notice(Kind::CHECK_NOT_MADE, field, value);
        n.m_RegulatorsCountToo = field.getMissingRegulatorsCountValue() == value;
        return n;
    }
    return C_Notice();
}

C_Notice of(const C_PVFieldsGroup& group)
{
    // The kinds in the order they are told: a field not computed holds every
    // figure of the installation, and comes first.
    for (const Kind kind : {Kind::NOT_COMPUTED, Kind::PRODUCES_NOTHING, Kind::CHECK_NOT_MADE})
        for (unsigned int i = 0; i < group.getFieldsCount(); ++i)
        {
            const C_Notice n = of(group.getField(static_cast<int>(i)));
            if (n.m_Kind == kind)
                return n;
        }
    return C_Notice();
}

bool holdsFigures(const C_Notice& notice)
{
    return notice.m_Kind == Kind::NOT_COMPUTED;
}

std::string words(const I_StringsLocalizer& labels, const C_Notice& notice)
{
    switch (notice.m_Kind)
    {
    case Kind::NONE: return std::string();
    case Kind::PRODUCES_NOTHING:
        return TextPattern::fill(labels.getString("LABEL_FIELD_PRODUCES_NOTHING"), {notice.m_FieldName});
    case Kind::NOT_COMPUTED:
    case Kind::CHECK_NOT_MADE: break;
    }
    const C_NeededValue& value = *notice.m_Value;
    std::vector<std::string> arguments{notice.m_FieldName, notice.m_EquipmentName};
    for (const C_ValueField* named : notice.m_NamedFields)
        arguments.push_back(LabelTexts::of(value.labelFile(*named), named->m_LabelKey));
    return TextPattern::fill(labels.getString(keyOf(notice)), arguments);
}
std::vector<C_MissingCost> leaveOutReasonsTold(const C_Notice& notice, const std::vector<C_MissingCost>& missing)
{
    using Reason = C_MissingCost::Reason;
    const auto told = [&notice](const C_MissingCost& cost) {
        switch (notice.m_Kind)
        {
        case Kind::NOT_COMPUTED:
            return cost.m_Reason == Reason::PEAK_POWER && notice.m_Value == cost.m_Value &&
                   notice.m_EquipmentName == cost.m_Name;
        case Kind::CHECK_NOT_MADE:
            return notice.m_RegulatorsCountToo && cost.m_Reason == Reason::REGULATORS_COUNT &&
                   notice.m_Value == cost.m_Value && notice.m_FieldName == cost.m_FieldName;
        case Kind::NONE:
        case Kind::PRODUCES_NOTHING: break;
        }
        return false;
    };
    std::vector<C_MissingCost> left;
    for (const C_MissingCost& cost : missing)
        if (!told(cost))
            left.push_back(cost);
    return left;
}
} // namespace FieldNotices
