/*
 * Holds the values of a load to their ranges and words what was found. While a C_Findings scope is
 * open, C_Bounds replaces a value outside its range by a kept one and records the finding in the
 * innermost scope of the thread; with no scope open, the same finding is thrown as
 * C_ImplausibleValue. describe and fileNote later turn findings into text through the label files,
 * with English fallbacks for the messages. The check functions record nothing and throw at once.
 * Notes waiting for the user sit apart, in one list shared by all threads under a mutex, and are
 * taken from a mark onward.
 */
#include "catalogue/LoadedValues.h"

#include "foundation/I_StringsLocalizer.h"
#include "foundation/NonFiniteNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <locale>
#include <mutex>
#include <sstream>

namespace LoadedValues
{
namespace
{
// range is the text of the rule that value broke; it is left out for a NaN or an infinity, where
// the limits would explain nothing.
[[noreturn]] void refuse(const std::string& what, double value, const std::string& range)
{
    // A value that no editor shows and that is not a number: refused as the
    // archives refuse one that no check takes in hand.
    if (!std::isfinite(value))
        throw C_ImplausibleValue("a number read is not finite (" + format(value) + ")");
    throw C_ImplausibleValue(what + " = " + format(value) + " (" + range + ")");
}
} // namespace

namespace
{
// Top of a stack of scopes linked through m_Previous. Being per thread, it keeps loads that run on
// different threads from mixing their findings, and needs no lock.
thread_local C_Findings* g_CurrentFindings = nullptr;

std::mutex& notesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The reference is to the shared list itself, so callers hold notesMutex() for as long as they use
// it.
std::vector<std::string>& pendingNotes()
{
    static std::vector<std::string> notes;
    return notes;
}

// The text of key in labelFile in the current language; the key itself when
// the label files cannot be read, so that a finding is never silent.
std::string label(const char* labelFile, const std::string& key)
{
    if (labelFile == nullptr || !I_StringsLocalizer::isClassInitialized())
        return key;
    // A bundle may set aside many objects: each label file is read once per
    // language.
    static std::mutex mutex;
    static std::map<std::string, std::string> texts;
    // The language is part of the entry, so a change of language finds its own texts instead of
    // those cached before. The line breaks keep the three parts from running into one another.
    const std::string entry = I_StringsLocalizer::getCurrentLanguage() + '\n' + labelFile + '\n' + key;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto known = texts.find(entry);
    if (known != texts.end())
        return known->second;
    std::string text = key;
    try
    {
        text = I_StringsLocalizer(labelFile).getString(key);
    }
    catch (const std::exception&)
    {
        // A missing label file or key: the key itself.
    }
    // The fallback is stored too: a key whose lookup threw is not looked up again in that
    // language, and stays told as the key itself.
    texts.emplace(entry, text);
    return text;
}

} // namespace

std::string labelOf(const char* labelFile, const std::string& key) { return label(labelFile, key); }

// A const at namespace scope would be local to this file; the extern declaration in the header is
// what lets other files link to it.
const char* const RANGES_LABELS = "ValueRanges.xml";

std::string rangesText(const std::string& key)
{
    // label gives back the key when it finds no text, so a result equal to the key is the sign to
    // use the English patterns below. Their numbered places must match the argument order of the
    // fill calls that use them.
    const std::string text = label(RANGES_LABELS, key);
    if (text != key)
        return text;
    if (key == "LABEL_VALUE_BETWEEN")
        return "%1%: %2% is refused, the value must lie between %3% and %4%. The previous value is kept.";
    if (key == "LABEL_VALUE_ABOVE")
        return "%1%: %2% is refused, the value must be greater than %3% and at most %4%. The previous value is kept.";
    if (key == "LABEL_LOADED_BETWEEN")
        return "%1%: %2% lies outside %3% to %4%";
    if (key == "LABEL_LOADED_ABOVE")
        return "%1%: %2% lies outside the range above %3% up to %4%";
    if (key == "LABEL_LOADED_KEPT")
        return "%1%; %2% is taken.";
    if (key == "LABEL_LOADED_FILE")
        return "%1% holds values outside their range. Each is taken at its nearest limit until you change it; "
               "the file itself stays as it is until you save it:";
    if (key == "LABEL_LOADED_NOT_NUMBER")
        return "%1%: not a number";
    if (key == "LABEL_LOADED_KEPT_NOT_GIVEN")
        return "%1%; it is taken as not given.";
    if (key == "LABEL_LOADED_UNKNOWN_CODE")
        return "%1%: %2% is not one of its choices (%3%)";
    if (key == "LABEL_LOADED_UNKNOWN_CODE_LIST")
        return "%1%: %2% is not one of the entries of its list";
    if (key == "LABEL_TYPE")
        return "Type";
    if (key == "LABEL_MANUFACTURER")
        return "Manufacturer";
    if (key == "LABEL_LOADED_ONE_FIELD")
        return "%1%: a project of the type %2% holds one PV field only, and the file holds %3%";
    if (key == "LABEL_HOUR")
        return "Hour %1%";
    if (key == "LABEL_TARIFF")
        return "Tariff";
    if (key == "LABEL_LOADED_SET_ASIDE")
        return "%1%: these objects hold values outside their range, not a number or not one of their choices, and are "
               "set aside; the other objects are listed:";
    return key;
}

std::string shownNumber(double value)
{
    std::ostringstream out;
    // The classic locale keeps a decimal point and no digit grouping whatever the global locale.
    // Ten significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 1000000 is still
    // written in full.
    out.imbue(std::locale::classic());
    out.precision(10);
    out << value;
    return out.str();
}

std::string fill(const std::string& pattern, const std::vector<std::string>& arguments)
{
    std::string result;
    for (std::string::size_type i = 0; i < pattern.size(); ++i)
    {
        // The length test comes first, so that neither look ahead passes the end of the pattern. A
        // character below '1' wraps to a huge index, so "%0%" fails the next test and is copied as
        // it stands, as is a number with no argument.
        const std::size_t index = i + 2 < pattern.size() && pattern[i] == '%' && pattern[i + 2] == '%'
                                      ? static_cast<std::size_t>(pattern[i + 1] - '1')
                                      : arguments.size();
        if (index < arguments.size())
        {
            result += arguments[index];
            // Two characters here and one by the loop step over the whole "%1%". The inserted
            // argument is never scanned: "%1%: %2%" with "Tilt" and "95" gives "Tilt: 95".
            i += 2;
        }
        else
            result += pattern[i];
    }
    return result;
}

C_Findings::C_Findings() : m_Previous(g_CurrentFindings) { g_CurrentFindings = this; }

// Puts the enclosing scope back, which is right only when scopes end in the reverse order of their
// creation and on the thread that made them. Local variables guarantee both.
C_Findings::~C_Findings() { g_CurrentFindings = m_Previous; }

C_Findings* C_Findings::current() { return g_CurrentFindings; }

// The mark is a count of m_Bounded, so it has a meaning only for the scope that was current when
// it was taken.
std::size_t C_Findings::mark() { return g_CurrentFindings != nullptr ? g_CurrentFindings->m_Bounded.size() : 0; }

bool C_Findings::setAsideSince(std::size_t mark, const std::string& name)
{
    C_Findings* findings = g_CurrentFindings;
    // Nothing recorded since the mark means that the object read well and is to be kept. With no
    // scope open the answer is false too, since a bad value has then already thrown.
    if (findings == nullptr || findings->m_Bounded.size() <= mark)
        return false;
    const auto first = findings->m_Bounded.begin() + static_cast<std::ptrdiff_t>(mark);
    // With a mark of 2 and 5 findings, those at 2, 3 and 4 move to the object. The emptied
    // elements are erased afterwards, so the values of an object left out are not told again among
    // those taken at a limit.
    std::vector<C_Finding> objectFindings(std::make_move_iterator(first),
                                          std::make_move_iterator(findings->m_Bounded.end()));
    findings->m_SetAside.push_back(C_SetAside{name, std::move(objectFindings)});
    findings->m_Bounded.erase(first, findings->m_Bounded.end());
    return true;
}

std::string C_Findings::refusals() const
{
    std::string text;
    for (const C_Finding& finding : m_Bounded)
        if (finding.m_Refuses)
            text += (text.empty() ? "" : "\n") + describe(finding, false);
    return text;
}

double nearestWithin(const C_ValueRange& range, double value, double shownScale)
{
    if (range.contains(value))
        return value;
    // Starting from 0 and then going through the limits gives the value nearest to 0: a NaN
    // becomes 0 in 0 to 90, 10 in 10 to 50 and -10 in -50 to -10. An infinity takes the same path,
    // so it does not end at the upper limit of 0 to 90.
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

void C_Bounds::in(const C_ValueField& field, int& value)
{
    double read = value;
    if (!field.m_Range.contains(read))
    {
        outside(field, read, field.m_Range, false);
        // The kept value may be a fraction just above an excluded limit. With a limit of 0 and a
        // shown scale of 10 it is 0.1, which rounds up to 1, where a plain cast would give the
        // excluded 0.
        value = static_cast<int>(std::ceil(read));
    }
}

void C_Bounds::orNotGiven(const C_ValueField& field, int& value)
{
    if (value != -1)
        in(field, value);
}

std::string monthName(std::size_t month)
{
    static const char* const MONTHS[12] = {"LABEL_JANUARY2", "LABEL_FEBRUARY2", "LABEL_MARCH2",    "LABEL_APRIL2",
                                           "LABEL_MAY2",     "LABEL_JUNE2",     "LABEL_JULY2",     "LABEL_AUGUST2",
                                           "LABEL_SEPTEMBER2", "LABEL_OCTOBER2", "LABEL_NOVEMBER2", "LABEL_DECEMBER2"};
    // The remainder makes a series longer than a year start again at January: month 12 is named as
    // month 0, and the index stays inside the table.
    return label("MonthsNames.xml", MONTHS[month % 12]);
}

void C_Bounds::eachMonth(const C_ValueField& field, std::vector<double>& values)
{
    for (std::size_t m = 0; m < values.size(); ++m)
        if (!field.m_Range.contains(values[m]))
        {
            const std::string month = monthName(m);
            // The month in the owner also keeps the findings apart: outside merges findings of the
            // same field and owner, and the months of a series share one field. The string is a
            // named local because C_Bounds keeps a reference to it.
            const std::string owner = m_Owner.empty() ? month : m_Owner + ", " + month;
            C_Bounds(m_KindLabelFile, owner).outside(field, values[m], field.m_Range, false);
        }
}

void C_Bounds::outside(const C_ValueField& field, double& value, const C_ValueRange& range, bool orNotGiven)
{
    const bool notANumber = !std::isfinite(value);
    if (notANumber)
        NonFiniteNumbers::claim();
    // Built before value is changed, so that m_Read keeps what the file holds. The finding stores
    // the address of field, which must therefore outlive the findings, since describe reads it
    // later.
    C_Finding finding{&field, field.m_LabelFile != nullptr ? field.m_LabelFile : m_KindLabelFile, m_Owner, value,
                      notANumber && orNotGiven ? NOT_GIVEN : nearestWithin(range, value, field.m_ShownScale), range};
    finding.m_KeptNotGiven = notANumber && orNotGiven;
    C_Findings* findings = C_Findings::current();
    if (findings == nullptr)
        throw C_ImplausibleValue(describe(finding, false));
    // Reached only with a scope open; when the finding is thrown instead, the caller's value stays
    // as read.
    value = finding.m_Kept;
    // A value already held to a range of its field (a module's power to the
    // powers of modules, then to what its area gives) is told once: as the
    // file holds it, with the range it is held to last.
    for (auto earlier = findings->m_Bounded.rbegin(); earlier != findings->m_Bounded.rend(); ++earlier)
        if (earlier->m_Field == &field && earlier->m_Owner == m_Owner && earlier->m_Kept == finding.m_Read &&
            !earlier->m_KeptNotGiven)
        {
            // m_Read stays. A power read as 900 and held to 0 to 700 is kept as 700; a later limit
            // of 400 finds that 700 and changes this finding to 900, outside 0 to 400, 400 taken.
            // Without the merge a second finding would name 700, which the file does not hold.
            earlier->m_Kept = finding.m_Kept;
            earlier->m_Range = finding.m_Range;
            return;
        }
    findings->m_Bounded.push_back(std::move(finding));
}

void C_Bounds::unknownCode(const char* labelFile, const char* labelKey, long long code,
                           const std::vector<std::string>& choices)
{
    const char* const file = labelFile != nullptr ? labelFile : m_KindLabelFile;
    // The null test must come before strcmp, which cannot take a null pointer. Labels of the
    // ranges' own file go through rangesText to gain its English fallback; those of other files
    // fall back to the key.
    const std::string name = file == nullptr                               ? std::string(labelKey)
                             : std::strcmp(file, RANGES_LABELS) == 0 ? rangesText(labelKey)
                                                                         : label(file, labelKey);
    // A list too long to name in a message is named as a list.
    const std::size_t MOST_NAMED = 12;
    // An empty list of choices is also told as a list, which avoids a message ending in empty
    // brackets.
    const bool named = !choices.empty() && choices.size() <= MOST_NAMED;
    std::string names;
    if (named)
        for (const std::string& choice : choices)
            names += (names.empty() ? "" : ", ") + choice;
    ruledOut(!named ? fill(rangesText("LABEL_LOADED_UNKNOWN_CODE_LIST"), {name, std::to_string(code)})
                             : fill(rangesText("LABEL_LOADED_UNKNOWN_CODE"), {name, std::to_string(code), names}));
}

void C_Bounds::ruledOut(const std::string& told)
{
    // There is no field to point to and the numbers are fillers. describe returns m_Told before it
    // reads m_Field, so the null pointer depends on m_Told holding text.
    C_Finding finding{nullptr, m_KindLabelFile, m_Owner, 0.0, 0.0, C_ValueRange{0.0, 0.0, false}};
    // The owner is joined here because describe gives m_Told back unchanged.
    finding.m_Told = m_Owner.empty() ? told : m_Owner + ", " + told;
    finding.m_Refuses = true;
    C_Findings* findings = C_Findings::current();
    if (findings == nullptr)
        throw C_ImplausibleValue(finding.m_Told);
    findings->m_Bounded.push_back(std::move(finding));
}

std::string describe(const C_Finding& finding, bool withKept)
{
    if (!finding.m_Told.empty())
        return finding.m_Told;
    // Findings hold stored units and the messages the editor's: with a scale of 100, a stored 0.25
    // is told as 25. Value, limits and kept value are all multiplied alike.
    const double scale = finding.m_Field->m_ShownScale;
    std::string name = label(finding.m_LabelFile, finding.m_Field->m_LabelKey);
    if (!finding.m_Owner.empty())
        name = finding.m_Owner + ", " + name;
    std::string text;
    if (!std::isfinite(finding.m_Read))
        text = fill(rangesText("LABEL_LOADED_NOT_NUMBER"), {name});
    else
        text = fill(rangesText(finding.m_Range.m_LowExcluded ? "LABEL_LOADED_ABOVE" : "LABEL_LOADED_BETWEEN"),
                    {name, shownNumber(finding.m_Read * scale), shownNumber(finding.m_Range.m_Low * scale),
                     shownNumber(finding.m_Range.m_High * scale)});
    // The finished sentence becomes the first argument of a wrapping pattern. As fill does not
    // scan arguments, a percent sign in an owner's name does no harm here.
    if (withKept && finding.m_KeptNotGiven)
        text = fill(rangesText("LABEL_LOADED_KEPT_NOT_GIVEN"), {text});
    else if (withKept)
        text = fill(rangesText("LABEL_LOADED_KEPT"), {text, shownNumber(finding.m_Kept * scale)});
    return text;
}

std::string fileNote(const std::string& fileName, const C_Findings& findings)
{
    std::string note;
    if (!findings.m_Bounded.empty())
    {
        note = fill(rangesText("LABEL_LOADED_FILE"), {fileName});
        for (const C_Finding& finding : findings.m_Bounded)
            note += "\n" + describe(finding);
    }
    if (!findings.m_SetAside.empty())
    {
        if (!note.empty())
            note += "\n";
        note += fill(rangesText("LABEL_LOADED_SET_ASIDE"), {fileName});
        // Each told with the name of its object, which a value of one of its
        // parts (a month, an hour) does not give.
        for (const C_SetAside& object : findings.m_SetAside)
            for (const C_Finding& finding : object.m_Findings)
            {
                // For an object "A1", a finding owned by "A1, March" already begins with the name,
                // while one owned by "Hour 3" gets "A1, " put before it. An object without a name
                // adds nothing.
                const bool named = object.m_Name.empty() ||
                                   finding.m_Owner.compare(0, object.m_Name.size(), object.m_Name) == 0;
                note += "\n" + (named ? "" : object.m_Name + ", ") + describe(finding, false);
            }
    }
    return note;
}

void addNote(const std::string& note)
{
    const std::lock_guard<std::mutex> lock(notesMutex());
    pendingNotes().push_back(note);
}

std::size_t notesMark()
{
    const std::lock_guard<std::mutex> lock(notesMutex());
    return pendingNotes().size();
}

std::string takeNotesSince(std::size_t mark)
{
    std::vector<std::string> notes;
    {
        const std::lock_guard<std::mutex> lock(notesMutex());
        std::vector<std::string>& pending = pendingNotes();
        // A mark at or past the end gives "", as when the notes were taken in between. With a mark
        // of 2 and 5 notes waiting, the last three are taken and the first two stay.
        if (mark < pending.size())
        {
            notes.assign(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
            pending.resize(mark);
        }
    }
    // The text is joined from a copy after the lock is released, so other threads can add notes
    // meanwhile.
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? "" : "\n\n") + note;
    return text;
}

void dropNotesSince(std::size_t mark) { takeNotesSince(mark); }

std::string takeNotes() { return takeNotesSince(0); }

std::string format(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // Default precision of six significant digits, coarser than shownNumber: 1234567 gives
    // "1.23457e+06".
    text << value;
    return text.str();
}

bool inRangeOrNotGiven(double value, double low, double high)
{
    // The mark is tested first because -1 usually lies outside low to high. A NaN fails every
    // comparison and gives false.
    return value == NOT_GIVEN || (value >= low && value <= high);
}

namespace
{
std::string rangeText(const C_ValueRange& range)
{
    if (range.m_LowExcluded)
        return "must be greater than " + format(range.m_Low) + " and at most " + format(range.m_High);
    return "must lie between " + format(range.m_Low) + " and " + format(range.m_High);
}
} // namespace

void checkIn(const std::string& what, double value, const C_ValueRange& range)
{
    if (!range.contains(value))
        refuse(what, value, rangeText(range));
}

void checkRange(const std::string& what, double value, double low, double high)
{
    checkIn(what, value, C_ValueRange{low, high, false});
}

void checkAtLeast(const std::string& what, double value, double low)
{
    // A NaN fails the comparison, and the finite test is there for plus infinity, which would pass
    // it.
    if (!(value >= low && std::isfinite(value)))
        refuse(what, value, "must be a number of at least " + format(low));
}

void checkFinite(const std::string& what, double value)
{
    if (!std::isfinite(value))
        refuse(what, value, "must be a number");
}

void checkMonthly(const std::string& what, const std::vector<double>& values, double low, double high)
{
    checkMonthly(what, values, C_ValueRange{low, high, false});
}

void checkMonthly(const std::string& what, const std::vector<double>& values, const C_ValueRange& range)
{
    // The first month outside the range throws, so later ones are not looked at. An empty series
    // passes; its length is not checked here.
    for (std::size_t m = 0; m < values.size(); ++m)
        checkIn(what + " of month " + std::to_string(m + 1), values[m], range);
}

void refuseCode(const std::string& what, long long code, const std::string& mustBe)
{
    throw C_ImplausibleValue(what + " = " + std::to_string(code) + " (must be " + mustBe + ")");
}

} // namespace LoadedValues
