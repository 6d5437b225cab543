#include "catalogue/C_Bounds.h"

#include "catalogue/FindingTexts.h"
#include "catalogue/LabelTexts.h"
#include "foundation/C_ImplausibleValue.h"
#include "foundation/Directions.h"
#include "foundation/ToleratedValues.h"
#include "foundation/WrittenNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <limits>

namespace LoadedValues
{
namespace
{
// Angles that a degree-to-radian conversion rounds a hair past the ends.
constexpr double ANGLE_TOLERANCE = 1e-9;

// A finite number that the file writes with an exponent ("1e300"), read
// into variable, is quoted as written (WrittenNumbers), where the message
// names it in the unit the file stores it in.
void quoteAsWritten(C_Finding& finding, const double& variable)
{
    if (!std::isfinite(variable) || finding.m_Field->m_ShownScale != 1.0)
        return;
    if (const std::optional<std::string> text = WrittenNumbers::textAt(&variable, variable))
        finding.m_Written = *text;
}

// A value that is not a number, written in the file as a text that is no
// number: the finding tells that text.
void noteWritten(C_Finding& finding, const std::optional<std::string>& written)
{
    if (!written)
        return;
    finding.m_Written = *written;
    finding.m_WrittenNotANumber = true;
}

// What a value with no number at all (a text in its place, a direction
// that names none) is taken as: "not given" where the value has it
// (notGiven), else the range's value nearest to 0, as a value that is not a
// number is.
double keptWithoutNumber(const C_ValueField& field, const double* notGiven)
{
    return notGiven != nullptr ? *notGiven
                               : nearestWithin(field.m_Range, std::numeric_limits<double>::quiet_NaN(),
                                               field.m_ShownScale);
}

// The last finding of field for owner among findings, or nullptr.
C_Finding* lastFinding(C_Findings& findings, const C_ValueField& field, const std::string& owner)
{
    for (auto earlier = findings.m_Bounded.rbegin(); earlier != findings.m_Bounded.rend(); ++earlier)
        if (earlier->m_Field == &field && earlier->m_Owner == owner)
            return &*earlier;
    return nullptr;
}
} // namespace

double nearestWithin(const C_ValueRange& range, double value, double shownScale)
{
    if (range.contains(value))
        return value;
    if (!std::isfinite(value))
        value = 0.0;
    if (value > range.m_High)
        return range.m_High;
    if (range.contains(value))
        return value;
    if (!range.m_LowExcluded)
        return range.m_Low;
    // One unit of the editor above the limit, or the upper limit of a range
    // narrower than that.
    return std::min(range.m_Low + 1.0 / shownScale, range.m_High);
}

std::string C_Bounds::owner() const
{
    if (!m_Owner.empty() || m_UnnamedKey == nullptr)
        return m_Owner;
    return LabelTexts::of(m_UnnamedFile, m_UnnamedKey);
}

template <class Count>
void C_Bounds::heldCount(const C_ValueField& field, std::int64_t read, Count& value, const double* notGiven)
{
    const std::optional<std::string> written = ToleratedValues::claimWhole(read);
    if (written)
    {
        // No count at all: told as the file writes it, and taken as a value
        // that is not a number is.
        C_Finding finding{&field, labelFileOr(field.m_LabelFile), owner(),
                          std::numeric_limits<double>::quiet_NaN(), keptWithoutNumber(field, notGiven),
                          field.m_Range};
        finding.m_KeptNotGiven = notGiven != nullptr;
        noteWritten(finding, written);
        finding.m_WrittenNotWhole = true;
        const double kept = finding.m_Kept;
        record(std::move(finding));
        value = static_cast<Count>(std::ceil(kept));
        return;
    }
    // Every count of the table of ranges is held as a double exactly.
    double held = static_cast<double>(read);
    if (!field.m_Range.contains(held))
        outside(field, held, field.m_Range, nullptr);
    value = static_cast<Count>(std::ceil(held));
}

void C_Bounds::notWhole(const C_ValueField& field, double& value, const double* notGiven)
{
    C_Finding finding{&field, labelFileOr(field.m_LabelFile), owner(), value, keptWithoutNumber(field, notGiven),
                      field.m_Range};
    finding.m_KeptNotGiven = notGiven != nullptr;
    finding.m_NotWhole = true;
    const double kept = finding.m_Kept;
    record(std::move(finding));
    value = kept;
}

void C_Bounds::count(const C_ValueField& field, std::int64_t read, int& value)
{
    heldCount(field, read, value, nullptr);
}

void C_Bounds::count(const C_ValueField& field, std::int64_t read, unsigned int& value)
{
    heldCount(field, read, value, nullptr);
}

void C_Bounds::countOrNotGiven(const C_ValueField& field, std::int64_t read, int& value)
{
    const double notGiven = ValueRanges::NOT_GIVEN;
    if (read == static_cast<std::int64_t>(notGiven))
        value = static_cast<int>(read);
    else
        heldCount(field, read, value, &notGiven);
}

bool C_Bounds::givenDirection(const C_ValueField& field, double& value)
{
    const double turn = field.m_Range.m_High - field.m_Range.m_Low;
    if (Directions::isDirection(value, turn))
    {
        direction(field, value);
        return true;
    }
    const double notGiven = ValueRanges::NOT_GIVEN;
    if (std::isfinite(value))
        notADirection(field, value, &notGiven);
    else
        outside(field, value, field.m_Range, &notGiven);
    return false;
}

namespace
{
// value at the limit of range that it lies a hair past.
void snapToLimit(const C_ValueRange& range, double& value)
{
    if (value > range.m_High && value <= range.m_High + ANGLE_TOLERANCE)
        value = range.m_High;
    else if (value < range.m_Low && value >= range.m_Low - ANGLE_TOLERANCE)
        value = range.m_Low;
}
} // namespace

void C_Bounds::angle(const C_ValueField& field, double& value)
{
    snapToLimit(field.m_Range, value);
    in(field, value);
}

void C_Bounds::direction(const C_ValueField& field, double& value)
{
    const C_ValueRange& range = field.m_Range;
    const double turn = range.m_High - range.m_Low;
    snapToLimit(range, value);
    if (!std::isfinite(value))
    {
        in(field, value);
        return;
    }
    if (!Directions::isDirection(value, turn))
    {
        notADirection(field, value, nullptr);
        return;
    }
    const double same = Directions::wrapped(value, turn);
    // Within the range as written (its upper end the same direction as its
    // lower end), the direction is taken untold.
    if (!range.contains(value))
    {
        C_Finding finding{&field, labelFileOr(field.m_LabelFile), owner(), value,
                          same, range};
        finding.m_SameDirection = true;
        quoteAsWritten(finding, value);
        record(std::move(finding));
    }
    value = same;
}

void C_Bounds::notADirection(const C_ValueField& field, double& value, const double* notGiven)
{
    // No direction at all: kept as a value that is not a number is.
    const double kept = keptWithoutNumber(field, notGiven);
    C_Finding finding{&field, labelFileOr(field.m_LabelFile), owner(), value,
                      kept, field.m_Range};
    finding.m_NotADirection = true;
    finding.m_KeptNotGiven = notGiven != nullptr;
    quoteAsWritten(finding, value);
    record(std::move(finding));
    value = kept;
}

void C_Bounds::eachMonth(const C_ValueField& field, std::vector<double>& values)
{
    for (std::size_t m = 0; m < values.size(); ++m)
        if (!field.m_Range.contains(values[m]))
        {
            const std::string name = owner();
            const std::string month = LabelTexts::monthName(m);
            const std::string monthOwner = name.empty() ? month : name + ", " + month;
            C_Bounds(m_KindLabelFile, monthOwner).outside(field, values[m], field.m_Range, nullptr);
        }
}

void C_Bounds::outside(const C_ValueField& field, double& value, const C_ValueRange& range, const double* notGiven)
{
    const bool notANumber = !std::isfinite(value);
    const std::optional<std::string> written = notANumber ? ToleratedValues::claim(value) : std::nullopt;
    const bool keptNotGiven = notANumber && notGiven != nullptr;
    C_Finding finding{&field, labelFileOr(field.m_LabelFile), owner(), value,
                      keptNotGiven ? *notGiven : nearestWithin(range, value, field.m_ShownScale), range};
    finding.m_KeptNotGiven = keptNotGiven;
    noteWritten(finding, written);
    quoteAsWritten(finding, value);
    const double kept = finding.m_Kept;
    record(std::move(finding));
    value = kept;
}

void C_Bounds::record(C_Finding finding)
{
    C_Findings* findings = C_Findings::current();
    if (findings == nullptr)
        throw C_ImplausibleValue(FindingTexts::describe(finding, false));
    // A value already held to a range of its field (a field's width, then
    // what its layout gives) is told once: as the file holds it, with the
    // range it is held to last.
    C_Finding* earlier = lastFinding(*findings, *finding.m_Field, finding.m_Owner);
    if (earlier != nullptr && earlier->m_Kept == finding.m_Read && !earlier->m_KeptNotGiven &&
        !earlier->m_SameDirection && !earlier->m_NotADirection)
    {
        earlier->m_Kept = finding.m_Kept;
        earlier->m_Range = finding.m_Range;
        return;
    }
    findings->m_Bounded.push_back(std::move(finding));
}

void C_Bounds::replaced(const C_ValueField& field, double read, double kept)
{
    if (field.m_Range.contains(read) || read == ValueRanges::NOT_GIVEN)
        return;
    const std::optional<std::string> written =
        std::isfinite(read) ? std::nullopt : ToleratedValues::claim(read);
    C_Findings* findings = C_Findings::current();
    const std::string name = owner();
    if (findings != nullptr && lastFinding(*findings, field, name) != nullptr)
        return;
    C_Finding finding{&field, labelFileOr(field.m_LabelFile), name, read, kept,
                      field.m_Range};
    noteWritten(finding, written);
    if (findings == nullptr)
        throw C_ImplausibleValue(FindingTexts::describe(finding, false));
    findings->m_Bounded.push_back(std::move(finding));
}

void C_Bounds::settled(const C_ValueField& field, double kept)
{
    C_Findings* findings = C_Findings::current();
    if (findings == nullptr)
        return;
    C_Finding* finding = lastFinding(*findings, field, owner());
    if (finding != nullptr && !finding->m_KeptNotGiven)
        finding->m_Kept = kept;
}

namespace
{
// The choices of a code, named in a message, or "" for a list too long to
// name, which is named as a list.
std::string choiceNames(const std::vector<std::string>& choices)
{
    const std::size_t MOST_NAMED = 12;
    std::string names;
    if (choices.size() <= MOST_NAMED)
        for (const std::string& choice : choices)
            names += (names.empty() ? "" : ", ") + choice;
    return names;
}
} // namespace

std::string C_Bounds::codeFieldName(const char* labelFile, const char* labelKey) const
{
    const char* const file = labelFileOr(labelFile);
    return file == nullptr ? std::string(labelKey) : LabelTexts::of(file, labelKey);
}

void C_Bounds::unknownCode(const char* labelFile, const char* labelKey, long long code,
                           const std::vector<std::string>& choices)
{
    const std::string name = codeFieldName(labelFile, labelKey);
    const std::string names = choiceNames(choices);
    ruledOut(names.empty() ? LabelTexts::rangesMessage("LABEL_LOADED_UNKNOWN_CODE_LIST", {name, std::to_string(code)})
                           : LabelTexts::rangesMessage("LABEL_LOADED_UNKNOWN_CODE", {name, std::to_string(code), names}));
}

bool C_Bounds::writtenCode(const char* labelFile, const char* labelKey, const void* code,
                           const std::function<std::vector<std::string>()>& choices)
{
    const std::optional<std::string> written = ToleratedValues::claimWholeAt(code);
    if (!written)
        return false;
    const std::string name = codeFieldName(labelFile, labelKey);
    const std::string names = choiceNames(choices());
    if (written->empty())
        ruledOut(LabelTexts::rangesMessage("LABEL_LOADED_NO_NUMBER", {name}));
    else if (names.empty())
        ruledOut(LabelTexts::rangesMessage("LABEL_LOADED_TEXT_CODE_LIST", {name, *written}));
    else
        ruledOut(LabelTexts::rangesMessage("LABEL_LOADED_TEXT_CODE", {name, *written, names}));
    return true;
}

void C_Bounds::ruledOut(const std::string& told) { note(told, true); }

void C_Bounds::leftOut(const std::string& told) { note(told, false); }

void C_Bounds::note(const std::string& told, bool refuses)
{
    const std::string name = owner();
    C_Finding finding{nullptr, m_KindLabelFile, name, 0.0, 0.0, C_ValueRange{0.0, 0.0, false}};
    finding.m_Told = name.empty() ? told : name + ", " + told;
    finding.m_Refuses = refuses;
    C_Findings* findings = C_Findings::current();
    if (findings == nullptr)
        throw C_ImplausibleValue(finding.m_Told);
    findings->m_Bounded.push_back(std::move(finding));
}
} // namespace LoadedValues
