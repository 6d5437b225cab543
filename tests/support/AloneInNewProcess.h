#pragma once
// Runs the test that calls it again, alone, in a new process of the same test
// program (same folder, same environment): for a test that needs what only a
// new process has, such as a display that no test has opened yet. The new
// process's failures fail the calling test, with that process's output.

namespace TestSupport
{
// True in the process that runAloneInNewProcess started: there the test runs
// itself, and must not start another.
bool runningAloneInNewProcess();

void runAloneInNewProcess();
} // namespace TestSupport
