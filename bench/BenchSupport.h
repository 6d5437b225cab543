#pragma once
// Set-up shared by the benchmarks.

namespace BenchSupport
{
// Localisation as the program starts it ("../Data" from build/bench), with the
// preferences in a private home folder, so that the catalogue kinds find their
// lists without touching the user's files.
void prepareLanguage();
} // namespace BenchSupport
