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
// The most decimals a computed value shows beyond its field's display (an
// ageing of 0.444301294 % in a field of two shows 0.4443), and a limit told
// in a message beyond the field's.
constexpr int MOST_EXTRA_DECIMALS = 3;

// Whether a figure shown (or kept) stands for the value held: equal, or off
// by the last bits that a product with a unit's scale leaves (1e-9 of the
// value, or 1e-9 below 1).
bool sameValue(double shown, double held);

// The fewest decimals, from atLeast up to atMost, with which value written
// is the same value (sameValue): 344.95 needs 2, 992.1000000000001 needs 1.
int decimalsNeeded(double value, int atLeast, int atMost);

// The decimals a field's display takes from its step (FLTK's step, its
// precision): the figures of the step after its point, as FLTK's valuators
// write the step (with twelve decimals, trailing zeros dropped): 2 for 0.01
// and for 0.25, 1 for 0.5, none for a whole step or none. The one reading of
// a step for every field, message and test.
int stepDecimals(double step);

// The text of a field offered for typing, which shows the value it holds:
// value in fixed notation with a point, at least decimals figures after it
// and every further decimal the value needs (decimalsNeeded, up to
// MOST_DECIMALS, without trailing zeros beyond the display's): "344.95" for a
// field of no decimals, "0.950" for three, "0.2516" for a tariff in a field
// of none. So the text typed over stands for the same value. A value that
// shows as zero shows without a sign.
std::string shown(double value, int decimals);

// The text of a value the program computes, in a field not offered for
// typing: as shown(), but at most MOST_EXTRA_DECIMALS decimals beyond the
// display's, rounded there ("0.4443" for 0.444301294 in a field of two).
std::string rounded(double value, int decimals);

// The widest text shown() gives for a value of [low, high] (in the field's
// unit) in a field of that many display decimals, as a shape of figures
// ("8888.888888", a minus first where the range holds negative values): the
// text a field must show whole. A value of k figures before the point needs
// at most the decimals the tolerance of sameValue leaves at the smallest
// value of its power of ten in the range (10 - k at 10^(k-1)), and at least
// the display's; a whole count (whole) shows the figures of its largest
// value. Of texts as long, the one of fewest figures before the point.
std::string widestShown(double low, double high, int decimals, bool whole);

// value with six significant digits in fixed notation, without trailing
// zeros ("2500000", "0.00015", "-3.5"): the form of a field whose number has
// no decimals of its own, which the field then takes again as typed.
std::string plain(double value);
} // namespace NumericText
