#include "screens/generic/TypedRanges.h"

#include "catalogue/LoadedValues.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/C_UserDialogs.h"

#include <cstdio>
#include <locale>
#include <sstream>

namespace TypedRanges
{
namespace
{
const char* const LABEL_FILE = "ValueRanges.xml";

// The text of the label file in the current language; the English one when
// the file cannot be read, so that a refusal is never silent.
std::string text(const std::string& key)
{
    if (I_StringsLocalizer::isClassInitialized())
    {
        try
        {
            return I_StringsLocalizer(LABEL_FILE).getString(key);
        }
        catch (const std::exception&)
        {
            // A missing or damaged label file: the built-in text below.
        }
    }
    if (key == "LABEL_VALUE_ABOVE")
        return "%1%: %2% is refused, the value must be greater than %3% and at most %4%. The previous value is kept.";
    return "%1%: %2% is refused, the value must lie between %3% and %4%. The previous value is kept.";
}


} // namespace

std::string refusal(const std::string& fieldLabel, double shown, const C_ValueRange& range, double shownScale)
{
    return LoadedValues::fill(text(range.m_LowExcluded ? "LABEL_VALUE_ABOVE" : "LABEL_VALUE_BETWEEN"),
                              {fieldLabel, LoadedValues::shownNumber(shown),
                               LoadedValues::shownNumber(range.m_Low * shownScale),
                               LoadedValues::shownNumber(range.m_High * shownScale)});
}

void give(Widget<Fl_Value_Input>& field, const C_ValueRange& range, double shownScale, FieldName name)
{
    field.range(range.m_Low * shownScale, range.m_High * shownScale);
    Widget<Fl_Value_Input>* const named = &field;
    field.setRule(
        [named, range, shownScale, name](double shown) {
            if (range.contains(shown / shownScale))
                return std::string();
            const char* label = named->label();
            return refusal(name ? name() : C_CaracterSetConversions::LocalToLatin1(label != nullptr ? label : ""),
                           shown, range, shownScale);
        },
        range.m_Low < 0.0);
    I_ValueField::setTeller([](const std::string& message) { UserDialogs::alert(message); });
}
} // namespace TypedRanges
