#pragma once
// Checks on the values an object reads from a file (object file, bundle,
// project): a value that the model cannot compute with, or that has no
// physical sense, is refused before it reaches the model, as the setters
// refuse it from a screen. The loads read into a fresh object, so a refused
// value leaves the target as it was.

#include "catalogue/ValueRanges.h"
#include "foundation/C_ImplausibleValue.h"

#include <cstddef>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace LoadedValues
{
// A value that a load found outside its range.
struct C_Finding
{
    const C_ValueField* m_Field;
    // The label file of the editor that shows it.
    const char* m_LabelFile;
    // The object that holds it ("" for a value of the project itself).
    std::string m_Owner;
    // As read, then as kept, in the units the model stores.
    double m_Read;
    double m_Kept;
    // The range it was held to (the field's, or a limit of the object itself).
    C_ValueRange m_Range;
    // A coded value its table lacks (C_Bounds::unknownCode): told as it is,
    // and the object cannot be kept: a bundle sets it aside, the read of any
    // other file refuses the file, naming the value.
    std::string m_Told = std::string();
    bool m_Refuses = false;
    // A value that is not a number, taken as not given.
    bool m_KeptNotGiven = false;
};

// An object of a bundle set aside for a value outside its range.
struct C_SetAside
{
    std::string m_Name;
    std::vector<C_Finding> m_Findings;
};

// What the loads find while it lives: a reader of files (CatalogueFiles::
// readFile) makes one around each file it reads. Scopes nest; the innermost
// one collects.
class C_Findings
{
public:
    C_Findings();
    ~C_Findings();
    C_Findings(const C_Findings&) = delete;
    C_Findings& operator=(const C_Findings&) = delete;

    // The innermost scope of this thread, or nullptr.
    static C_Findings* current();

    bool empty() const { return m_Bounded.empty() && m_SetAside.empty(); }
    // The texts of the findings that refuse the file (an unknown code), one
    // a line ("" when none).
    std::string refusals() const;
    // For a reader of many objects (a bundle): the mark before an object is
    // read, then whether it was set aside, its findings since the mark
    // becoming those of the object named name.
    static std::size_t mark();
    static bool setAsideSince(std::size_t mark, const std::string& name);
    // Values taken at their nearest limit.
    std::vector<C_Finding> m_Bounded;
    // Objects of a bundle left out, with what put them aside.
    std::vector<C_SetAside> m_SetAside;

private:
    C_Findings* m_Previous;
};

// Bounds the values of one object as a load reads them. A value within its
// range passes untouched and costs one comparison; one outside it is taken at
// its nearest limit and recorded in the current C_Findings, so that the file
// opens with everything else it holds and no figure is computed from the
// value as read. A value that is not a number (NaN, an infinity) is taken as
// not given where the field has "not given", else as the value of its range
// nearest to 0 (nearestWithin), and told as not a number. A value told once
// is told as the file holds it, with the narrowest range it was held to.
// Without a current C_Findings a value outside its range is refused
// (C_ImplausibleValue, in the editor's words).
class C_Bounds
{
public:
    // kindLabelFile: the label file of the editor of the object's kind, for
    // the fields that give none; owner: the object's name (kept by reference:
    // it must outlive the bounds).
    C_Bounds(const char* kindLabelFile, const std::string& owner) : m_KindLabelFile(kindLabelFile), m_Owner(owner) {}

    void in(const C_ValueField& field, double& value)
    {
        if (!field.m_Range.contains(value))
            outside(field, value, field.m_Range, false);
    }
    void in(const C_ValueField& field, int& value);
    // The same for a catalogue value that may be NOT_GIVEN (-1).
    void orNotGiven(const C_ValueField& field, double& value)
    {
        if (value != -1.0 && !field.m_Range.contains(value))
            outside(field, value, field.m_Range, true);
    }
    void orNotGiven(const C_ValueField& field, int& value);
    // in() for each month of a monthly series; a month outside the range is
    // told as "<owner>, <month>".
    void eachMonth(const C_ValueField& field, std::vector<double>& values);
    // value at most high, a limit that the object's other values set (a
    // module's power from its area).
    void atMost(const C_ValueField& field, double& value, double high)
    {
        if (value > high)
            outside(field, value, C_ValueRange{field.m_Range.m_Low, high, field.m_Range.m_LowExcluded}, false);
    }
    // A coded value (a type id, a tracking type) that its table lacks: the
    // field labelled labelKey in labelFile (nullptr: the kind's) holds code,
    // which may be one of choices (their names in the current language; a
    // list too long to name is told as a list). The object cannot be kept (see
    // C_Finding::m_Refuses).
    void unknownCode(const char* labelFile, const char* labelKey, long long code,
                     const std::vector<std::string>& choices);
    // A value of the object that its other values rule out, told (in the
    // editor's words) as it is: the object cannot be kept either.
    void ruledOut(const std::string& told);

private:
    void outside(const C_ValueField& field, double& value, const C_ValueRange& range, bool orNotGiven);

    const char* m_KindLabelFile;
    const std::string& m_Owner;
};

// The nearest value of range to value (the value itself when range holds it):
// its upper limit for a value above it, its lower limit for one below. A
// lower limit that the range excludes gives the limit plus one unit of the
// editor (stored x shownScale), which every editor takes and shows as itself
// whatever its decimals. A value that is not a number (NaN, an infinity) has
// no nearest limit: it gives the value of the range nearest to 0.
double nearestWithin(const C_ValueRange& range, double value, double shownScale = 1.0);

// One finding in the editor's words, its label in the current language, the
// values in the editor's unit: "Tilt (deg): 95 lies outside 0 to 90; 90 is
// taken." (withKept false: without what is taken).
std::string describe(const C_Finding& finding, bool withKept = true);
// The message of a file read with findings ("" when there are none): the
// file, then each value taken at its limit and each object set aside.
std::string fileNote(const std::string& fileName, const C_Findings& findings);

// The text of a key of the ranges' label file (ValueRanges.xml) in the
// current language: the messages of values typed or loaded outside their
// range. The English text when the file cannot be read, so that such a
// message is never silent.
std::string rangesText(const std::string& key);
// The text of key in labelFile in the current language (the key itself when
// the label file cannot be read): the names of the choices of a coded value.
std::string labelOf(const char* labelFile, const std::string& key);
// The name of a month (from 0) in the current language, as the monthly
// series are told.
std::string monthName(std::size_t month);
// The label file of the loads' own texts (ValueRanges.xml), which also names
// the fields every kind shares ("LABEL_TYPE", "LABEL_MANUFACTURER").
extern const char* const RANGES_LABELS;
// A number as an editor shows it, without trailing zeros ("0.25", "95",
// "1e+06").
std::string shownNumber(double value);
// A label's pattern with the arguments in place of "%1%" .. "%9%", in one
// pass (an argument's own "%2%" stays as it is).
std::string fill(const std::string& pattern, const std::vector<std::string>& arguments);

// Notes of the files read, waiting to be told to the user: added by the
// readers of files, taken (and cleared) by the screens that tell them.
void addNote(const std::string& note);
// The notes added since the last call, one paragraph each ("" when none).
std::string takeNotes();
// For a command or a reader that may run inside another one: the mark of the
// notes waiting before it runs, then the notes added since that mark, taken
// (the notes before it wait for their own command), or dropped.
std::size_t notesMark();
std::string takeNotesSince(std::size_t mark);
void dropNotesSince(std::size_t mark);

// The value as the messages show it ("nan", "inf", "-1e+308", "0.25").
std::string format(double value);

// Refuse value (named what) unless it is finite and low <= value <= high.
void checkRange(const std::string& what, double value, double low, double high);

// The catalogue's mark of a value that its source did not give.
constexpr double NOT_GIVEN = -1.0;
// Whether value is NOT_GIVEN or lies in low .. high.
bool inRangeOrNotGiven(double value, double low, double high);
// Refuse value unless the range holds it.
void checkIn(const std::string& what, double value, const C_ValueRange& range);
// Refuse value unless it is finite and value >= low.
void checkAtLeast(const std::string& what, double value, double low);
// Refuse value unless it is finite.
void checkFinite(const std::string& what, double value);
// checkRange for every value of a monthly series; the message names the month (from 1).
void checkMonthly(const std::string& what, const std::vector<double>& values, double low, double high);
void checkMonthly(const std::string& what, const std::vector<double>& values, const C_ValueRange& range);

// Coded values: a value that stands for an entry of a table (a type id, a
// climate, a tracking type, a tariff class) is taken only when its table holds
// it; the model and the screens look it up there.
// Refuses code (named what); mustBe says what it must be ("an entry of
// MeteoStationsTypesList.xml").
[[noreturn]] void refuseCode(const std::string& what, long long code, const std::string& mustBe);

// Every check throws C_ImplausibleValue naming the value.
// The readers of files (CatalogueFiles::readFile) report it again with the
// file's name.
} // namespace LoadedValues
