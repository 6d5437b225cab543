#pragma once
// Runs the real program binary (build/bin/Orventa) as a separate process, the
// way a user starts it: a home folder of its own, the test's X display, a
// session script in place of the user's hands (see C_ScriptedSession), and its
// console output and session log collected for the test.

#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace ProgramRun
{
struct C_Outcome
{
    bool m_Ended = false;  // false: the program did not end and was killed
    int m_ExitCode = -1;   // the exit status when it ended by itself
    int m_Signal = 0;      // the signal that ended it, when one did
    std::string m_Output;  // standard output
    std::string m_Errors;  // standard error
    std::vector<std::pair<std::string, std::string>> m_Log; // session log: kind, text

    // The texts of the log lines of one kind, in order.
    std::vector<std::string> logged(const std::string& kind) const;
    // The figure logged under name by the last "value" line (NaN when none).
    double value(const std::string& name) const;
    std::string shown(const std::string& name) const;
};

// A private home folder with its Documents folder; removed at the end.
class C_Home
{
public:
    C_Home();
    const std::string& path() const { return m_Folder.path(); }
    std::string documents() const { return m_Folder.file("Documents"); }

private:
    TestSupport::TemporaryDirectory m_Folder;
};

// Writes the preferences file the program will read in home.
void writePreferences(const C_Home& home, const std::string& language, bool splash);

// Starts build/bin/Orventa with the arguments and the session script (one
// command a line) in the home, waits for its end and collects what it wrote.
C_Outcome run(const C_Home& home, const std::vector<std::string>& arguments, const std::vector<std::string>& script);

// The program and its data copied into a folder of their own
// (installation/bin/Orventa, installation/Data), so that a test may change
// the data it runs on.
void copyInstallation(const std::string& installation);
// run() with another copy of the program.
C_Outcome runProgram(const std::string& program, const C_Home& home, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& script);
} // namespace ProgramRun
