#pragma once
// The root folder of the user's object database, as the user picks it in the
// preferences: written in its normal form, and accepted only when it can hold
// the database.

#include <string>

namespace UserDataBaseDirectory
{
// The path normalised ("a/./b/../c/" -> "a/c") in the platform's native form.
std::string normalise(const std::string& path);

// Creates the folder (and its parents) when it is missing, then checks that a
// file can be created in it. True when the folder exists and is writable; an
// empty path is not a folder.
bool makeUsable(const std::string& path);
} // namespace UserDataBaseDirectory
