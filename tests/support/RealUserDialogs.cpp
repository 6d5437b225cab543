#include "RealUserDialogs.h"

#include <gtest/gtest.h>

namespace TestSupport
{
namespace
{
C_FltkUserDialogs::Chooser refused()
{
    return [](const C_ChooserCall& call) {
        ADD_FAILURE() << "A file chooser would wait for a click: " << call.m_Title;
        return std::vector<std::string>();
    };
}
} // namespace

RealUserDialogs::RealUserDialogs(Chooser chooser)
    : m_Real(chooser == Chooser::SHOWN ? C_FltkUserDialogs() : C_FltkUserDialogs(refused())),
      m_Previous(UserDialogs::install(&m_Real))
{
}
} // namespace TestSupport
