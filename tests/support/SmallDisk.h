#pragma once
// A small disk of the test's own: a tmpfs file system of a few kilobytes,
// mounted in a private mount namespace of the test's process, so that the
// mount is seen by no other process and goes with the process whatever
// happens to the test. It needs the right to mount (root); where it is
// missing, mounted() is false and why() says so (the test is skipped).
//
// fill() takes every free byte, after which a write fails as on a full disk
// (ENOSPC).

#include "support/TestSupport.h"

#include <string>

namespace TestSupport
{
class SmallDisk
{
public:
    explicit SmallDisk(unsigned long bytes = 64 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_Mounted; }
    const std::string& why() const { return m_Why; }
    // The mounted folder.
    const std::string& path() const { return m_Folder.path(); }
    std::string file(const std::string& name) const { return m_Folder.file(name); }

    // Writes a filler file until the disk is full.
    void fill();

private:
    TemporaryDirectory m_Folder;
    bool m_Mounted;
    std::string m_Why;
};
} // namespace TestSupport
