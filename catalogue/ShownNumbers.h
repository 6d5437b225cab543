#pragma once
// Numbers as the editors show them and as the messages about typed and loaded
// values name them.

#include <string>

namespace ShownNumbers
{
// value without trailing zeros, ten significant digits, a point for the
// decimals in every language ("0.25", "95", "1e+06"; "nan", "inf" for a value
// that is not finite).
std::string shown(double value);
} // namespace ShownNumbers
