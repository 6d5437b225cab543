#include "FuzzSupport.h"

#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_Earth.h"

#include <boost/filesystem.hpp>

#include "catalogue/BundleStreams.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <ostream>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace FuzzSupport
{
namespace
{
// Starts a process that removes the folder once this one has ended, however
// it ends. A crash, a sanitizer report, a harness's failed check and libFuzzer's
// own crash handling leave through a signal or _Exit, where no destructor and
// no atexit handler runs. The watcher reads a pipe whose only writer is this
// process (close-on-exec, so no other child holds it): the end of the pipe is
// the end of this process. It sits in a process group of its own and ignores
// the terminal's signals, so a Ctrl-C that stops the harness leaves it to finish.
void watchFolder(const std::string& path)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        fail("cannot make the pipe of the folder watcher");
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    const char* const argv[] = {"/bin/sh", "-c", "trap '' HUP INT QUIT TERM; cat >/dev/null; rm -rf -- \"$1\"",
                                "orventa-fuzz-watcher", path.c_str(), nullptr};
    pid_t watcher = 0;
    const int error = ::posix_spawn(&watcher, "/bin/sh", &actions, &attributes, const_cast<char* const*>(argv), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (error != 0)
        fail("cannot start the folder watcher");
    // ends[1] stays open until the process ends.
}

// The private folder under the temporary directory (TMPDIR, else /tmp).
std::string makeFolder()
{
    const boost::filesystem::path path =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("orventa-fuzz-%%%%-%%%%");
    boost::filesystem::create_directories(path / "Documents");
    watchFolder(path.string());
    return path.string();
}

// Removes the private folder when the process ends normally (the watcher
// removes it after any other end).
struct Folder
{
    std::string m_Path = makeFolder();
    ~Folder()
    {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(m_Path, ignored);
    }
};
} // namespace

const std::string& folder()
{
    static const Folder instance;
    return instance.m_Path;
}

void start()
{
    static const bool started = [] {
        ::setenv("HOME", folder().c_str(), 1);
        ::setenv("XDG_DOCUMENTS_DIR", (folder() + "/Documents").c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        if (::chdir(ORVENTA_BIN_DIR) != 0)
            fail("cannot enter " ORVENTA_BIN_DIR);
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
        // The program's start-up builds the default Earth model before
        // anything holds a geographic point.
        static const Geo::C_Earth earth;
        return true;
    }();
    (void)started;
}

std::string writeInput(const std::uint8_t* data, std::size_t size, const std::string& name)
{
    const std::string path = folder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (out.fail())
        fail("cannot write " + path);
    return path;
}

std::string writeBundle(const std::uint8_t* data, std::size_t size, const std::string& path)
{
    BundleStreams::write(path, [data, size](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    });
    return path;
}

void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz harness check failed: %s\n", what.c_str());
    std::abort();
}
} // namespace FuzzSupport
