/*
 * Stands in for the program's dialogs by taking answers from two queues, one for files and one for
 * choices, each used in the order it was filled. A call is recorded before its answer is looked
 * up, so it is on record even when nothing was scripted.
 */
#include "ScriptedUserDialogs.h"

#include <FL/Fl_Group.H>

namespace TestSupport
{
// m_Previous is declared last, so the queues and records exist before the dialogs are installed.
// Nested objects must be destroyed in reverse order for the right ones to come back.
ScriptedUserDialogs::ScriptedUserDialogs() : m_Previous(UserDialogs::install(this)) {}

ScriptedUserDialogs::~ScriptedUserDialogs()
{
    UserDialogs::install(m_Previous);
}

void ScriptedUserDialogs::answerFiles(const std::vector<std::string>& paths)
{
    m_FileAnswers.push_back(paths);
}

void ScriptedUserDialogs::answerChoice(int button)
{
    m_ChoiceAnswers.push_back(button);
}

// Does not call showWindow(), so m_ShowForgetsCurrentGroup has no effect on file requests.
std::vector<std::string> ScriptedUserDialogs::chooseFiles(const C_FileChooserRequest& request)
{
    m_FileRequests.push_back(request);
    m_Asked.push_back("file: " + request.m_Title);
    if (m_FileAnswers.empty())
        return {};
    std::vector<std::string> answer = m_FileAnswers.front();
    m_FileAnswers.pop_front();
    return answer;
}

int ScriptedUserDialogs::choice(const std::string& message, const std::string& button0, const std::string& button1,
                                const std::string& button2)
{
    showWindow();
    m_Choices.push_back(message);
    m_Asked.push_back("choice: " + message);
    m_ChoiceButtons.push_back({button0, button1, button2});
    if (m_ChoiceAnswers.empty())
        return m_DefaultChoice;
    // Each answer serves once: after answerChoice(1) and answerChoice(2), three calls give 1, 2
    // and then m_DefaultChoice.
    const int answer = m_ChoiceAnswers.front();
    m_ChoiceAnswers.pop_front();
    return answer;
}

void ScriptedUserDialogs::alert(const std::string& message, const std::string&)
{
    showWindow();
    m_Alerts.push_back(message);
    m_Asked.push_back("alert: " + message);
}

void ScriptedUserDialogs::showWindow() const
{
    if (m_ShowForgetsCurrentGroup)
        Fl_Group::current(nullptr);
}
} // namespace TestSupport
