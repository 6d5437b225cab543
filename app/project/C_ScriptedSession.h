#pragma once
// A session driven by a script in place of the user's hands, for the program's
// end-to-end test. It starts only when the environment variable
// ORVENTA_SESSION_SCRIPT names a script file; in every other run nothing here
// is active and the program behaves as it always does.
//
// While it runs, the dialogs answer from the script instead of waiting for a
// click, documents are not handed to the desktop, and everything the user would
// have been shown (messages, questions, file requests, opened documents) is
// written to the log file named by ORVENTA_SESSION_LOG (default: the script's
// path followed by ".log"), one line each: kind, a tab, the text (line ends
// written as "\n"), flushed at once.
//
// The script holds one command a line, its argument after the first blank;
// empty lines and lines starting with '#' are skipped. Once FLTK's loop runs
// (with the main window: once it is shown and a project named on the command
// line has been read), the title of the first window shown is logged and the
// commands run in order, through the same members that the screen's buttons
// call:
//   answer-file PATH   the next file chooser answers PATH
//   cancel-file        the next file chooser is cancelled
//   answer-choice N    the next question answers button N
//   press NAME         clicks a command button: save, load, report, settings,
//                      manual, about, data-server
//   recompute          the project screen's recompute step
//   results            logs the project's identity and the results page figures
//   field-editor       logs the field the field editor shows, its ageing's Auto
//                      box (1 ticked, 0 not) and the ageing its field shows
//   far-mask           logs the lines of the far-horizon editor's point list
//   quit               closes every window
// Each command is followed by a "done" line in the log. The commands that need
// the project screen are refused ("no-main-window") in a utility's run.

#include "screens/generic/C_UserDialogs.h"

#include <deque>
#include <fstream>
#include <string>
#include <vector>

class C_ProjectMainWindow;

class C_ScriptedSession : public I_UserDialogs
{
public:
    // Starts the session when the script variable is set: reads the script,
    // opens the log and installs the session's dialogs and document opener.
    // Throws C_ZarkelException when the script or the log cannot be opened.
    static void startFromEnvironment();
    // The running session; null in normal use.
    static C_ScriptedSession* current();

    // Runs the script's commands once FLTK's loop runs; mainWindow is null
    // when a utility runs in its place.
    void start(C_ProjectMainWindow* mainWindow);

    std::vector<std::string> chooseFiles(const C_FileChooserRequest& request) override;
    int choice(const std::string& message,
               const std::string& button0,
               const std::string& button1,
               const std::string& button2) override;
    void alert(const std::string& message, const std::string& button) override;

private:
    C_ScriptedSession(const std::string& scriptPath, const std::string& logPath);

    static void onLoopStarted(void* session);
    void runCommands();
    void runCommand(const std::string& command, const std::string& argument);
    void pressButton(const std::string& name);
    void logResults();
    void logFieldEditor();
    void logFarMask();
    void log(const std::string& kind, const std::string& text);
    // A named figure: kind, name and text separated by tabs.
    void log(const std::string& kind, const std::string& name, const std::string& text);

    std::vector<std::string> m_Commands;
    std::ofstream m_Log;
    std::deque<std::vector<std::string>> m_FileAnswers;
    std::deque<int> m_ChoiceAnswers;
    C_ProjectMainWindow* m_MainWindow;
};
