#pragma once
// Dialogs that nobody answers, for the processes that must never wait on a
// window (the test programs and the benchmarks): every file request,
// question and message is handed to a teller, which fails the test or the
// run loudly, and is answered at once as a cancel (no file, button 0). So
// are the two dialogs that stand outside the program's seam: a value
// field's refusal told before the program's message window is in place
// (I_ValueField::tell's own alert) and a geodesy error's report (which
// ends the process once told, as it does after its dialog).
// Installed for the lifetime of the object; the dialogs installed before are
// installed again after it, where nothing else was installed meanwhile.

#include "foundation/widgets/I_ValueField.h"
#include "geodesy/C_GeoErrorReporter.h"
#include "screens/generic/C_UserDialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace TestSupport
{
class UnansweredDialogs : public I_UserDialogs
{
public:
    // Told what would have waited: "file request", "question", "message"
    // or "geodesy error", then ": " and its title or text.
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
    // The teller of the two dialogs outside the seam, recognised by its type
    // when the guard ends.
    struct C_OutsideTheSeam
    {
        UnansweredDialogs* m_Guard;
        const char* m_What;
        void operator()(const std::string& text) const { m_Guard->m_Teller(m_What + text); }
    };

    Teller m_Teller;
    I_UserDialogs* m_Previous;
    I_ValueField::Teller m_PreviousValueTeller;
    C_GeoErrorReporter::Handler m_PreviousGeoHandler;
};
} // namespace TestSupport
