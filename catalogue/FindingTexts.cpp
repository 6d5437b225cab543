/*
 * Turns the findings of a load into text, for one value, one object or a whole file. describe()
 * words a single finding from its field's label, its figures and its range; objectNote and
 * fileNote put such texts together with the names of the objects and the file. fileNote ends with
 * the characters that could not be kept, whose wording depends on a flag that C_ReadIntoBundle
 * sets for its thread. That scope must therefore still live when the note is made, not only while
 * the file is read.
 */
#include "catalogue/FindingTexts.h"

#include "catalogue/LabelTexts.h"
#include "catalogue/ShortenedTexts.h"
#include "catalogue/ShownNumbers.h"
#include "foundation/C_CaracterSetConversions.h"

#include <cmath>

namespace FindingTexts
{
using LoadedValues::C_Finding;

// A finding that brings its own text in m_Told is returned as it is, whatever withKept says.
// Otherwise m_Field must be set, since its scale and label are used.
std::string describe(const C_Finding& finding, bool withKept)
{
    if (!finding.m_Told.empty())
        return finding.m_Told;
    const double scale = finding.m_Field->m_ShownScale;
    std::string name = LabelTexts::of(finding.m_LabelFile, finding.m_Field->m_LabelKey);
    if (!finding.m_Owner.empty())
        name = finding.m_Owner + ", " + name;
    using ShownNumbers::shown;
    const std::string read = finding.m_Written.empty() ? shown(finding.m_Read * scale) : finding.m_Written;
    // A value the file writes in percent is told with its range in percent.
    const bool percent = !finding.m_Written.empty() && finding.m_WrittenInPercent;
    // Only the upper bound goes through the percent label, so a range of 0 to 0.9 reads "0" and
    // "90 %" in English.
    const std::string low = shown(finding.m_Range.m_Low * (percent ? 100.0 : scale));
    const std::string high =
        percent ? LabelTexts::inPercent(finding.m_Range.m_High) : shown(finding.m_Range.m_High * scale);
    std::string text;
    // The order of these tests matters: a value that is not finite has no figure to show, so it is
    // dealt with before the cases that give one. The plain range message is what remains when no
    // flag is set.
    if (!std::isfinite(finding.m_Read) && finding.m_WrittenNotANumber)
        // A text where the number should be: told as the file writes it.
        text = finding.m_Written.empty()
                   ? LabelTexts::rangesMessage("LABEL_LOADED_NO_NUMBER", {name})
                   : LabelTexts::rangesMessage(finding.m_WrittenNotWhole ? "LABEL_LOADED_TEXT_NOT_WHOLE"
                                                                         : "LABEL_LOADED_TEXT_NOT_NUMBER",
                                               {name, finding.m_Written});
    else if (!std::isfinite(finding.m_Read))
        text = LabelTexts::rangesMessage("LABEL_LOADED_NOT_NUMBER", {name});
    else if (finding.m_NotWhole)
        text = LabelTexts::rangesMessage("LABEL_LOADED_NOT_WHOLE", {name, read});
    else if (finding.m_NotADirection)
        text = LabelTexts::rangesMessage("LABEL_LOADED_NOT_DIRECTION", {name, read, low, high});
    else if (finding.m_SameDirection)
        text = LabelTexts::rangesMessage("LABEL_LOADED_SAME_DIRECTION",
                                         {name, read, low, high, shown(finding.m_Kept * scale)});
    else
        text = LabelTexts::rangesMessage(finding.m_Range.m_LowExcluded ? "LABEL_LOADED_ABOVE" : "LABEL_LOADED_BETWEEN",
                                         {name, read, low, high});
    if (withKept && finding.m_KeptNotGiven)
        text = LabelTexts::rangesMessage("LABEL_LOADED_KEPT_NOT_GIVEN", {text});
    else if (withKept)
        text = LabelTexts::rangesMessage("LABEL_LOADED_KEPT", {text, shown(finding.m_Kept * scale)});
    return text;
}

namespace
{
// text without the name of the object named name before it ("<name>, ...").
std::string withoutObject(const std::string& text, const std::string& name)
{
    if (name.empty() || text.compare(0, name.size(), name) != 0)
        return text;
    if (text.size() == name.size())
        return std::string();
    // "Site 1, May" without "Site 1" gives "May", while "Site 12, May" stays whole, since the name
    // must be followed by a comma and a space.
    return text.compare(name.size(), 2, ", ") == 0 ? text.substr(name.size() + 2) : text;
}
} // namespace

namespace
{
// The most texts named where characters were lost; the others are left to "...".
const std::size_t LOST_TEXTS_NAMED = 10;

// A C_ReadIntoBundle of this thread lives.
thread_local bool g_ReadIntoBundle = false;

// The characters a file lost, named, and the texts that hold them as kept.
std::string lostCharactersNote(const std::string& fileName, const LostCharacters::C_Scope& lost)
{
    std::string texts;
    // Of 12 texts the first 10 are named, then an ellipsis (0x85 in Windows-1252) stands for the
    // other two.
    for (std::size_t i = 0; i < lost.texts().size() && i < LOST_TEXTS_NAMED; ++i)
        texts += (texts.empty() ? "" : ", ") +
                 LabelTexts::rangesMessage("LABEL_QUOTED_TEXT",
                                           {ShortenedTexts::elided(lost.texts()[i], ShortenedTexts::NAME_MOST)});
    if (lost.texts().size() > LOST_TEXTS_NAMED)
        texts += ", \x85";
    const std::vector<unsigned int>& characters = lost.characters();
    const bool one = characters.size() == 1;
    const char* const key = g_ReadIntoBundle ? (one ? "LABEL_BUNDLED_CHARACTER_LOST" : "LABEL_BUNDLED_CHARACTERS_LOST")
                                             : (one ? "LABEL_LOADED_CHARACTER_LOST" : "LABEL_LOADED_CHARACTERS_LOST");
    return LabelTexts::rangesMessage(key, {fileName, C_CaracterSetConversions::unicodeNotations(characters), texts});
}
} // namespace

std::string objectNote(const std::string& name, const std::vector<C_Finding>& findings)
{
    std::vector<std::string> notes;
    // A copy, because the owner and the told text are cut before describing; the name is put back
    // once, before the first note.
    for (C_Finding finding : findings)
    {
        finding.m_Owner = withoutObject(finding.m_Owner, name);
        finding.m_Told = withoutObject(finding.m_Told, name);
        notes.push_back(describe(finding, false));
    }
    if (notes.empty())
        return std::string();
    if (!name.empty())
        notes.front() = name + ", " + notes.front();
    return LabelTexts::joined(notes);
}

std::string fileNote(const std::string& fileName, const LoadedValues::C_Findings& findings)
{
    std::string note;
    if (!findings.m_Bounded.empty())
    {
        note = LabelTexts::rangesMessage("LABEL_LOADED_FILE", {fileName});
        for (const C_Finding& finding : findings.m_Bounded)
            note += "\n" + describe(finding);
    }
    if (!findings.m_SetAside.empty())
    {
        if (!note.empty())
            note += "\n";
        note += LabelTexts::rangesMessage("LABEL_LOADED_SET_ASIDE", {fileName});
        // Each told with the name of its object, which a value of one of its
        // parts (a month, an hour) does not give.
        for (const LoadedValues::C_SetAside& object : findings.m_SetAside)
            for (const C_Finding& finding : object.m_Findings)
            {
                // The name is added only when the owner does not begin with it: for the object
                // "Site 1", a finding owned by "May" is told as "Site 1, May, ...", and one owned
                // by "Site 1, May" is left alone.
                const bool named = object.m_Name.empty() ||
                                   finding.m_Owner.compare(0, object.m_Name.size(), object.m_Name) == 0;
                note += "\n" + (named ? "" : object.m_Name + ", ") + describe(finding, false);
            }
    }
    const LostCharacters::C_Scope& lost = findings.lostCharacters();
    if (!lost.empty())
    {
        if (!note.empty())
            note += "\n";
        note += lostCharactersNote(fileName, lost);
    }
    return note;
}

// The former value is kept and put back, so that the end of an inner scope leaves the flag set for
// the outer one. Scopes must end in reverse order and on the thread that began them, as the flag
// is thread-local.
C_ReadIntoBundle::C_ReadIntoBundle() : m_Outer(g_ReadIntoBundle) { g_ReadIntoBundle = true; }

C_ReadIntoBundle::~C_ReadIntoBundle() { g_ReadIntoBundle = m_Outer; }
} // namespace FindingTexts
