/*
 * Wraps Linux calls so that failure comes back as an empty string, false, an error number or an
 * outcome rather than as an exception of its own. Both path-based flushes open their target
 * through flushOpened and end in flushFileToDisk, so the observer is told of files and folders
 * alike. openDocument prefers an installed opener and otherwise spawns xdg-open, polls it for a
 * limited time and leaves a slow one to a detached thread. The observer and the opener are
 * process-wide and stay until they are set again.
 */
#include "platform/Platform.h"

#include <cerrno>
#include <cfenv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Platform
{
std::string executablePath()
{
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return std::string();
    // readlink writes no terminating zero, so its count sets the length of the string.
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::string currentDirectory()
{
    std::vector<char> buffer(PATH_MAX + 1);
    if (::getcwd(buffer.data(), buffer.size()) == nullptr)
        return std::string();
    return std::string(buffer.data());
}

bool changeDirectory(const std::string& path) { return ::chdir(path.c_str()) == 0; }

bool makeDirectory(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) == 0)
        return true;
    struct stat st;
    // errno is tested first because stat may overwrite it. A regular file already at path also
    // gives EEXIST, and S_ISDIR turns that into false.
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace
{
DiskFlushObserver& diskFlushObserver()
{
    static DiskFlushObserver observer;
    return observer;
}

// Opens path read-only (a folder too), flushes it and closes it.
int flushOpened(const std::string& path, int flags)
{
    // With O_DIRECTORY in flags, open itself refuses a path that is not a folder. O_CLOEXEC keeps
    // the descriptor out of a program spawned meanwhile.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (descriptor < 0)
        return errno != 0 ? errno : EIO;
    const int result = flushFileToDisk(descriptor);
    ::close(descriptor);
    return result;
}
} // namespace

int flushFileToDisk(int descriptor)
{
    if (diskFlushObserver())
        diskFlushObserver()(descriptor);
    // Repeats only after an interrupting signal; any other error ends the loop with a return.
    while (::fsync(descriptor) != 0)
    {
        if (errno == EINTR)
            continue;
        // A file system that cannot flush a folder (some network and virtual
        // ones) has nothing more to make durable.
        if (errno == EINVAL || errno == EROFS)
            return 0;
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

int flushFolderToDisk(const std::string& folder)
{
    return flushOpened(folder.empty() ? std::string(".") : folder, O_DIRECTORY);
}

int flushPathToDisk(const std::string& path) { return flushOpened(path, 0); }

void setDiskFlushObserver(DiskFlushObserver observer) { diskFlushObserver() = std::move(observer); }

namespace
{
// Expands "$HOME" at the start of a user-dirs.dirs value.
std::string expandHome(const std::string& value, const std::string& home)
{
    const std::string token = "$HOME";
    // compare clamps to the length of value, so a shorter value is simply unequal. With home
    // "/home/u", "$HOME/Docs" becomes "/home/u/Docs".
    if (value.compare(0, token.size(), token) == 0)
        return home + value.substr(token.size());
    return value;
}

// Returns the first usable entry; one that names the home folder is passed over and the search
// goes on. A file that cannot be opened yields no lines, hence an empty result, and the caller
// then falls back to its own default.
std::string documentsFromUserDirs(const std::string& home)
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const std::string config = (configHome && *configHome) ? std::string(configHome) : home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line))
    {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        // The size test keeps a lone quote from counting as both ends, which would make size() - 2
        // wrap around.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        value = expandHome(value, home);
        // A value equal to the home folder means "disabled" for the XDG tools.
        if (!value.empty() && value != home && value != home + "/")
            return value;
    }
    return std::string();
}

bool createPath(const std::string& path)
{
    // Starting at 1 skips the leading slash of an absolute path: "/a/b/c" makes "/a", then "/a/b",
    // and the last call makes the whole. Results in the loop are ignored, since the last call
    // fails if a parent is absent.
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1))
        makeDirectory(path.substr(0, pos));
    return makeDirectory(path);
}
} // namespace

std::string documentsDirectory(bool create)
{
    std::string result;
    const char* xdg = std::getenv("XDG_DOCUMENTS_DIR");
    const char* homeEnv = std::getenv("HOME");
    const std::string home = homeEnv ? std::string(homeEnv) : std::string();
    // The environment's value is taken as it stands; only the file's entry goes through
    // expandHome.
    if (xdg && *xdg)
        result = xdg;
    else if (!home.empty())
    {
        result = documentsFromUserDirs(home);
        if (result.empty())
            result = home + "/Documents";
    }
    if (result.empty())
        return result;
    if (create && !createPath(result))
        return std::string();
    return result;
}

void sleepMilliseconds(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void setFloatingPointDefaults()
{
    // Round to nearest. There is no precision field to set on x86-64: doubles
    // are computed by SSE2 at their own precision.
    std::fesetround(FE_TONEAREST);
}

namespace
{
DocumentOpener& opener()
{
    static DocumentOpener instance;
    return instance;
}

// How long the desktop's opener is given to hand a document over.
const unsigned int OPENER_WAIT_MS = 3000;
const unsigned int OPENER_POLL_MS = 10;

C_OpenOutcome endedWith(int status)
{
    if (WIFEXITED(status))
    {
        if (WEXITSTATUS(status) == 0)
            return C_OpenOutcome(true);
        return C_OpenOutcome(C_OpenOutcome::FAILED, 0, WEXITSTATUS(status));
    }
    return C_OpenOutcome(C_OpenOutcome::STOPPED_BY_SIGNAL, 0, WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
} // namespace

C_OpenOutcome runDesktopOpener(const std::string& pathOrUrl, unsigned int waitMilliseconds)
{
    std::string program = "xdg-open";
    // The argument vector wants writable pointers, hence the local copy of the name. The text of
    // pathOrUrl is one single argument, so spaces or quotes in it are not split or interpreted
    // here.
    std::vector<char*> argv = {&program[0], const_cast<char*>(pathOrUrl.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error number directly instead of setting errno.
    const int spawnError = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (spawnError != 0)
        return C_OpenOutcome(C_OpenOutcome::NOT_STARTED, spawnError, 0);
    // Counts the sleeps, not the real time. The child is checked before the limit is, so 0 still
    // gives one check, and 25 gives checks at 0, 10, 20 and 30.
    for (unsigned int waited = 0;; waited += OPENER_POLL_MS)
    {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return endedWith(status);
        if (ended < 0 && errno != EINTR)
            return C_OpenOutcome(true); // no child to wait for: nothing more can be known
        if (waited >= waitMilliseconds)
            break;
        sleepMilliseconds(OPENER_POLL_MS);
    }
    // Still running: this opener runs the viewer itself. Reap it in the
    // background so that no zombie is left.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return C_OpenOutcome(true);
}

C_OpenOutcome openDocument(const std::string& pathOrUrl)
{
    if (opener())
        return opener()(pathOrUrl);
    return runDesktopOpener(pathOrUrl, OPENER_WAIT_MS);
}

void setDocumentOpener(DocumentOpener newOpener) { opener() = std::move(newOpener); }
} // namespace Platform
