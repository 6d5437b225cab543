#pragma once
// The About page, shown inside the main window in place of the project screen:
// a page presenting the application (logo, name and version, the maker's logo,
// a description) and a credits page with the logos of the maker, the software
// house and three partners, each with a link to its web site. "Ok" runs the
// page's own callback; the owner hides the page.

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

#include <string>
#include <vector>

class C_URLOutputWidget;
class Fl_PNG_Image;

class C_OrventaAboutScreen : public I_StringsLocalizer,
                             public Widget<Fl_Group>,
                             public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_OrventaAboutScreen();
    ~C_OrventaAboutScreen() override;

    void setLabels() override;
    // The "Ok" button's callback: runs the page's own callback.
    void onOk();

    // The web sites the links open: maker, software house, then the three partners.
    static const std::vector<std::string>& webSites();

protected:
    Widget<Fl_Box>* addPicture(int x, int y, Fl_PNG_Image* image);
    Widget<Fl_Box>* addTextBox(int x, int y, int w, int h);

    Fl_PNG_Image* m_ProductLogo;
    Fl_PNG_Image* m_ProductIcon;
    Fl_PNG_Image* m_CreditsIcon;
    Fl_PNG_Image* m_MakerLogo;
    Fl_PNG_Image* m_SoftwareHouseLogo;
    std::vector<Fl_PNG_Image*> m_PartnerLogos;

    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_AboutPage;
    Widget<Fl_Group>* m_CreditsPage;
    Widget<Fl_Box>* m_ProductLogoBox;
    Widget<Fl_Box>* m_RegisteredBox;
    Widget<Fl_Box>* m_NameAndVersionBox;
    Widget<Fl_Box>* m_DescriptionBox;
    Widget<Fl_Box>* m_CreditsBox;
    std::vector<C_URLOutputWidget*> m_Links;
    Widget<Fl_Button>* m_OkButton;
};
