#pragma once
// The file name an editor's save dialog proposes for its object: the object's
// name (or, for an object without a name, its kind's collection name), "-",
// then the machine's local date and time to the second, as
// NAME-YYYY-MM-DDTHH-MM-SS. ':' becomes '-' everywhere, and so do the path
// separators '/' and '\', so that the proposal always names a file of the
// dialog's folder. No extension is added.

#include <ctime>
#include <string>

namespace DefaultObjectFileName
{
// The proposal at the calendar time now, in the machine's local time zone.
// Throws std::runtime_error("could not convert calendar time to local time")
// when the time cannot be converted.
std::string make(const std::string& objectName, const std::string& collectionName, std::time_t now);
} // namespace DefaultObjectFileName
