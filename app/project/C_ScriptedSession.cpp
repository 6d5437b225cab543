/*
 * Runs the program from a text file of commands and writes what happens to a tab-separated log.
 * startFromEnvironment creates the single session and hands it to UserDialogs; start then posts a
 * timeout, so that runCommands works inside FLTK's loop. Commands run in file order. The answer
 * commands only fill two queues, which chooseFiles and choice empty first in, first out when a
 * later command opens a dialog, so an answer must stand before the command that needs it.
 */
#include "app/project/C_ScriptedSession.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/project/C_PVProjectIhm.h"
#include "app/project/C_ProjectMainWindow.h"
#include "app/site/C_BasicMaskEditorIhm.h"
#include "app/site/C_PVSiteIhm.h"
#include "app/site/C_PVSiteSelectorIhm.h"
#include "foundation/C_ZarkelException.h"
#include "model/pv/C_PVProject.h"
#include "platform/Platform.h"
#include "screens/results/C_ResultsIhm.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
// Owns the session; UserDialogs and the document opener hold plain pointers to it, so it must not
// be reset while they can still be used.
std::unique_ptr<C_ScriptedSession> g_Session;

// One log line per entry: line ends and tabs inside a text are written escaped.
std::string oneLine(const std::string& text)
{
    std::string line;
    for (char c : text)
    {
        // Carriage returns are dropped, so a Windows line end is logged the same way as a plain
        // one.
        if (c == '\n')
            line += "\\n";
        else if (c == '\t')
            line += "\\t";
        else if (c != '\r')
            line += c;
    }
    return line;
}

// Seventeen significant digits let the logged text read back as the same double: 0.1 is written
// 0.10000000000000001. The longest result, about 24 characters, fits the buffer.
std::string exactText(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}
} // namespace

void C_ScriptedSession::startFromEnvironment()
{
    const char* script = std::getenv("ORVENTA_SESSION_SCRIPT");
    // Without a script nothing is installed, and a second call leaves the existing session alone.
    if (script == nullptr || *script == '\0' || g_Session)
        return;
    const char* log = std::getenv("ORVENTA_SESSION_LOG");
    // An empty log variable counts as unset: the script run.txt then logs to run.txt.log.
    const std::string logPath = (log != nullptr && *log != '\0') ? std::string(log) : std::string(script) + ".log";
    // The constructor throws when either file cannot be opened; g_Session then stays empty and the
    // dialogs are not redirected.
    g_Session.reset(new C_ScriptedSession(script, logPath));
    UserDialogs::install(g_Session.get());
    C_ScriptedSession* session = g_Session.get();
    // The path is only logged; no document is opened during a scripted session.
    Platform::setDocumentOpener([session](const std::string& path) {
        session->log("opened", path);
        return true;
    });
}

C_ScriptedSession* C_ScriptedSession::current()
{
    return g_Session.get();
}

C_ScriptedSession::C_ScriptedSession(const std::string& scriptPath, const std::string& logPath)
    : m_MainWindow(nullptr)
{
    std::ifstream script(scriptPath);
    if (!script)
        throw C_ZarkelException("Error while opening file : " + scriptPath);
    std::string line;
    while (std::getline(script, line))
    {
        // Stripped before the test for an empty line, so that blank lines of a file with Windows
        // line ends are skipped too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            m_Commands.push_back(line);
    }
    // Opened after the script was read: a missing script leaves an earlier log untouched,
    // otherwise that log is replaced.
    m_Log.open(logPath, std::ios::out | std::ios::trunc);
    if (!m_Log)
        throw C_ZarkelException("Error while opening file : " + logPath);
    log("started", scriptPath);
}

void C_ScriptedSession::start(C_ProjectMainWindow* mainWindow)
{
    m_MainWindow = mainWindow;
    // Returns before any command has run; the timeout fires once, when the loop starts. The main
    // window must therefore outlive the commands, not just this call.
    Fl::add_timeout(0.0, &C_ScriptedSession::onLoopStarted, this);
}

void C_ScriptedSession::onLoopStarted(void* session)
{
    static_cast<C_ScriptedSession*>(session)->runCommands();
}

void C_ScriptedSession::runCommands()
{
    Fl_Window* first = Fl::first_window();
    log("window", first != nullptr && first->label() != nullptr ? first->label() : "");
    for (const std::string& line : m_Commands)
    {
        // Only the first blank separates, so "answer-file my plan.txt" gives the argument "my
        // plan.txt". A line without a blank is all command.
        const std::string::size_type blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string argument = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        runCommand(command, argument);
        log("done", line);
        // With no window left, Fl::run is about to return, so the remaining lines are not run.
        if (Fl::first_window() == nullptr)
            return;
    }
}

// Every command that uses m_MainWindow must also be named in the null test below, which logs it
// instead of running it. An answer-file line without an argument queues one empty name, which
// differs from the empty list that cancel-file queues.
void C_ScriptedSession::runCommand(const std::string& command, const std::string& argument)
{
    if (command == "answer-file")
        m_FileAnswers.push_back({argument});
    else if (command == "cancel-file")
        m_FileAnswers.push_back({});
    else if (command == "answer-choice")
        m_ChoiceAnswers.push_back(std::atoi(argument.c_str()));
    else if (command == "quit")
    {
        // Hides the windows directly, without requestClose, so no question about unsaved changes
        // is asked. The first window is fetched anew each time because hiding changes the list.
        while (Fl_Window* window = Fl::first_window())
            window->hide();
    }
    else if (m_MainWindow == nullptr && (command == "press" || command == "recompute" || command == "results" ||
                                         command == "field-editor" || command == "far-mask"))
        log("no-main-window", command);
    else if (command == "press")
        pressButton(argument);
    else if (command == "recompute")
        m_MainWindow->screen().recompute();
    else if (command == "results")
        logResults();
    else if (command == "field-editor")
        logFieldEditor();
    else if (command == "far-mask")
        logFarMask();
    else
        log("unknown-command", command);
}

void C_ScriptedSession::pressButton(const std::string& name)
{
    C_PVProjectIhm& screen = m_MainWindow->screen();
    const struct
    {
        const char* name;
        Fl_Widget* button;
    } buttons[] = {{"save", screen.m_SaveButton},
                   {"load", screen.m_LoadButton},
                   {"report", screen.m_GeneratePDFButton},
                   {"settings", screen.m_SettingsButton},
                   {"manual", screen.m_UserManualButton},
                   {"about", screen.m_AboutButton},
                   {"data-server", screen.m_DataServerButton}};
    for (const auto& entry : buttons)
        if (name == entry.name)
        {
            // Calls the button's callback directly, with no mouse event and whether or not the
            // button is visible. It returns once the command has finished, including any dialogs
            // answered from the queues.
            entry.button->do_callback();
            return;
        }
    log("unknown-button", name);
}

// Logs what the project and the results page hold now, without recomputing. Each figure gives two
// lines: "value" with the exact number for comparison, and "shown" with the text the user sees.
void C_ScriptedSession::logResults()
{
    C_PVProjectIhm& screen = m_MainWindow->screen();
    const C_PVProject& project = *screen.getObject();
    log("project", project.getName());
    log("site", project.getPVSite().getName());
    log("station", project.getMeteoStation().getName());
    log("fields", std::to_string(project.getPVFields().getFieldsCount()));
    const C_ResultsIhm& results = *screen.m_ResultsIhm;
    const struct
    {
        const char* name;
        const C_ValueOutputWidget& output;
    } figures[] = {{"YearDCProduction", results.yearDCProductionOutput()},
                   {"YearACProduction", results.yearACProductionOutput()},
                   {"YearNeeds", results.yearNeedsOutput()},
                   {"YearDCSpecificProduction", results.yearDCSpecificProductionOutput()},
                   {"YearACSpecificProduction", results.yearACSpecificProductionOutput()},
                   {"SystemKCoefficient", results.systemKCoefficientOutput()},
                   {"PeakPower", results.peakPowerOutput()},
                   {"TotalModulesCount", results.totalModulesCountOutput()},
                   {"TotalInvestment", results.totalInvestmentOutput()},
                   {"NetPresentValue", results.netPresentValueOutput()},
                   {"PaybackTime", results.paybackTimeOutput()}};
    for (const auto& figure : figures)
    {
        log("value", figure.name, exactText(figure.output.getValue()));
        log("shown", figure.name, figure.output.getText());
    }
}

void C_ScriptedSession::logFieldEditor()
{
    C_PVField2Ihm& editor = m_MainWindow->screen().m_FieldsGroupEditor->fieldPage().getFieldEditor();
    // The editor may have no field bound; the name is then logged empty, while the two ageing
    // entries still come from the widgets.
    log("field", editor.hasObject() ? editor.getObject()->getName() : std::string());
    log("ageing-auto", std::to_string(editor.agingAutoButton().value()));
    log("ageing", editor.agingInput().input.value());
}

void C_ScriptedSession::logFarMask()
{
    const Fl_Hold_Browser& points = *m_MainWindow->screen().m_SiteSelector->m_ObjectIhm->m_MaskEditor->getPointList();
    // FLTK numbers browser lines from 1, so the last one is size() itself.
    for (int line = 1; line <= points.size(); ++line)
        log("mask-point", points.text(line));
}

std::vector<std::string> C_ScriptedSession::chooseFiles(const C_FileChooserRequest& request)
{
    log("file-request", request.m_Title);
    // With no answer queued the request gets an empty list, the same as cancel-file gives.
    if (m_FileAnswers.empty())
        return {};
    std::vector<std::string> answer = m_FileAnswers.front();
    m_FileAnswers.pop_front();
    return answer;
}

int C_ScriptedSession::choice(const std::string& message, const std::string&, const std::string&, const std::string&)
{
    log("choice", message);
    // An empty queue answers 0, as does a queued answer that is not a number, since atoi gives 0
    // for it.
    if (m_ChoiceAnswers.empty())
        return 0;
    const int answer = m_ChoiceAnswers.front();
    m_ChoiceAnswers.pop_front();
    return answer;
}

void C_ScriptedSession::alert(const std::string& message, const std::string&)
{
    // Returns at once, so an alert never holds up the script.
    log("alert", message);
}

void C_ScriptedSession::log(const std::string& kind, const std::string& text)
{
    // std::endl flushes each entry, so the log is complete up to the last one even if the program
    // ends abruptly.
    m_Log << kind << '\t' << oneLine(text) << std::endl;
}

void C_ScriptedSession::log(const std::string& kind, const std::string& name, const std::string& text)
{
    // Only the text is escaped; the name must be free of tabs and line ends, as the fixed figure
    // names are, or the columns would shift.
    m_Log << kind << '\t' << name << '\t' << oneLine(text) << std::endl;
}
