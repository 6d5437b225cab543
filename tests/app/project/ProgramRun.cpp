/*
 * Starts a program as a child process with a private home and gathers how it ended, what it
 * printed and what it logged. A run writes the script into the home, names it and the log to the
 * child through environment variables, polls until the child ends or the time is up, then reads
 * the files back into a C_Outcome, whose queries filter the log by kind and name. The files have
 * fixed names in the home, so a later run there replaces them and two runs at once need separate
 * homes. Preferences are written by the calling process itself, not by the child.
 */
#include "app/project/ProgramRun.h"

#include "catalogue/C_OrventaPreferences.h"
#include "support/PreferencesAfterwards.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace ProgramRun
{
namespace
{
// A program that has not ended after this long is taken as hanging (waiting
// for a click nobody gives) and killed, so that the suite never blocks.
constexpr int HANG_GUARD_SECONDS = 300;

// Splits each line at its first tab only: "value", tab, "power", tab, "4.13" gives the kind
// "value" and a text that still holds a tab, which C_Outcome::value and shown rely on. A log that
// cannot be opened gives an empty list.
std::vector<std::pair<std::string, std::string>> readLog(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        const std::string::size_type tab = line.find('\t');
        lines.emplace_back(line.substr(0, tab), tab == std::string::npos ? std::string() : line.substr(tab + 1));
    }
    return lines;
}

// The environment of the program: the test's own, with the private home.
std::vector<std::string> environmentFor(const C_Home& home, const std::string& script, const std::string& log)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        // The inherited entries are dropped before the new ones are added, so that no name stands
        // twice. XDG_CONFIG_HOME is not set again, so the test's own value never reaches the
        // child.
        if (name != "HOME" && name != "XDG_DOCUMENTS_DIR" && name != "XDG_CONFIG_HOME" &&
            name != "ORVENTA_SESSION_SCRIPT" && name != "ORVENTA_SESSION_LOG")
            variables.push_back(variable);
    }
    variables.push_back("HOME=" + home.path());
    variables.push_back("XDG_DOCUMENTS_DIR=" + home.documents());
    variables.push_back("ORVENTA_SESSION_SCRIPT=" + script);
    variables.push_back("ORVENTA_SESSION_LOG=" + log);
    return variables;
}
} // namespace

std::vector<std::string> C_Outcome::logged(const std::string& kind) const
{
    std::vector<std::string> texts;
    for (const auto& line : m_Log)
        if (line.first == kind)
            texts.push_back(line.second);
    return texts;
}

// The last matching line wins, and NaN means that none matched. The tab is part of the comparison,
// so "power" does not match "power ratio"; for "power" 6 characters are compared and the number
// starts at offset 6. A text that is no number gives 0, not NaN.
double C_Outcome::value(const std::string& name) const
{
    double found = std::numeric_limits<double>::quiet_NaN();
    for (const std::string& text : logged("value"))
        if (text.compare(0, name.size() + 1, name + "\t") == 0)
            found = std::strtod(text.c_str() + name.size() + 1, nullptr);
    return found;
}

// An empty result means either that the name was not logged or that its text was empty;
// logged("shown") tells the two apart.
std::string C_Outcome::shown(const std::string& name) const
{
    std::string found;
    for (const std::string& text : logged("shown"))
        if (text.compare(0, name.size() + 1, name + "\t") == 0)
            found = text.substr(name.size() + 1);
    return found;
}

C_Home::C_Home()
{
    boost::filesystem::create_directories(documents());
}

void writePreferences(const C_Home& home, const std::string& language, bool splash)
{
    const TestSupport::PreferencesAfterwards afterwards;
    // Set before the instance is reset and fetched again. The two guards end in reverse order,
    // this one first.
    TestSupport::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", home.documents());
    C_OrventaPreferences::resetInstanceForTests();
    C_OrventaPreferences::getInstance();
    C_OrventaPreferences::setLanguage(language);
    C_OrventaPreferences::setShowSplashScreenOnStartup(splash);
    C_OrventaPreferences::savePreferences();
    C_OrventaPreferences::resetInstanceForTests();
}

C_Outcome run(const C_Home& home, const std::vector<std::string>& arguments, const std::vector<std::string>& script)
{
    return runProgram(std::string(ORVENTA_BIN_DIR) + "/Orventa", home, arguments, script);
}

void copyInstallation(const std::string& installation)
{
    namespace fs = boost::filesystem;
    const fs::path target(installation);
    fs::create_directories(target / "bin");
    fs::copy_file(fs::path(ORVENTA_BIN_DIR) / "Orventa", target / "bin" / "Orventa",
                  fs::copy_options::overwrite_existing);
    const fs::path data = fs::path(ORVENTA_BIN_DIR).parent_path() / "Data";
    // A directory is visited before its contents, so it exists in the copy when its files arrive.
    // Files already in the target but absent from the source stay there.
    for (fs::recursive_directory_iterator it(data), end; it != end; ++it)
    {
        const fs::path copy = target / "Data" / fs::relative(it->path(), data);
        if (fs::is_directory(it->path()))
            fs::create_directories(copy);
        else
            fs::copy_file(it->path(), copy, fs::copy_options::overwrite_existing);
    }
}

C_Outcome runProgram(const std::string& program, const C_Home& home, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& script)
{
    const std::string scriptPath = home.path() + "/session.txt";
    const std::string logPath = home.path() + "/session.log";
    const std::string outputPath = home.path() + "/stdout.txt";
    const std::string errorsPath = home.path() + "/stderr.txt";
    {
        // The block closes the stream, so the whole script is on the disk before the child starts.
        std::ofstream out(scriptPath, std::ios::trunc);
        for (const std::string& line : script)
            out << line << '\n';
    }
    // Without this, a child that ends before it logs would be credited with the previous run's
    // log.
    boost::filesystem::remove(logPath);

    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of argumentTexts, which must not change before the spawn.
    for (std::string& text : argumentTexts)
        argv.push_back(&text[0]);
    argv.push_back(nullptr);
    std::vector<std::string> environmentTexts = environmentFor(home, scriptPath, logPath);
    std::vector<char*> envp;
    for (std::string& text : environmentTexts)
        envp.push_back(&text[0]);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // With files instead of pipes, the child cannot block on a full pipe while the loop below
    // waits without reading.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program);

    C_Outcome outcome;
    int status = 0;
    // 300 * 20 = 6000 rounds of 50 ms make the 300 seconds; the time spent in the calls themselves
    // comes on top.
    for (int waited = 0; waited < HANG_GUARD_SECONDS * 20; ++waited)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            outcome.m_Ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!outcome.m_Ended)
    {
        kill(pid, SIGKILL);
        // Reaps the killed child, so no zombie remains. The exit code and signal are left unset
        // here, so a hang shows as not ended rather than as a SIGKILL.
        waitpid(pid, &status, 0);
    }
    else if (WIFEXITED(status))
        outcome.m_ExitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        outcome.m_Signal = WTERMSIG(status);
    outcome.m_Output = TestSupport::readFile(outputPath);
    outcome.m_Errors = TestSupport::readFile(errorsPath);
    outcome.m_Log = readLog(logPath);
    return outcome;
}
} // namespace ProgramRun
