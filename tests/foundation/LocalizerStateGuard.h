#pragma once
// Saves the localizer's static state and puts it back when destroyed, so that
// a test can initialise the localizer on its own folder or go through the
// languages; the kinds' lists of names read meanwhile follow the language
// put back.

#include "catalogue/CatalogueLists.h"
#include "foundation/I_StringsLocalizer.h"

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
        CatalogueLists::followLanguage();
    }
    LocalizerStateGuard(const LocalizerStateGuard&) = delete;
    LocalizerStateGuard& operator=(const LocalizerStateGuard&) = delete;

private:
    std::vector<std::string> m_List;
    std::string m_Directory;
    unsigned int m_Index;
    bool m_Initialized;
};
