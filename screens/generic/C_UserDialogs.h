#pragma once
// The one place where the screens block on the user: file and directory
// choosers, modal questions and alerts, and the error boundary of user
// commands. The program runs the real dialogs (its own file chooser and its
// message window, centred on the main window); tests install scripted answers
// so that no window ever waits for a click.
//
// Every text given here is Latin-1 (Windows-1252), as everywhere inside the
// system; the real dialogs convert it before FLTK sees it. Paths are the file
// system's (UTF-8), as the program opens and writes files by them: a folder
// is handed to the chooser as it is and a chosen path comes back as the file
// system gives it; a message that names one converts it (FileErrors).

#include "platform/Platform.h"

#include <functional>
#include <string>
#include <vector>

class Fl_Window;

// What a file chooser is asked for.
struct C_FileChooserRequest
{
    enum Kind
    {
        OPEN_FILE,           // one existing file
        OPEN_MULTIPLE_FILES, // several existing files
        SAVE_FILE,           // a file to write (the chooser itself asks nothing about overwriting)
        DIRECTORY            // one directory
    };

    Kind m_Kind = OPEN_FILE;
    std::string m_Title; // Windows-1252
    // FLTK's filter form: "<description>\t<pattern>", patterns like "*.pdf"
    // (Windows-1252).
    std::string m_Filter;
    std::string m_Directory;  // start folder, a path of the file system; empty: the chooser's own
    // Proposed file name (save), Windows-1252 as the name of the object it
    // is made of; empty: none.
    std::string m_PresetFile;
};

class I_UserDialogs
{
public:
    virtual ~I_UserDialogs();

    // The chosen paths; empty when the user cancelled.
    virtual std::vector<std::string> chooseFiles(const C_FileChooserRequest& request) = 0;

    // A message and up to three buttons (an empty text leaves the button
    // out), as fl_choice takes them. Returns the index of the button
    // pressed: 0, 1 or 2. Escape presses button 0, Enter button 1.
    virtual int choice(const std::string& message,
                       const std::string& button0,
                       const std::string& button1 = std::string(),
                       const std::string& button2 = std::string()) = 0;

    // A message with a single button.
    virtual void alert(const std::string& message, const std::string& button = "Ok") = 0;
};

namespace UserDialogs
{
// The dialogs in use: the real ones unless a test installed others.
I_UserDialogs& current();

// Installs dialogs (not owned); null restores the real ones. Returns the
// dialogs installed before (null: the real ones), to be installed again.
I_UserDialogs* install(I_UserDialogs* dialogs);

// The window the real message windows are centred on (not owned): the main
// window, once it exists; null: the screen. It leads the group of the
// program's windows (ProgramWindowGroup), which the messages and the file
// chooser stand above.
void setMainWindow(Fl_Window* window);
Fl_Window* mainWindow();

// Shorthands over current(). Before a chooser or a question, the value field
// the designer typed in is judged and a refusal told
// (I_ValueField::judgeBeforeBlocking); before a message, the refusals of
// fields already left.
std::string chooseFile(const C_FileChooserRequest& request); // first path or empty
std::vector<std::string> chooseFiles(const C_FileChooserRequest& request);
int choice(const std::string& message,
           const std::string& button0,
           const std::string& button1 = std::string(),
           const std::string& button2 = std::string());
void alert(const std::string& message, const std::string& button = "Ok");

// The error boundary of a user command (button, menu item, load, save,
// report, download): runs the command; an exception is caught and its text
// (or "Unknown exception") shown with alert(). Returns true when the command
// ended normally, false when it failed. The program keeps running. The notes
// of the files the command read (values outside their range,
// LoadNotes::take) are then told with alert() when it succeeded, and
// dropped when it failed. A command run inside another one tells no note: the
// outermost command tells them all once it is done, and drops them all when
// it failed. A command that failed while a value field's owner runs is that
// owner's refusal of the number typed (I_ValueField::ownerRefuses).
bool runCommand(const std::function<void()>& command);

// Opens a document with the desktop's default application (the platform
// layer's opener). One that could not be opened is told with alert(): its
// path and the reason. True when it was handed over.
bool openDocument(const std::string& path);

// Tells with alert() that a link was not opened: an address that is no web
// page, or, like a document, one the opener could not open (its reason).
// The program makes it the links' failure reporter.
void tellLinkNotOpened(const std::string& address, bool isWebPage, const Platform::C_OpenOutcome& outcome);
} // namespace UserDialogs

// What the program's file chooser is given: every text in the system's
// character set (UTF-8), as FLTK takes texts and file names.
struct C_ChooserCall
{
    C_FileChooserRequest::Kind m_Kind = C_FileChooserRequest::OPEN_FILE;
    std::string m_Title;
    std::string m_Filter;
    std::string m_Directory;
    std::string m_PresetFile;
};

// The dialogs of the running program: its file chooser (C_ProgramFileChooser),
// and its message window (C_MessageWindow) centred on the main window.
class C_FltkUserDialogs : public I_UserDialogs
{
public:
    // Shows the chooser of a call and answers the paths chosen, as the file
    // system gives them (empty: cancelled).
    using Chooser = std::function<std::vector<std::string>(const C_ChooserCall&)>;

    // The program's file chooser.
    C_FltkUserDialogs();
    // Another chooser in its place (a test's, which answers at once).
    explicit C_FltkUserDialogs(Chooser chooser);

    // The one conversion between the program's texts and the chooser's: the
    // title, the filter and the proposed file name converted from
    // Windows-1252 to UTF-8; the folder, a path of the file system, as it is.
    static C_ChooserCall chooserCall(const C_FileChooserRequest& request);

    std::vector<std::string> chooseFiles(const C_FileChooserRequest& request) override;
    int choice(const std::string& message,
               const std::string& button0,
               const std::string& button1,
               const std::string& button2) override;
    void alert(const std::string& message, const std::string& button) override;

private:
    Chooser m_Chooser;
};
