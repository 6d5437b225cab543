/*
 * Turns a quantity's range into the checks and messages of the widgets that edit it. give() puts
 * bounds, number kind and a rule on a field, while rule() and bound() supply one part alone. A
 * rule receives the number in shown units, tests it in stored units, and returns an empty string
 * to accept it or the refusal's text. Names are passed as callables and run when a message is
 * built, so they follow the label or language of that moment.
 */
#include "screens/generic/TypedRanges.h"

#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "foundation/C_CaracterSetConversions.h"
#include "screens/generic/C_UserDialogs.h"

#include <string>
#include <utility>

namespace TypedRanges
{
std::string notANumber(const std::string& fieldLabel, const std::string& typed, NumericText::Reading reading,
                       const NumericText::C_Kind& kind)
{
    // The reading is tested before the kind: a fraction typed into a count gets the not-whole
    // words, and the count's own words serve the remaining failures.
    const char* const key = reading == NumericText::Reading::FRACTION   ? "LABEL_VALUE_NOT_WHOLE"
                            : reading == NumericText::Reading::NEGATIVE ? "LABEL_VALUE_NOT_NEGATIVE"
                            : kind.m_Whole                              ? "LABEL_COUNT_NOT_NUMBER"
                                                                        : "LABEL_VALUE_NOT_NUMBER";
    return LabelTexts::rangesMessage(key, {fieldLabel, typed});
}

std::string charactersNotKept(const std::string& fieldLabel, const std::vector<unsigned int>& characters)
{
    return LabelTexts::rangesMessage(characters.size() == 1 ? "LABEL_TEXT_CHARACTER_NOT_KEPT"
                                                            : "LABEL_TEXT_CHARACTERS_NOT_KEPT",
                                     {fieldLabel, C_CaracterSetConversions::unicodeNotations(characters)});
}

NumericText::Comma commaOfLanguage()
{
    // Any separator text other than exactly "," makes the comma a thousands separator.
    return LabelTexts::ranges("LABEL_DECIMAL_SEPARATOR") == "," ? NumericText::Comma::DECIMAL
                                                                       : NumericText::Comma::THOUSANDS;
}

namespace
{
// The fields tell their refusals through the program's message window, in
// the words of the program's language (a number, or a text holding
// characters the program cannot keep), and read a comma as that language
// writes numbers: installed once, with the first range given.
void tellThroughMessageWindow()
{
    static const bool installed = []
    {
        I_ValueField::setTeller([](const std::string& message) { UserDialogs::alert(message); });
        I_ValueField::setTextWords(&notANumber);
        I_ValueField::setCharactersWords(&charactersNotKept);
        NumericText::setCommaOfLanguage(&commaOfLanguage);
        return true;
    }();
    (void)installed;
}
} // namespace

std::string refusal(const std::string& fieldLabel, double shown, const C_ValueRange& range, double shownScale)
{
    return refusal(fieldLabel, ShownNumbers::typed(shown), range, shownScale);
}

std::string refusal(const std::string& fieldLabel, const std::string& typed, const C_ValueRange& range,
                    double shownScale)
{
    // The limits are stored values, so they are scaled for the message: a range of 0 to 1 at scale
    // 100 is worded with 0 and 100. The text typed goes in as it is.
    return LabelTexts::rangesMessage(range.m_LowExcluded ? "LABEL_VALUE_ABOVE" : "LABEL_VALUE_BETWEEN",
                                     {fieldLabel, typed, ShownNumbers::shown(range.m_Low * shownScale),
                                      ShownNumbers::shown(range.m_High * shownScale)});
}

namespace
{
// refusal() of a number shown outside the range, the field named by name.
std::function<std::string(double)> rangeRule(const C_ValueRange& range, double shownScale, FieldName name)
{
    // Range, scale and name are captured by value, so the rule does not depend on the caller's
    // arguments. At scale 100, a typed 150 is tested as 1.5; a range ending at 1 refuses it, and
    // the message still says 150. The scale must not be zero.
    return [range, shownScale, name](double shown)
    {
        if (range.contains(shown / shownScale))
            return std::string();
        return refusal(name(), shown, range, shownScale);
    };
}

// FLTK's own minimum and maximum of a widget: the range in its unit.
void giveBounds(Fl_Valuator& valuator, const C_ValueRange& range, double shownScale)
{
    valuator.bounds(range.m_Low * shownScale, range.m_High * shownScale);
}
} // namespace

void give(Widget<Fl_Value_Input>& field, const C_ValueRange& range, double shownScale, FieldName name)
{
    giveBounds(field, range, shownScale);
    field.setWhole(range.m_Kind == ValueKind::COUNT);
    if (name)
        field.setName(name);
    // The lambda keeps the field's address and reads the label at each refusal, so it must not run
    // once the field is gone. A null label gives an empty name.
    Widget<Fl_Value_Input>* const named = &field;
    const FieldName label = [named]
    {
        const char* text = named->label();
        return C_CaracterSetConversions::LocalToLatin1(text != nullptr ? text : "");
    };
    field.setRule(rangeRule(range, shownScale, name ? name : label), range.m_Low < 0.0);
    tellThroughMessageWindow();
}

namespace
{
bool namedByRangesFile(const C_ValueField& value)
{
    // A null file name counts as no, and is tested first because a std::string cannot be built
    // from null.
    return value.m_LabelFile != nullptr && std::string(value.m_LabelFile) == "ValueRanges.xml";
}
} // namespace

std::string tableName(const C_ValueField& value)
{
    return LabelTexts::ranges(value.m_LabelKey);
}

std::function<std::string(double)> rule(const C_ValueField& value)
{
    tellThroughMessageWindow();
    // Only the entry's address is kept for its name, so the entry must outlive the returned rule;
    // its range and scale are copied.
    const C_ValueField* const named = &value;
    return rangeRule(value.m_Range, value.m_ShownScale, [named] { return tableName(*named); });
}

void bound(Fl_Valuator& valuator, const C_ValueField& value)
{
    giveBounds(valuator, value.m_Range, value.m_ShownScale);
}

void give(Widget<Fl_Value_Input>& field, const C_ValueField& value, FieldName name)
{
    const C_ValueField* const named = &value;
    // The caller's name wins, then the table's. If neither applies, name stays empty and the other
    // give() falls back to the field's label. The entry must outlive the field's rule, which reads
    // the key through this pointer.
    if (!name && namedByRangesFile(value))
        name = [named] { return tableName(*named); };
    give(field, value.m_Range, value.m_ShownScale, std::move(name));
}
} // namespace TypedRanges
