#pragma once
// Base of the stand-alone utility windows: a double-buffered window that centres
// itself on the screen and gets its update() called whenever FLTK is idle. The
// first window also installs a process-wide idle hook that releases FLTK's lock
// for 20 ms on every idle pass, so that other threads can take it; the GUI thread
// must therefore run the event loop holding the lock (Fl::lock()).

#include "foundation/widgets/I_CallBackHandler.h"

#include <FL/Fl_Double_Window.H>

#include <boost/core/noncopyable.hpp>

class C_Ihm : public Fl_Double_Window,
              public I_CallBackHandler<Fl_Widget*, void, void, false>,
              private boost::noncopyable
{
public:
    // The title pointer goes to FLTK as it is and must outlive the window.
    C_Ihm(unsigned int x, unsigned int y, unsigned int w, unsigned int h, const char* title);
    ~C_Ihm() override;

    void draw() override;

    // The derived window's reaction to a request to close it.
    virtual void onClose() = 0;
    // Centres the stored position on the screen; it takes effect at the next show().
    virtual void centerOnScreen();
    // The derived window's periodic refresh, run on every idle pass while visible.
    virtual void update() = 0;

    static void do_update(void* window);
    static void fltk_idle(void*);

    static bool ms_FirstIhm;
    static void* ms_IhmPtr_update;
};
