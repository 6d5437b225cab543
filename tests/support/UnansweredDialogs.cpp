/*
 * Stands in for the program's dialogs while the object lives: each request goes to the teller as
 * one line of text and gets an immediate answer. The constructor swaps itself in at three places
 * and keeps what was there; the destructor swaps those back.
 */
#include "UnansweredDialogs.h"

#include <utility>

namespace TestSupport
{
// The teller is the first member, so it is ready before the guard is installed anywhere and could
// be called.
UnansweredDialogs::UnansweredDialogs(Teller teller)
    : m_Teller(std::move(teller)), m_Previous(UserDialogs::install(this)),
      m_PreviousValueTeller(I_ValueField::setTeller(C_OutsideTheSeam{this, "message: "})),
      m_PreviousGeoHandler(C_GeoErrorReporter::setHandler(C_OutsideTheSeam{this, "geodesy error: "}))
{
}

UnansweredDialogs::~UnansweredDialogs()
{
    UserDialogs::install(m_Previous);
    // The program's own teller (its message window, which this guard answers
    // too) may have been installed meanwhile: it stays.
    I_ValueField::Teller current = I_ValueField::setTeller(std::move(m_PreviousValueTeller));
    if (current.target<C_OutsideTheSeam>() == nullptr)
        I_ValueField::setTeller(std::move(current));
    C_GeoErrorReporter::Handler handler = C_GeoErrorReporter::setHandler(std::move(m_PreviousGeoHandler));
    // A null target means that another type of handler was in place, so the one just taken out
    // goes back in.
    if (handler.target<C_OutsideTheSeam>() == nullptr)
        C_GeoErrorReporter::setHandler(std::move(handler));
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
