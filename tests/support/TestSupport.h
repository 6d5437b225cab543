#pragma once
// Helpers shared by the test programs.

#include <cstddef>
#include <string>
#include <vector>

namespace TestSupport
{
// A fresh, empty folder under the system's temporary folder, removed when the
// object is destroyed.
class TemporaryDirectory
{
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return m_Path; }
    // path() + "/" + name
    std::string file(const std::string& name) const;

private:
    std::string m_Path;
};

// Sets an environment variable for the lifetime of the object, then restores it.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const std::string& name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string m_Name;
    std::string m_OldValue;
    bool m_HadValue;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
// Replaces in the binary file at path the 8 bytes of marker, a double the
// file holds once (as the program's save wrote it), by those of value: the
// file as an earlier version wrote it with that value. False when the
// marker is not held exactly once.
bool replaceDoubleInFile(const std::string& path, double marker, double value);

// Paths of the source tree's reference tables and of the built run-time data.
std::string referencePath(const std::string& name);
std::string dataPath(const std::string& relative);

// Number of entries (files and folders) directly in folder.
std::size_t countEntries(const std::string& folder);

// The damaged files kept for one reader under tests/fuzz-regressions/<reader>
// (inputs the fuzz harnesses found that end a careless reader or corrupt its
// memory), sorted by name.
std::vector<std::string> damagedFiles(const std::string& reader);

// Limits the size of the files this process writes (RLIMIT_FSIZE, with
// SIGXFSZ ignored) for the lifetime of the object: a write beyond it fails
// as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_OldSoftLimit;
    void (*m_OldHandler)(int);
};
} // namespace TestSupport
