#pragma once
// Puts the program back in English when a test that goes through the
// languages leaves its scope, however it leaves it.

#include "foundation/I_StringsLocalizer.h"

#include <string>

namespace TestSupport
{
struct EnglishAfterwards
{
    EnglishAfterwards() = default;
    EnglishAfterwards(const EnglishAfterwards&) = delete;
    EnglishAfterwards& operator=(const EnglishAfterwards&) = delete;
    ~EnglishAfterwards() { I_StringsLocalizer::setLanguage(std::string("English")); }
};
} // namespace TestSupport
