/*
 * Mounts a tmpfs of a given size over a temporary folder, after moving into a mount namespace of
 * its own, and can fill it up. A refusal by the system does not throw: the reason is kept and the
 * object stays unmounted.
 */
#include "support/SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace TestSupport
{
namespace
{
// The process's own mount namespace, made once: mounts made in it are not
// seen outside and end with the process.
bool privateMounts(std::string& why)
{
    // -1 means not tried yet, 0 done, and a positive value the errno of the failure, which later
    // calls report again without another try.
    static int error = -1;
    if (error < 0)
    {
        error = 0;
        // A new namespace may still pass mounts on to the one it was copied from; marking the
        // whole tree private stops that.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            error = errno;
    }
    if (error != 0)
        why = std::string("no mount namespace of its own: ") + std::strerror(error);
    return error == 0;
}
} // namespace

SmallDisk::SmallDisk(unsigned long bytes) : m_Mounted(false)
{
    if (!privateMounts(m_Why))
        return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", path().c_str(), "tmpfs", 0, options.c_str()) != 0)
    {
        m_Why = std::string("a tmpfs cannot be mounted: ") + std::strerror(errno);
        return;
    }
    m_Mounted = true;
}

SmallDisk::~SmallDisk()
{
    // Detaches at once even if a file on the disk is still open, and while m_Folder still exists.
    if (m_Mounted)
        ::umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::fill()
{
    const int descriptor = ::open(file(".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return;
    // When less than a block is left, a write may take only part of it. That counts as progress,
    // and the loop ends at the next write that takes nothing.
    const std::vector<char> block(512, 'x');
    for (;;)
    {
        const ssize_t written = ::write(descriptor, block.data(), block.size());
        if (written <= 0)
        {
            if (written < 0 && errno == EINTR)
                continue;
            break;
        }
    }
    ::close(descriptor);
}
} // namespace TestSupport
