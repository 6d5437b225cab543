#pragma once
// The preferences as a test found them, put back when it leaves its scope,
// however it leaves it: for a test that makes new preferences (on a Documents
// folder of its own, from a file it wrote), forgets them, or changes and
// saves them. Their file in the Documents folder of the test's start gets its
// content back (or is removed when the test began without it). A test that
// began before any preferences were made leaves none, and the next need reads
// them from their file; one that began with preferences gets them read again
// from their file, holding in memory the values they held at its start.

#include <functional>
#include <memory>
#include <string>

namespace TestSupport
{
// Whether the preferences exist (read without making them).
bool preferencesExist();
// Where the preferences keep their file: in the Documents folder.
std::string preferencesFilePath();

// What reading gives of the preferences that a first need makes when their
// file holds fileContent (no file when null). The preferences of now are set
// aside meanwhile and put back as they were: the same ones in memory (or
// none), their file and its backup with the same bytes (or none).
std::string readMadeOnAFirstNeed(const std::string* fileContent, const std::function<std::string()>& reading);

class PreferencesAfterwards
{
public:
    PreferencesAfterwards();
    ~PreferencesAfterwards();
    PreferencesAfterwards(const PreferencesAfterwards&) = delete;
    PreferencesAfterwards& operator=(const PreferencesAfterwards&) = delete;

private:
    struct C_Values;
    std::unique_ptr<C_Values> m_Values; // null: there were no preferences
    std::string m_File;
    std::unique_ptr<std::string> m_FileContent; // null: there was no file
};
} // namespace TestSupport
