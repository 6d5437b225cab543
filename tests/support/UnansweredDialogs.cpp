#include "UnansweredDialogs.h"

#include <utility>

namespace TestSupport
{
UnansweredDialogs::UnansweredDialogs(Teller teller)
    : m_Teller(std::move(teller)), m_Previous(UserDialogs::install(this))
{
}

UnansweredDialogs::~UnansweredDialogs()
{
    UserDialogs::install(m_Previous);
}

std::vector<std::string> UnansweredDialogs::chooseFiles(const C_FileChooserRequest& request)
{
    m_Teller("file request: " + request.m_Title);
    return {};
}

int UnansweredDialogs::choice(const std::string& message, const std::string&, const std::string&,
                              const std::string&)
{
    m_Teller("question: " + message);
    return 0;
}

void UnansweredDialogs::alert(const std::string& message, const std::string&)
{
    m_Teller("message: " + message);
}
} // namespace TestSupport
