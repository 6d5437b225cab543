#pragma once
// Puts the program back in English when a test that goes through the
// languages leaves its scope, however it leaves it: its screens, and the
// kinds' lists of names that a screen read in another language.

#include "catalogue/CatalogueLists.h"
#include "foundation/I_StringsLocalizer.h"

#include <string>

namespace TestSupport
{
// The program in English, the kinds' lists of names read in English again.
inline void backToEnglish()
{
    I_StringsLocalizer::setLanguage(std::string("English"));
    CatalogueLists::followLanguage();
}

struct EnglishAfterwards
{
    EnglishAfterwards() = default;
    EnglishAfterwards(const EnglishAfterwards&) = delete;
    EnglishAfterwards& operator=(const EnglishAfterwards&) = delete;
    ~EnglishAfterwards() { backToEnglish(); }
};

// The given language for the lifetime of the object, then English again.
class InLanguage : private EnglishAfterwards
{
public:
    explicit InLanguage(const std::string& language) { I_StringsLocalizer::setLanguage(language); }
};
} // namespace TestSupport
