#include "foundation/widgets/C_Ihm.h"

#include "foundation/widgets/Sleep_ms.h"

#include <FL/Fl.H>

bool C_Ihm::ms_FirstIhm = false;
void* C_Ihm::ms_IhmPtr_update = nullptr;

C_Ihm::C_Ihm(unsigned int x, unsigned int y, unsigned int w, unsigned int h, const char* title)
    : Fl_Double_Window(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), title)
{
    // A top-level window built with a position starts with FLTK's visible flag
    // set; it is invisible until it is first shown, so that no refresh runs before.
    if (parent() == nullptr)
        clear_visible();
    if (!ms_FirstIhm)
    {
        ms_FirstIhm = true;
        Fl::add_idle(fltk_idle, nullptr);
    }
    Fl::add_idle(do_update, this);
}

C_Ihm::~C_Ihm()
{
    Fl::remove_idle(do_update, this);
}

void C_Ihm::draw()
{
    Fl_Window::draw();
}

void C_Ihm::centerOnScreen()
{
    // Written straight into FLTK's stored position: no resize() or position().
    Fl_Widget::x((Fl::w() - w()) / 2);
    Fl_Widget::y((Fl::h() - h()) / 2);
}

void C_Ihm::do_update(void* window)
{
    ms_IhmPtr_update = window;
    C_Ihm* ihm = static_cast<C_Ihm*>(window);
    if (ihm->visible())
        ihm->update();
}

void C_Ihm::fltk_idle(void*)
{
    Fl::unlock();
    Sleep_ms(20);
    Fl::lock();
}
