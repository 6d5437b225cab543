/*
 * Fills a panel with a logo, a title and three photographs, and starts a single timeout that runs
 * the panel's callback. The images are loaded before their boxes, which take their size, and are
 * freed by the destructor since the boxes only point at them.
 */
#include "app/dialogs/C_OrventaSplashScreen.h"

#include "catalogue/C_OrventaPreferences.h"

#include <FL/Fl.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_PNG_Image.H>

namespace
{
// The three photographs, left to right, with their places on the page.
struct Photograph
{
    const char* file;
    int x, y;
};
const Photograph PHOTOGRAPHS[] = {{"../Data/Images/pv_roof.jpg", 47, 440},
                                  {"../Data/Images/pv_field.jpg", 347, 440},
                                  {"../Data/Images/pv_parking.jpg", 680, 440}};
} // namespace

C_OrventaSplashScreen::C_OrventaSplashScreen()
    : I_StringsLocalizer("OrventaSplashScreen.xml"), Widget<Fl_Group>(0, 0, 1000, 680), m_ProductLogo(nullptr),
      m_ProductLogoBox(nullptr), m_RegisteredBox(nullptr), m_NameAndVersionBox(nullptr)
{
    m_ProductLogo = new Fl_PNG_Image("../Data/Images/logo_Orventa.png");
    for (const Photograph& photograph : PHOTOGRAPHS)
    {
        m_Photographs.push_back(new Fl_JPEG_Image(photograph.file));
        addPicture(photograph.x, photograph.y, m_Photographs.back());
    }
    m_ProductLogoBox = addPicture(330, 100, m_ProductLogo);
    // The mark stands 10 pixels right of the logo, whatever the logo's width.
    m_RegisteredBox = new Widget<Fl_Box>(x() + m_ProductLogo->w() + 340, y() + 100, 15, 15, "\xAE");
    m_NameAndVersionBox = new Widget<Fl_Box>(x() + 200, y() + 150, 600, 100, APPLICATION_TITLE.c_str());
    m_NameAndVersionBox->labelfont(FL_HELVETICA_BOLD_ITALIC);
    m_NameAndVersionBox->labelsize(20);
    m_NameAndVersionBox->align(FL_ALIGN_CENTER);
    end();

    // Started once the page is complete. FLTK runs such a timeout once unless it is repeated.
    Fl::add_timeout(DISPLAY_SECONDS, onTimeout, this);
}

C_OrventaSplashScreen::~C_OrventaSplashScreen()
{
    // Without this, a page destroyed early would leave FLTK holding a pointer to it, and the
    // timeout would call into freed memory.
    Fl::remove_timeout(onTimeout, this);
    delete m_ProductLogo;
    for (Fl_Image* photograph : m_Photographs)
        delete photograph;
}

void C_OrventaSplashScreen::setLabels() {}

Widget<Fl_Box>* C_OrventaSplashScreen::addPicture(int px, int py, Fl_Image* image)
{
    Widget<Fl_Box>* picture = new Widget<Fl_Box>(x() + px, y() + py, image->w(), image->h());
    picture->image(image);
    return picture;
}

void C_OrventaSplashScreen::onTimeout(void* page)
{
    // FLTK hands back the untyped pointer given to add_timeout. It was made from this very class,
    // and with several base classes it must be cast back to the same one.
    static_cast<C_OrventaSplashScreen*>(page)->do_callback();
}
