#pragma once
// Set-up shared by the benchmarks.
//
// Before any benchmark runs, the process works as the program does, from its
// own folder (build/bench), so that "../Data" is the built run-time data
// whatever folder the benchmarks were started from; and it gets a home folder
// of its own, new and empty under the system's temporary folder and removed
// at exit, so that preferences written by the catalogue kinds never reach the
// user's files nor depend on an earlier run. No benchmark ever waits on a
// window: a message, a question or a file request ends the run at once with
// its text on the standard error and a failure status.

namespace BenchSupport
{
// Localisation as the program starts it, English selected, so that the
// catalogue kinds find their lists.
void prepareLanguage();
} // namespace BenchSupport
