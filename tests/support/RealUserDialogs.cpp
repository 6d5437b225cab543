#include "RealUserDialogs.h"

#include <gtest/gtest.h>

namespace TestSupport
{
namespace
{
C_FltkUserDialogs::NativeChooser refused()
{
    return [](const C_NativeChooserCall& call) {
        ADD_FAILURE() << "A file chooser would wait for a click: " << call.m_Title;
        return std::vector<std::string>();
    };
}
} // namespace

RealUserDialogs::RealUserDialogs(Chooser chooser)
    : m_Real(chooser == Chooser::NATIVE ? C_FltkUserDialogs() : C_FltkUserDialogs(refused())),
      m_Previous(UserDialogs::install(&m_Real))
{
}
} // namespace TestSupport
