#pragma once
// Numbers as the editors show them and as the messages about typed and loaded
// values name them.
//
// A message groups the digits before the decimal point by thousands as the
// program's language writes figures: English groups every number of four
// digits or more with a comma ("1,000", "100,000"), as English style guides
// write figures; French leaves a number of four digits whole and groups from
// five digits with a no-break space ("1000", "10 000"), as the French
// typographic rules write them (Lexique des regles typographiques en usage
// a l'Imprimerie nationale). The ranges' label file gives each language
// its separator (LABEL_THOUSANDS_SEPARATOR) and the fewest digits it groups
// (LABEL_THOUSANDS_FEWEST_DIGITS). The decimals follow the language's own
// separator (LABEL_DECIMAL_SEPARATOR), as a sentence of the language writes
// numbers: "2.5" in English, "2,5" in French.

#include <cstddef>
#include <string>

namespace ShownNumbers
{
// value as a message names a number the program states (a range's limits, a
// value read from a file): ten significant digits without trailing zeros,
// written whole from 10^-5 up to 10^15 and with an exponent beyond ("1e-07"),
// the digits before the point grouped as the language groups them; "nan",
// "inf" for a value that is not finite.
std::string shown(double value);

// value as a message names a number the designer typed: as shown() writes
// it, its digits not grouped ("1500000", "2.5"; "2,5" in French), as it was
// typed.
std::string typed(double value);

// plain (a number as typed() writes it) with the digits before its point
// grouped by threes with separator, when there are at least fewestDigits of
// them; a text with an exponent, or with no digit, as it is.
std::string grouped(const std::string& plain, const std::string& separator, std::size_t fewestDigits);
} // namespace ShownNumbers
