#pragma once
// Helpers shared by the test programs.

#include <string>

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

// Paths of the source tree's reference tables and of the built run-time data.
std::string referencePath(const std::string& name);
std::string dataPath(const std::string& relative);
} // namespace TestSupport
