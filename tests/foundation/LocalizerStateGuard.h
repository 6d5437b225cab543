#pragma once
// Saves the localizer's static state and puts it back when destroyed, so that
// a test can initialise the localizer on its own folder or go through the
// languages; the kinds' lists of names are put back as they were found,
// whatever language or folder they were read in meanwhile.

#include "foundation/I_StringsLocalizer.h"
#include "support/KindsLists.h"

#include <string>
#include <vector>

class LocalizerStateGuard
{
public:
    LocalizerStateGuard()
        : m_List(I_StringsLocalizer::ms_LanguageList), m_Directory(I_StringsLocalizer::ms_PathToLanguageListFile),
          m_Index(I_StringsLocalizer::ms_CurrentLanguageIndex), m_Initialized(I_StringsLocalizer::ms_ClassIsInitialized)
    {
    }
    ~LocalizerStateGuard()
    {
        I_StringsLocalizer::ms_LanguageList = m_List;
        I_StringsLocalizer::ms_PathToLanguageListFile = m_Directory;
        I_StringsLocalizer::ms_CurrentLanguageIndex = m_Index;
        I_StringsLocalizer::ms_ClassIsInitialized = m_Initialized;
    }
    LocalizerStateGuard(const LocalizerStateGuard&) = delete;
    LocalizerStateGuard& operator=(const LocalizerStateGuard&) = delete;

private:
    // Put back after the localizer's state.
    const TestSupport::C_ListsAsFound m_Lists;
    std::vector<std::string> m_List;
    std::string m_Directory;
    unsigned int m_Index;
    bool m_Initialized;
};
