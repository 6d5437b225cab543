#include "AloneInNewProcess.h"

#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace TestSupport
{
namespace
{
const char* const ALONE = "ORVENTA_TEST_ALONE";
// The longest a test run alone may take (GUI tests under a window manager included).
const std::chrono::seconds LONGEST(300);
} // namespace

bool runningAloneInNewProcess() { return std::getenv(ALONE) != nullptr; }

void runAloneInNewProcess()
{
    ASSERT_FALSE(runningAloneInNewProcess()) << "a test run alone would start itself again";
    const ::testing::TestInfo* const test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string program = Platform::executablePath();
    ASSERT_FALSE(program.empty());
    std::vector<std::string> arguments = {program,
                                          std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name(),
                                          "--gtest_color=no"};
    // The same environment, without the options of this run (its shuffle,
    // its report file), which are no part of the test.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::strncmp(*variable, "GTEST_", 6) != 0)
            environment.emplace_back(*variable);
    environment.push_back(std::string(ALONE) + "=1");

    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0) << std::strerror(errno);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    for (std::string& variable : environment)
        envp.push_back(&variable[0]);
    envp.push_back(nullptr);
    pid_t child = 0;
    const int started = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (started != 0)
    {
        ::close(pipeEnds[0]);
        FAIL() << "cannot start " << program << ": " << std::strerror(started);
    }

    // Its output, until it closes its end or runs out of time.
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + LONGEST;
    bool timedOut = false;
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            timedOut = true;
            break;
        }
        pollfd readable = {pipeEnds[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR)
            break;
        // Nothing to read yet (the time ran out, or a signal came): a read
        // here would wait for as long as the process writes nothing.
        if (ready <= 0)
            continue;
        char buffer[4096];
        const ssize_t read = ::read(pipeEnds[0], buffer, sizeof(buffer));
        if (read == 0 || (read < 0 && errno != EINTR && errno != EAGAIN))
            break;
        if (read > 0)
            output.append(buffer, static_cast<std::size_t>(read));
    }
    ::close(pipeEnds[0]);
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    EXPECT_FALSE(timedOut) << "the test alone did not end within " << LONGEST.count() << " s:\n" << output;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test alone failed:\n" << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << "the test alone did not run:\n" << output;
}
} // namespace TestSupport
