#pragma once
// The preferences as a test found them, put back when it leaves its scope,
// however it leaves it: for a test that makes new preferences (on a Documents
// folder of its own, from a file it wrote), forgets them, or changes and
// saves them. Their file in the Documents folder of the test's start gets its
// content back (or is removed when there was none). There were no
// preferences yet: there are none again, and the next need reads them from
// their file. There were: they are read again from their file and hold the
// values they held, in memory, before the test.

#include <memory>
#include <string>

namespace TestSupport
{
// Whether the preferences exist (read without making them).
bool preferencesExist();
// Where the preferences keep their file: in the Documents folder.
std::string preferencesFilePath();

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
