#pragma once
// Dialogs that nobody answers, for the processes that must never wait on a
// window (the test programs and the benchmarks): every file request,
// question and message is handed to a teller, which fails the test or the
// run loudly, and is answered at once as a cancel (no file, button 0).
// Installed for the lifetime of the object; the dialogs installed before are
// installed again after it.

#include "screens/generic/C_UserDialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace TestSupport
{
class UnansweredDialogs : public I_UserDialogs
{
public:
    // Told what would have waited: "file request", "question" or "message",
    // then ": " and its title or text.
    using Teller = std::function<void(const std::string& waited)>;

    explicit UnansweredDialogs(Teller teller);
    ~UnansweredDialogs() override;
    UnansweredDialogs(const UnansweredDialogs&) = delete;
    UnansweredDialogs& operator=(const UnansweredDialogs&) = delete;

    std::vector<std::string> chooseFiles(const C_FileChooserRequest& request) override;
    int choice(const std::string& message,
               const std::string& button0,
               const std::string& button1,
               const std::string& button2) override;
    void alert(const std::string& message, const std::string& button) override;

private:
    Teller m_Teller;
    I_UserDialogs* m_Previous;
};
} // namespace TestSupport
