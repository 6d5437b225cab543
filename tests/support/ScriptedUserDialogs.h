#pragma once
// Dialogs with answers given in advance, for screen tests: nothing blocks.
// Installed for the lifetime of the object; the dialogs installed before are
// installed again after it. Every question and file request is recorded so
// that a test can check what the user would have been asked.

#include "screens/generic/C_UserDialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace TestSupport
{
class ScriptedUserDialogs : public I_UserDialogs
{
public:
    ScriptedUserDialogs();
    ~ScriptedUserDialogs() override;
    ScriptedUserDialogs(const ScriptedUserDialogs&) = delete;
    ScriptedUserDialogs& operator=(const ScriptedUserDialogs&) = delete;

    // The next file request answers these paths (an empty list: cancelled).
    void answerFiles(const std::vector<std::string>& paths);
    void answerFile(const std::string& path) { answerFiles({path}); }
    void cancelNextFileRequest() { answerFiles({}); }
    // The next choice() answers this button index.
    void answerChoice(int button);

    std::vector<std::string> chooseFiles(const C_FileChooserRequest& request) override;
    int choice(const std::string& message,
               const std::string& button0,
               const std::string& button1,
               const std::string& button2) override;
    void alert(const std::string& message, const std::string& button) override;

    // What was asked, in order.
    std::vector<C_FileChooserRequest> m_FileRequests;
    std::vector<std::string> m_Choices; // messages of choice() calls
    // The three button texts of each choice() call, in order (an empty text:
    // no such button).
    std::vector<std::vector<std::string>> m_ChoiceButtons;
    std::vector<std::string> m_Alerts;  // messages of alert() calls
    // Every file request, question and message in the order they came:
    // "file: " and the request's title, "choice: " or "alert: " and the message.
    std::vector<std::string> m_Asked;

    // When no answer was scripted: file requests are cancelled and choices
    // answer this button (0, Escape's button, by default).
    int m_DefaultChoice = 0;

    // When true, an alert or a question leaves FLTK with no current group, as
    // showing a window does when nothing puts the group back: a caller that
    // shows a message while it builds widgets loses them.
    bool m_ShowForgetsCurrentGroup = false;

private:
    void showWindow() const;

    std::deque<std::vector<std::string>> m_FileAnswers;
    std::deque<int> m_ChoiceAnswers;
    I_UserDialogs* m_Previous;
};
} // namespace TestSupport
