#pragma once
// The patterns of the label files: a text with "%1%" .. "%9%" where its
// arguments go.

#include <string>
#include <vector>

namespace TextPattern
{
// pattern with the arguments in place of "%1%" .. "%9%", in one pass: an
// argument's own "%2%" stays as it is, and a place without an argument too.
std::string fill(const std::string& pattern, const std::vector<std::string>& arguments);
} // namespace TextPattern
