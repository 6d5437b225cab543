#pragma once
// What the text typed in a value field reads as, and the texts it shows. The
// field takes every key as typed (none is dropped, since the rest would then
// make another number: "2-3" would become 23); its text is read whole when
// the field is left, as the program's language writes numbers. A number is
// digits with decimal points or commas, a sign at the start (a minus, or a
// plus as people write it: "+3" is 3) and, where a comma marks the decimals,
// spaces between groups of three digits ("20 000"). A negative value where
// the number may not be one is read as typed, for the field's range to
// refuse it. Anything else (a sign inside or twice, an exponent, letters,
// separators out of place, a text of signs and separators without a digit)
// makes a text that is no number: it is refused and told, never read as the
// number its digits would make.

#include <functional>
#include <string>

namespace NumericText
{
// What a comma means in a number, as the program's language writes numbers.
enum class Comma
{
    THOUSANDS, // "1,500" is 1500, "2,5" is no number; the decimal separator is
               // the point
    DECIMAL    // "2,5" is 2.5; a point is taken as the decimal separator too
};

// What a field's number may be.
struct C_Kind
{
    bool m_Whole; // a whole count: a fraction typed is refused
    Comma m_Comma = Comma::THOUSANDS;
};

// What a text typed reads as.
enum class Reading
{
    NO_NUMBER,    // nothing typed: empty or blanks
    NUMBER,       // a number of the kind
    NOT_A_NUMBER, // any other character ("2-3", "1e1", "abc"), signs or
                  // separators out of place: "2,5" where a comma separates
                  // thousands, "1.2.3", "20 00", "3+", and signs or separators
                  // alone ("-", ".", "+")
    FRACTION,     // a number with a fraction, typed in a whole count
    NEGATIVE      // a negative number, where the field holds none: never read()'s
                  // answer (the field's rule judges the number first), the words of
                  // its refusal
};

struct C_Read
{
    Reading m_Reading;
    double m_Number; // the number read, for NUMBER; 0 otherwise
};

// Reads a typed text as a number of the kind: a minus or a plus at the
// start, digits, at most one decimal separator, and separators of thousands
// between groups of three digits before the decimal point: commas where a
// comma separates thousands ("1,500.25"), else spaces, no-break spaces or
// narrow no-break spaces, as French writes them ("1 500,25"; UTF-8, as the
// field hands its text). Blanks around the number (a text pasted), no-break
// spaces included, are no part of it, in every language.
C_Read read(const std::string& text, const C_Kind& kind);

// What a comma means in the program's language. The library knows no
// language: the program tells it how its current language writes numbers;
// until then a comma separates thousands.
using CommaOfLanguage = std::function<Comma()>;
void setCommaOfLanguage(CommaOfLanguage comma);
Comma commaOfLanguage();

// Whether the text holds at least one digit: a number typed.
bool holdsNumber(const std::string& text);

// Whether the text holds nothing but blanks: spaces, tabs, no-break spaces.
bool isBlank(const std::string& text);

// The most decimals a field shows: within them every value lies within the
// tolerance of sameValue of the figure shown.
constexpr int MOST_DECIMALS = 9;
// The most decimals a field shows beyond its display's: a value typed keeps
// its figures (a power of 344.95 W in a field of none), a value computed
// (an ageing of 0.444301294 % in a field of two) shows as the figure it
// rounds to there (0.4443).
constexpr int MOST_EXTRA_DECIMALS = 3;

// Whether a figure shown (or kept) stands for the value held: equal, or off
// by the last bits that a product with a unit's scale leaves (1e-9 of the
// value, or 1e-9 below 1).
bool sameValue(double shown, double held);

// The fewest decimals, from atLeast up to atMost, with which value written
// is the same value (sameValue): 344.95 needs 2, 992.1000000000001 needs 1.
int decimalsNeeded(double value, int atLeast, int atMost);

// value written in fixed notation with a point, at least decimals figures
// after it and as many more as the value needs (decimalsNeeded, up to
// MOST_EXTRA_DECIMALS more, rounded there without trailing zeros): the text
// of an editable field, which shows the value it holds ("344.95" for a field
// of no decimals, "0.950" for three). A value that shows as zero shows
// without a sign.
std::string shown(double value, int decimals);

// value with six significant digits in fixed notation, without trailing
// zeros ("2500000", "0.00015", "-3.5"): the form of a field whose number has
// no decimals of its own, which the field then takes again as typed.
std::string plain(double value);
} // namespace NumericText
