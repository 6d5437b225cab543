#pragma once
// What a test may change in its process and must put back before it ends:
// the current folder, the environment, the locale, the floating-point
// rounding, the file size limit, the language and its lists of names, the
// preferences, the files of the home and Documents folders, the hooks the
// tests replace (dialogs, tellers, chart painter, default Earth), the
// transfer and bundle limits, and FLTK's windows shown, grab, modal window,
// current group and fonts' size. A test that leaves one of them changed
// makes every test after it run in another process than its own.
//
// Every test program watches them (ProcessStateWatch.cpp): each test, and
// each test suite with its set-up and tear-down, fails when it leaves one
// changed, naming what it left and how.

#include <string>
#include <vector>

namespace TestSupport
{
class C_ProcessState
{
public:
    // The state as it is now. Reading it changes nothing.
    static C_ProcessState read();

    // What later, a reading taken after this one, left changed: for each
    // such part, its name and both readings. Empty when nothing changed. A
    // list of names, the climate and country names that were not read yet
    // may have been read meanwhile (a list in the current language), and
    // preferences not made yet may have been made as their first need makes
    // them from the file there was (set aside meanwhile to tell it, and put
    // back): made otherwise, changed, saved or their file changed, they are
    // told.
    std::vector<std::string> changesIn(const C_ProcessState& later) const;

    // The name of every part, in the order they are read.
    static std::vector<std::string> partNames();

private:
    std::vector<std::string> m_Readings;
};
} // namespace TestSupport
