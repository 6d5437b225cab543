// Loading the library sets rounding to nearest, whatever the loading code had
// set; threads started afterwards inherit it.

#include "foundation/C_SerializationProgressCallback.h"

#include "support/TestSupport.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <cfenv>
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
};
} // namespace

TEST(LibraryStartup, LoadingTheLibrarySetsRoundingToNearest)
{
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);

    // A second copy of the library, loaded in a child process after rounding
    // was set upward: its start-up must put rounding back to nearest.
    const std::string library = foundationLibraryFile();
    ASSERT_FALSE(library.empty());
    TestSupport::TemporaryDirectory folder;
    const std::string copy = folder.file("libZarkelSoftwareCopy.so");
    boost::filesystem::copy_file(library, copy);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        std::fesetround(FE_UPWARD);
        if (std::fegetround() != FE_UPWARD || ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr)
            ::_exit(LOAD_FAILED);
        if (std::fegetround() != FE_TONEAREST)
            ::_exit(STILL_ROUNDING_UPWARD);
        int threadRounding = -1;
        std::thread([&] { threadRounding = std::fegetround(); }).join();
        ::_exit(threadRounding == FE_TONEAREST ? LOADED_ROUNDING_TO_NEAREST : THREAD_NOT_ROUNDING_TO_NEAREST);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), LOADED_ROUNDING_TO_NEAREST);
}
