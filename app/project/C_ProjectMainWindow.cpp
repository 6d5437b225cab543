/*
 * Wraps the project screen in the program's top-level window and ties the life of FLTK's loop to
 * that window. Edits reach the title through the listener given to the screen, which calls
 * refreshTitle. A close request goes from the window's callback to requestClose, and hiding the
 * windows there is what lets Fl::run return.
 */
#include "app/project/C_ProjectMainWindow.h"

#include "app/project/C_PVProjectIhm.h"
#include "app/project/C_ScriptedSession.h"
#include "app/project/ProjectWindowTitle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/widgets/C_URLOutputWidget.h"
#include "screens/generic/C_UserDialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_PNG_Image.H>

#include <vector>

namespace
{
const char* const ICON_FILE = "../Data/Images/orventa_ico.png";
} // namespace

C_ProjectMainWindow::C_ProjectMainWindow() : m_Screen(nullptr)
{
    m_Window.reset(new Fl_Double_Window(WIDTH, HEIGHT));
    std::unique_ptr<Fl_PNG_Image> icon(new Fl_PNG_Image(ICON_FILE));
    // An image that could not be read has no width or height; no icon is then set.
    if (icon->w() > 0 && icon->h() > 0)
    {
        m_Window->icon(icon.get());
        m_Icon = std::move(icon);
    }
    m_Screen = new C_PVProjectIhm();
    m_Window->add(m_Screen);
    m_Screen->position(0, 0);
    // Constructing the window made it FLTK's current group, so widgets built before end() would
    // become its children.
    m_Window->end();
    // On a 1920 x 1080 screen the corner is (460, 185); on one 800 wide, x is -100.
    m_Window->position(centredOrigin(Fl::w(), WIDTH), centredOrigin(Fl::h(), HEIGHT));
    m_Window->callback(&C_ProjectMainWindow::onWindowCallback, this);
    m_Screen->setProjectChangeListener([this] { refreshTitle(); });
    refreshTitle();
    UserDialogs::setMainWindow(m_Window.get());
    C_URLOutputWidget::setFailureReporter(&UserDialogs::tellLinkNotOpened);
}

C_ProjectMainWindow::~C_ProjectMainWindow()
{
    // Both registrations are withdrawn only while this window is the registered one, so another
    // window's stay in place.
    if (UserDialogs::mainWindow() == m_Window.get())
    {
        UserDialogs::setMainWindow(nullptr);
        C_URLOutputWidget::setFailureReporter(nullptr);
    }
    // An input that still holds the focus takes its text in while the screen
    // is whole, not while it is being destroyed.
    m_Window->hide();
    m_Window->remove(m_Screen);
    delete m_Screen;
    m_Window.reset();
}

void C_ProjectMainWindow::show()
{
    m_Window->show();
}

void C_ProjectMainWindow::onWindowCallback(Fl_Widget*, void* mainWindow)
{
    // FLTK calls a window's callback for Escape too: it must not end the program.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape)
        return;
    static_cast<C_ProjectMainWindow*>(mainWindow)->requestClose();
}

bool C_ProjectMainWindow::requestClose()
{
    if (!m_Screen->askToSaveChanges())
        return false;
    // The loop runs while a window is shown: every one goes with the main window.
    std::vector<Fl_Window*> shown;
    // The windows are collected first because hide() changes the list that next_window walks.
    for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window))
        shown.push_back(window);
    for (Fl_Window* window : shown)
        window->hide();
    m_Window->hide();
    return true;
}

void C_ProjectMainWindow::refreshTitle()
{
    const C_PVProject& project = *m_Screen->getObject();
    const std::string title = ProjectWindowTitle::make(APPLICATION_TITLE, project.getName(), project.hasChanged());
    if (title == m_Title && m_Window->label() != nullptr)
        return;
    m_Title = title;
    // The converted text is a temporary, so the window needs its own copy of the label.
    m_Window->copy_label(C_CaracterSetConversions::Latin1ToLocal(title).c_str());
}

bool C_ProjectMainWindow::loadProject(const std::string& path)
{
    return UserDialogs::runCommand([this, &path] { m_Screen->loadProject(path); });
}

void runProjectMainWindow(const std::string& projectFile)
{
    Fl::lock();
    Fl::visual(FL_DOUBLE | FL_INDEX);
    C_ProjectMainWindow mainWindow;
    mainWindow.show();
    // Loaded after show(), so a failure is reported with the main window already on screen.
    if (!projectFile.empty())
        mainWindow.loadProject(projectFile);
    if (C_ScriptedSession* session = C_ScriptedSession::current())
        session->start(&mainWindow);
    Fl::run();
}
