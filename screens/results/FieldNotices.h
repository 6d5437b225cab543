#pragma once
// What the notices of the project's screens and the report say of its PV
// fields, one rule for all of them: a field that is not computed (its
// equipment does not give a value its production reads), a field that
// produces nothing (no module in series, no string), a field one of whose
// checks is not made (its equipment does not give a value the check reads).
// Each notice names the field, its equipment and the value missing, as the
// equipment's editor names it, in the words of the notice's label file. A
// page that shows a field notice beside the economics' reasons of empty
// figures (the results page, the report) names each value once: the notice
// says what the value leaves empty in the economics too, and the economics'
// line of the same value is left out (leaveOutReasonsTold).

#include "model/pv/CostFigures.h"

#include <string>
#include <vector>

struct C_ValueField;
class C_PVField;
class C_PVFieldsGroup;
class I_StringsLocalizer;

namespace FieldNotices
{
struct C_Notice
{
    enum class Kind
    {
        NONE,
        NOT_COMPUTED,
        PRODUCES_NOTHING,
        CHECK_NOT_MADE
    };
    Kind m_Kind = Kind::NONE;
    std::string m_FieldName;
    // The name of the equipment that lacks the value (the module or the
    // inverter; empty for one not chosen).
    std::string m_EquipmentName;
    // The value missing (NOT_COMPUTED, CHECK_NOT_MADE); one of the lists of
    // NeededValues, which live as long as the program.
    const C_NeededValue* m_Value = nullptr;
    // The values the notice names for it: those the designer types to give it
    // (C_NeededValue::namedFields), one or two.
    std::vector<const C_ValueField*> m_NamedFields;
    // A check not made whose value the field's regulator count reads too:
    // the notice says that the count and its costs are empty as well.
    bool m_RegulatorsCountToo = false;
};

// The notice of one field: not computed, else producing nothing, else a
// check not made; NONE for a sound field. A field of no module (a new one) is
// one that produces nothing, whatever its equipment.
C_Notice of(const C_PVField& field);
// The notice of the group: the first field not computed, else the first that
// produces nothing, else the first with a check not made; NONE when every
// field is sound by all it needs.
C_Notice of(const C_PVFieldsGroup& group);
// Whether the notice holds the project's figures (a field not computed), or
// only tells what it says.
bool holdsFigures(const C_Notice& notice);
// The notice's words, read by labels (a localizer of the notice's label
// file, C_StationSeasonsNotice::LABELS_FILE); empty for NONE.
std::string words(const I_StringsLocalizer& labels, const C_Notice& notice);
// The reasons of empty economic figures that the notice does not tell
// already, in their order: a field not computed for its module's power at
// STC tells that the installation's figures are empty; a check not made for
// a value the regulator count reads too tells the count's costs.
std::vector<C_MissingCost> leaveOutReasonsTold(const C_Notice& notice, const std::vector<C_MissingCost>& missing);
} // namespace FieldNotices
