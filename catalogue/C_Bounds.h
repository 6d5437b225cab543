#pragma once
// Bounds the values of one object as a load reads them (an object file, a
// bundle, a project), each to the range of its entry of the table of values
// (catalogue/ValueFields.h), as the setters refuse such a value from a
// screen. A value within its range passes untouched and costs one
// comparison (two for a count). A count held as a number with decimals (an
// inverter's inputs) that is no whole number is told as its editor tells it,
// and taken as a count written as no whole number is (see count()). One
// outside it is taken at its nearest limit (a direction as the same
// direction within its turn) and recorded in the current C_Findings, so that
// the file opens with everything else it holds and no figure is computed
// from the value as read. A value that is not a number (NaN, an infinity)
// is taken as not given where the value has "not given", else as the value
// of its range nearest to 0 (nearestWithin), and told as not a number; its
// ticket is handed back to the reader's tolerance (ToleratedValues). A
// value told once is told as the file holds it, with the narrowest range it
// was held to. Without a current C_Findings a value outside its range is
// refused (C_ImplausibleValue, in the editor's words). The loads read into a
// fresh object, so a refused file leaves the target as it was.

#include "catalogue/C_Findings.h"
#include "catalogue/ValueRanges.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace LoadedValues
{
// The nearest value of range to value (the value itself when range holds it):
// its upper limit for a value above it, its lower limit for one below. A
// lower limit that the range excludes gives the limit plus one unit of the
// editor (stored x shownScale), which every editor takes and shows as itself
// whatever its decimals. A value that is not a number (NaN, an infinity) has
// no nearest limit: it gives the value of the range nearest to 0.
double nearestWithin(const C_ValueRange& range, double value, double shownScale = 1.0);

class C_Bounds
{
public:
    // kindLabelFile: the label file of the editor of the object's kind, for
    // the fields that give none; owner: the object's name (kept by reference:
    // it must outlive the bounds). An object without a name (a project's own
    // equipment) is named by the text of unnamedKey in unnamedFile: the page
    // where the designer finds it.
    C_Bounds(const char* kindLabelFile, const std::string& owner, const char* unnamedFile = nullptr,
             const char* unnamedKey = nullptr)
        : m_KindLabelFile(kindLabelFile), m_Owner(owner), m_UnnamedFile(unnamedFile), m_UnnamedKey(unnamedKey)
    {
    }
    // A temporary name would be gone before the bounds use it.
    C_Bounds(const char* kindLabelFile, std::string&& owner, const char* unnamedFile = nullptr,
             const char* unnamedKey = nullptr) = delete;

    void in(const C_ValueField& field, double& value)
    {
        if (!field.m_Range.contains(value))
            outside(field, value, field.m_Range, nullptr);
        else if (isFraction(field, value))
            notWhole(field, value, nullptr);
    }
    // A count: read as the file holds it (whole, on 64 bits with its sign,
    // so that a count beyond its type is told as written), then held to the
    // field's range into value, the count's own type: a count taken at a
    // limit is the whole number at or above it. A text that is no whole
    // number in its place (ToleratedValues::claimWhole) is told as written
    // and taken as a value that is not a number is.
    void count(const C_ValueField& field, std::int64_t read, int& value);
    void count(const C_ValueField& field, std::int64_t read, unsigned int& value);
    // The same for a count that may be not given (the catalogue's -1).
    void countOrNotGiven(const C_ValueField& field, std::int64_t read, int& value);
    // The same for a value that may be notGiven (a catalogue's -1, a new
    // field's cable of 0): notGiven passes, and a value that is not a number
    // is taken as it.
    void orNotGiven(const C_ValueField& field, double& value, double notGiven = ValueRanges::NOT_GIVEN)
    {
        if (value == notGiven)
            return;
        if (!field.m_Range.contains(value))
            outside(field, value, field.m_Range, &notGiven);
        else if (isFraction(field, value))
            notWhole(field, value, &notGiven);
    }
    // orNotGiven() within range, the range that the object's other values
    // leave the value (a module's power by its area), told with it. Whether
    // the value was told.
    bool orNotGivenWithin(const C_ValueField& field, double& value, const C_ValueRange& range,
                          double notGiven = ValueRanges::NOT_GIVEN)
    {
        if (value == notGiven || range.contains(value))
            return false;
        outside(field, value, range, &notGiven);
        return true;
    }
    // A direction without which its part goes (the azimuth of a point of the
    // far horizon): false, and told as taken as not given, when it is not a
    // number or too far beyond its turn to name a direction
    // (Directions::isDirection); otherwise direction().
    bool givenDirection(const C_ValueField& field, double& value);
    // in() for an angle: one that a conversion from degrees rounded a hair
    // past a limit is taken there untold.
    void angle(const C_ValueField& field, double& value);
    // angle() for a direction, whose range is one turn centred on 0 (an
    // orientation, an azimuth): every direction is taken within the
    // half-open turn [low, high) (Directions::wrapped), so that the upper
    // end is taken as the lower one, untold. A direction beyond the range is
    // the same direction as one within it, a whole number of turns away, and
    // is taken and told so; one too far beyond it to name a direction is told
    // and taken as a value that is not a number is (nearestWithin).
    void direction(const C_ValueField& field, double& value);
    // in() for each month of a monthly series; a month outside the range is
    // told as "<owner>, <month>".
    void eachMonth(const C_ValueField& field, std::vector<double>& values);
    // value at most high, a limit that the object's other values set (a
    // module's power from its area).
    void atMost(const C_ValueField& field, double& value, double high)
    {
        if (value > high)
            outside(field, value, C_ValueRange{field.m_Range.m_Low, high, field.m_Range.m_LowExcluded}, nullptr);
    }
    // A value of the file that a later item of the file replaces (a lifetime
    // stored twice, the last one kept): told when it is not a number or lies
    // outside the range, with kept as the value taken, unless the value kept
    // was told already.
    void replaced(const C_ValueField& field, double read, double kept);
    // The value the load keeps in the end for a value told already (a field's
    // width, which its layout then sizes from its counts).
    void settled(const C_ValueField& field, double kept);
    // A coded value (a type id, a tracking type) that its table lacks: the
    // field labelled labelKey in labelFile (nullptr: the kind's) holds code,
    // which may be one of choices (their names in the current language; a
    // list too long to name is told as a list). The object cannot be kept (see
    // C_Finding::m_Refuses).
    void unknownCode(const char* labelFile, const char* labelKey, long long code,
                     const std::vector<std::string>& choices);
    // A coded value written in its file as a text that is no whole number:
    // when the archive passed one on for the variable code
    // (ToleratedValues::claimWholeAt), it is told as unknownCode() tells a
    // code, with the text as the file writes it, and the object cannot be
    // kept; true then. No choice can be guessed from a text.
    // choices gives the choices' names, asked for only then.
    bool writtenCode(const char* labelFile, const char* labelKey, const void* code,
                     const std::function<std::vector<std::string>()>& choices);
    // A value of the object that its other values rule out, told (in the
    // editor's words) as it is: the object cannot be kept either.
    void ruledOut(const std::string& told);
    // A part of the object that the load leaves out (a second point of the
    // far horizon at one azimuth), told (in the editor's words) as it is;
    // the object is kept.
    void leftOut(const std::string& told);

private:
    // Whether value, within its range, is a count's value that is no whole number.
    static bool isFraction(const C_ValueField& field, double value)
    {
        return field.m_Range.m_Kind == ValueKind::COUNT && value != std::floor(value);
    }
    // A count held as a number that is no whole number: told, and taken as
    // notGiven (nullptr: the value of its range nearest to 0), as a count
    // written as no whole number is.
    void notWhole(const C_ValueField& field, double& value, const double* notGiven);
    template <class Count>
    void heldCount(const C_ValueField& field, std::int64_t read, Count& value, const double* notGiven);
    // The label file of a field or a code: its own, else the kind's.
    const char* labelFileOr(const char* labelFile) const
    {
        return labelFile != nullptr ? labelFile : m_KindLabelFile;
    }
    // The text of a code's field, for unknownCode() and writtenCode().
    std::string codeFieldName(const char* labelFile, const char* labelKey) const;
    // A finite value too far beyond a direction's turn to name one: told,
    // and taken as notGiven, or as nearestWithin() takes a value that is not
    // a number when notGiven is nullptr.
    void notADirection(const C_ValueField& field, double& value, const double* notGiven);
    // notGiven: the value's "not given", nullptr when it has none.
    void outside(const C_ValueField& field, double& value, const C_ValueRange& range, const double* notGiven);
    // A finding of a value of the object: in the current C_Findings (a value
    // told once, with the range it is held to last), or refused without one
    // (C_ImplausibleValue), the value then left as read.
    void record(C_Finding finding);
    // A note of the object, told as it is.
    void note(const std::string& told, bool refuses);
    // The object's name, or the name of its page when it has none.
    std::string owner() const;

    const char* m_KindLabelFile;
    const std::string& m_Owner;
    const char* m_UnnamedFile;
    const char* m_UnnamedKey;
};
} // namespace LoadedValues
