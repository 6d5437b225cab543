// Loading the library sets rounding to nearest, whatever the loading code had
// set; threads started afterwards inherit it.

#include "foundation/C_SerializationProgressCallback.h"

#include "support/TestSupport.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <string>
#include <dlfcn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// The file of the loaded foundation library.
std::string foundationLibraryFile()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&C_SerializationProgressCallback::call), &info) == 0 || !info.dli_fname)
        return std::string();
    return info.dli_fname;
}

enum ChildResult
{
    LOADED_ROUNDING_TO_NEAREST = 0,
    LOAD_FAILED = 2,
    STILL_ROUNDING_UPWARD = 3,
    THREAD_NOT_ROUNDING_TO_NEAREST = 4,
    NOT_STARTED = 5,
};

// The variable that turns a run of this test program into the child below.
const char* const COPY_VARIABLE = "ORVENTA_TEST_LIBRARY_COPY";

// The child: rounding set upward, then the copy of the library loaded; its
// start-up must put rounding back to nearest, for this thread and the next.
[[noreturn]] void loadCopyWithRoundingUpward(const char* copy)
{
    std::fesetround(FE_UPWARD);
    if (std::fegetround() != FE_UPWARD || ::dlopen(copy, RTLD_NOW | RTLD_LOCAL) == nullptr)
        ::_exit(LOAD_FAILED);
    if (std::fegetround() != FE_TONEAREST)
        ::_exit(STILL_ROUNDING_UPWARD);
    int threadRounding = -1;
    std::thread([&] { threadRounding = std::fegetround(); }).join();
    ::_exit(threadRounding == FE_TONEAREST ? LOADED_ROUNDING_TO_NEAREST : THREAD_NOT_ROUNDING_TO_NEAREST);
}

// Runs before the tests when this program was started as the child.
[[maybe_unused]] const bool CHILD_RUN = [] {
    if (const char* copy = std::getenv(COPY_VARIABLE))
        loadCopyWithRoundingUpward(copy);
    return false;
}();
} // namespace

TEST(LibraryStartup, LoadingTheLibrarySetsRoundingToNearest)
{
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);

    // A second copy of the library, loaded in a fresh run of this program
    // after rounding was set upward. Its globals share their names with the
    // linked library's: the address sanitizer, when built in, is told that
    // this double definition is meant.
    const std::string library = foundationLibraryFile();
    ASSERT_FALSE(library.empty());
    TestSupport::TemporaryDirectory folder;
    const std::string copy = folder.file("libZarkelSoftwareCopy.so");
    boost::filesystem::copy_file(library, copy);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        const char* options = std::getenv("ASAN_OPTIONS");
        const std::string asanOptions = std::string(options ? options : "") + ":detect_odr_violation=0";
        ::setenv("ASAN_OPTIONS", asanOptions.c_str(), 1);
        ::setenv(COPY_VARIABLE, copy.c_str(), 1);
        ::execl("/proc/self/exe", "LibraryStartupChild", static_cast<char*>(nullptr));
        ::_exit(NOT_STARTED);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), LOADED_ROUNDING_TO_NEAREST);
}
