#pragma once
// The start-up picture, shown inside the main window over the hidden project
// screen: the product logo, the name and version and three photographs. Five
// seconds after it is built it runs its own callback once; the owner then
// hides it. Destroying the page cancels a timeout still pending.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

#include <vector>

class Fl_Image;

class C_OrventaSplashScreen : public I_StringsLocalizer,
                              public Widget<Fl_Group>,
                              public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // Seconds between the page's construction and its callback.
    static constexpr double DISPLAY_SECONDS = 5.0;

    C_OrventaSplashScreen();
    ~C_OrventaSplashScreen() override;

    // Every text of the page is fixed.
    void setLabels() override;

    // The timeout's handler; page is the splash screen.
    static void onTimeout(void* page);

protected:
    Widget<Fl_Box>* addPicture(int x, int y, Fl_Image* image);

    Fl_Image* m_ProductLogo;
    std::vector<Fl_Image*> m_Photographs;
    Widget<Fl_Box>* m_ProductLogoBox;
    Widget<Fl_Box>* m_RegisteredBox;
    Widget<Fl_Box>* m_NameAndVersionBox;
};
