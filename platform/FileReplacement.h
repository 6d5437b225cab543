#pragma once
// Putting a newly written file in the place of another, so that neither a
// failure nor a power cut can leave anything but the whole old file or the
// whole new one. The writer writes the new content to a temporary file in the
// target's folder and closes it; replaceFile then flushes that file to the
// disk, renames it over the target and flushes the folder, whose entry the
// rename changed. Every save of the program that replaces a file ends so.

#include <string>

namespace Platform
{
// Puts temporary (a complete, closed file in the folder of target) in the
// place of target. Returns 0, or the system's error number of the first step
// that failed. When the flush of the file or the rename fails, the temporary
// file is removed and target keeps its previous content. When only the flush
// of the folder fails, after the rename, target holds the new content, which
// a power cut may still undo: the replacement counts as failed all the same.
int replaceFile(const std::string& temporary, const std::string& target);
} // namespace Platform
