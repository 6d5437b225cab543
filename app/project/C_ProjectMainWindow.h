#pragma once
// The program's main window: a 1000 x 710 double-buffered window holding the
// project screen, centred on the screen, titled with the project's name and
// the application's name and version, marked while the project has unsaved
// changes (ProjectWindowTitle). runProjectMainWindow is what the start-up runs.
//
// Closing the window (its close box, or quitting) asks first whether to save
// a changed project; Cancel, or a save that does not happen, keeps the program
// open. Escape never closes the main window (dialogs keep it). While a modal
// window stands above it (the preferences, an editor, a results window), FLTK
// hands it no close request: nothing closes, and no question opens out of
// sight behind that window.

#include <memory>
#include <string>

class C_PVProjectIhm;
class Fl_Double_Window;
class Fl_Widget;
class Fl_RGB_Image;

class C_ProjectMainWindow
{
public:
    static constexpr int WIDTH = 1000;
    static constexpr int HEIGHT = 710;

    // Builds the window, its icon and the project screen; the window is
    // centred on the screen and not yet shown.
    C_ProjectMainWindow();
    // Destroys the project screen, then the window.
    ~C_ProjectMainWindow();
    C_ProjectMainWindow(const C_ProjectMainWindow&) = delete;
    C_ProjectMainWindow& operator=(const C_ProjectMainWindow&) = delete;

    Fl_Double_Window& window() { return *m_Window; }
    C_PVProjectIhm& screen() { return *m_Screen; }

    void show();

    // The close request, as the window's close box makes it: asks to save a
    // changed project, then hides every window, which ends the program's
    // loop. False when the user kept the program open.
    bool requestClose();

    // Shows the title of the project as it is now.
    void refreshTitle();

    // Reads a project file into the screen's project and shows it, as the
    // load command does. A file that cannot be read is reported to the user and
    // leaves the project as it was; false then.
    bool loadProject(const std::string& path);

    // The window's top-left corner that centres a window of the given size on a
    // screen of the given size (divisions truncating toward zero).
    static int centredOrigin(int screenSize, int windowSize) { return (screenSize - windowSize) / 2; }

private:
    // The window's callback: the close box, and Escape (ignored).
    static void onWindowCallback(Fl_Widget* window, void* mainWindow);

    std::unique_ptr<Fl_Double_Window> m_Window;
    std::unique_ptr<Fl_RGB_Image> m_Icon;
    C_PVProjectIhm* m_Screen;
    std::string m_Title; // the title shown, Windows-1252
};

// Takes FLTK's lock, builds and shows the main window, reads the project file
// when one is named (empty: none), then runs FLTK's loop until no window is
// shown.
void runProjectMainWindow(const std::string& projectFile);
