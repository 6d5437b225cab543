#include "screens/generic/C_UserDialogs.h"

#include "catalogue/FileErrors.h"
#include "catalogue/LoadNotes.h"
#include "foundation/C_CaracterSetConversions.h"
#include "platform/Platform.h"

#include "screens/generic/C_MessageWindow.h"
#include "screens/generic/C_ProgramFileChooser.h"
#include "screens/generic/ProgramWindowGroup.h"
#include "foundation/widgets/I_ValueField.h"

#include <FL/Fl_Group.H>

#include <exception>

I_UserDialogs::~I_UserDialogs() = default;

namespace
{
I_UserDialogs* installedDialogs = nullptr;
Fl_Window* messageOwner = nullptr;

C_FltkUserDialogs& realDialogs()
{
    static C_FltkUserDialogs dialogs;
    return dialogs;
}

// Showing a window makes FLTK forget the group being built (Fl_Window::show
// sets Fl_Group::current to none). A dialog may come while a screen is being
// built (a catalogue file that a selector's constructor cannot read): the
// widgets made after it must still go into that screen's group.
class C_CurrentGroupKept
{
public:
    C_CurrentGroupKept() : m_Group(Fl_Group::current()) {}
    ~C_CurrentGroupKept() { Fl_Group::current(m_Group); }
    C_CurrentGroupKept(const C_CurrentGroupKept&) = delete;
    C_CurrentGroupKept& operator=(const C_CurrentGroupKept&) = delete;

private:
    Fl_Group* m_Group;
};
} // namespace

C_FltkUserDialogs::C_FltkUserDialogs() : m_Chooser(C_ProgramFileChooser::show) {}

C_FltkUserDialogs::C_FltkUserDialogs(Chooser chooser) : m_Chooser(std::move(chooser)) {}

C_ChooserCall C_FltkUserDialogs::chooserCall(const C_FileChooserRequest& request)
{
    C_ChooserCall call;
    call.m_Kind = request.m_Kind;
    call.m_Title = C_CaracterSetConversions::Latin1ToLocal(request.m_Title);
    call.m_Filter = C_CaracterSetConversions::Latin1ToLocal(request.m_Filter);
    call.m_Directory = request.m_Directory;
    call.m_PresetFile = C_CaracterSetConversions::Latin1ToLocal(request.m_PresetFile);
    return call;
}

std::vector<std::string> C_FltkUserDialogs::chooseFiles(const C_FileChooserRequest& request)
{
    const C_CurrentGroupKept keptGroup;
    return m_Chooser(chooserCall(request));
}

int C_FltkUserDialogs::choice(const std::string& message,
                              const std::string& button0,
                              const std::string& button1,
                              const std::string& button2)
{
    const C_CurrentGroupKept keptGroup;
    C_MessageWindow window(message, button0, button1, button2);
    window.placeOver(UserDialogs::mainWindow());
    return window.run();
}

void C_FltkUserDialogs::alert(const std::string& message, const std::string& button)
{
    choice(message, button, std::string(), std::string());
}

namespace UserDialogs
{
I_UserDialogs& current()
{
    return installedDialogs ? *installedDialogs : realDialogs();
}

I_UserDialogs* install(I_UserDialogs* dialogs)
{
    I_UserDialogs* const previous = installedDialogs;
    installedDialogs = dialogs;
    return previous;
}

void setMainWindow(Fl_Window* window)
{
    messageOwner = window;
    ProgramWindowGroup::lead(window);
}

Fl_Window* mainWindow() { return messageOwner; }

std::string chooseFile(const C_FileChooserRequest& request)
{
    const std::vector<std::string> paths = chooseFiles(request);
    return paths.empty() ? std::string() : paths.front();
}

// A chooser or a question comes after the value typed is judged and its
// refusal told, whichever way the command came (a click that took the
// keyboard from the field, a menu or a shortcut that left it there).
std::vector<std::string> chooseFiles(const C_FileChooserRequest& request)
{
    I_ValueField::judgeBeforeBlocking();
    return current().chooseFiles(request);
}

int choice(const std::string& message, const std::string& button0, const std::string& button1,
           const std::string& button2)
{
    I_ValueField::judgeBeforeBlocking();
    return current().choice(message, button0, button1, button2);
}

void alert(const std::string& message, const std::string& button)
{
    I_ValueField::judgeBeforeBlocking(false);
    current().alert(message, button);
}

namespace
{
// Commands running, the outermost first: a command may run another one (a
// load that updates a screen whose own command reads files).
int g_RunningCommands = 0;
} // namespace

bool runCommand(const std::function<void()>& command)
{
    const std::size_t notesBefore = LoadNotes::mark();
    bool done = false;
    ++g_RunningCommands;
    try
    {
        command();
        done = true;
    }
    catch (const std::exception& error)
    {
        alert(error.what());
    }
    catch (...)
    {
        alert("Unknown exception");
    }
    --g_RunningCommands;
    // A command that failed kept nothing it read: its notes go. Run by the
    // owner of a value field, it refused the number the field gave.
    if (!done)
    {
        LoadNotes::dropSince(notesBefore);
        I_ValueField::ownerRefuses();
    }
    // The values outside their range in the files read, told once the whole
    // command is done: a command run by another one leaves its notes to it,
    // so that no note is told of a load that then fails.
    if (g_RunningCommands == 0)
    {
        const std::string notes = LoadNotes::take();
        if (done && !notes.empty())
            alert(notes);
    }
    return done;
}

bool openDocument(const std::string& path)
{
    const Platform::C_OpenOutcome outcome = Platform::openDocument(path);
    if (!outcome)
        alert(FileErrors::notOpened(path, outcome));
    return static_cast<bool>(outcome);
}

void tellLinkNotOpened(const std::string& address, bool isWebPage, const Platform::C_OpenOutcome& outcome)
{
    alert(isWebPage ? FileErrors::notOpened(address, outcome) : FileErrors::notWebPage(address));
}
} // namespace UserDialogs
