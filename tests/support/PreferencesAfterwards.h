#pragma once
// The preferences as a test found them, put back when it leaves its scope,
// however it leaves it: for a test that makes new preferences (on a Documents
// folder of its own, from a file it wrote) and forgets them. There were none
// yet: there are none again, and the next need reads them from their file.
// There were: they are read again from their file and hold the values they
// held, in memory, before the test.

#include <memory>
#include <string>

namespace TestSupport
{
// Whether the preferences exist (read without making them).
bool preferencesExist();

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
};
} // namespace TestSupport
