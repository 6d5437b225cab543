#include "app/project/C_ProjectMainWindow.h"

#include "app/project/C_PVProjectIhm.h"
#include "app/project/C_ScriptedSession.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_CaracterSetConversions.h"
#include "screens/generic/C_UserDialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_PNG_Image.H>

namespace
{
const char* const ICON_FILE = "../Data/Images/orventa_ico.png";

// FLTK keeps the pointer of a window's label: the title lives as long as the program.
const std::string& localTitle()
{
    static const std::string title = C_CaracterSetConversions::Latin1ToLocal(APPLICATION_TITLE);
    return title;
}
} // namespace

C_ProjectMainWindow::C_ProjectMainWindow() : m_Screen(nullptr)
{
    m_Window.reset(new Fl_Double_Window(WIDTH, HEIGHT, localTitle().c_str()));
    std::unique_ptr<Fl_PNG_Image> icon(new Fl_PNG_Image(ICON_FILE));
    if (icon->w() > 0 && icon->h() > 0)
    {
        m_Window->icon(icon.get());
        m_Icon = std::move(icon);
    }
    m_Screen = new C_PVProjectIhm();
    m_Window->add(m_Screen);
    m_Screen->position(0, 0);
    m_Window->end();
    m_Window->position(centredOrigin(Fl::w(), WIDTH), centredOrigin(Fl::h(), HEIGHT));
}

C_ProjectMainWindow::~C_ProjectMainWindow()
{
    m_Window->remove(m_Screen);
    delete m_Screen;
    m_Window.reset();
}

void C_ProjectMainWindow::show()
{
    m_Window->show();
}

bool C_ProjectMainWindow::loadProject(const std::string& path)
{
    return UserDialogs::runCommand([this, &path] {
        m_Screen->onBeforeLoad();
        m_Screen->getObject()->loadFromBinaryFile(path);
        m_Screen->onAfterLoad();
    });
}

void runProjectMainWindow(const std::string& projectFile)
{
    Fl::lock();
    Fl::visual(FL_DOUBLE | FL_INDEX);
    C_ProjectMainWindow mainWindow;
    mainWindow.show();
    if (!projectFile.empty())
        mainWindow.loadProject(projectFile);
    if (C_ScriptedSession* session = C_ScriptedSession::current())
        session->start(&mainWindow);
    Fl::run();
}
