#pragma once
// Notes of the files read, waiting to be told to the user: added by the
// readers of files (the values they took otherwise than the file holds
// them), taken and cleared by the screens that tell them.

#include <cstddef>
#include <string>

namespace LoadNotes
{
void add(const std::string& note);
// The notes added since the last take, one paragraph each ("" when none).
std::string take();
// For a command or a reader that may run inside another one: the mark of the
// notes waiting before it runs, then the notes added since that mark, taken
// (the notes before it wait for their own command), or dropped.
std::size_t mark();
std::string takeSince(std::size_t mark);
void dropSince(std::size_t mark);
} // namespace LoadNotes
