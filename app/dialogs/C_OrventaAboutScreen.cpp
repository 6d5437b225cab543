/*
 * Builds a 1000 x 710 panel holding a tab set of two pages and an Ok button beneath it. The
 * constructor loads the images first, because the picture boxes take their size from them, then
 * fills the pages one after the other and sets the texts last, once the widgets they go into
 * exist. The widgets only point at the images, so the panel keeps them until its destructor. Ok
 * does not close anything itself: it passes on to the panel's own callback, which the owner binds.
 */
#include "app/dialogs/C_OrventaAboutScreen.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/widgets/C_URLOutputWidget.h"
#include "foundation/widgets/CustomLabels.h"

#include <FL/Fl_PNG_Image.H>

namespace
{
// The path is relative, so the images are found only when the program runs from a folder that
// stands beside Data.
const char* const IMAGES = "../Data/Images/";

// The partners' logos, in the order of their links in webSites().
const char* const PARTNER_LOGOS[] = {"logo_Solvane.png", "logo_Helion.png", "logo_Clarimont.png"};

// Where the partners' logos and links stand on the credits page.
struct Place
{
    int x, y;
};
// Offsets from the panel's corner. The constructor walks the logos, both tables of places and the
// partners' links with one index, so another partner needs an entry in each of them, at the same
// rank.
const Place PARTNER_LOGO_PLACES[] = {{660, 370}, {360, 370}, {50, 545}};
const Place PARTNER_LINK_PLACES[] = {{740, 500}, {360, 500}, {90, 590}};

Fl_PNG_Image* loadImage(const std::string& name) { return new Fl_PNG_Image((IMAGES + name).c_str()); }

// FLTK opens a group when it is constructed: whatever widget is created next becomes a child of
// this page until the caller runs end() on it.
Widget<Fl_Group>* makePage(int x, int y, Fl_PNG_Image* icon)
{
    Widget<Fl_Group>* page = new Widget<Fl_Group>(x, y + 37, 1000, 710);
    page->image(icon);
    page->labeltype(IMAGE_AND_TEXT_LABEL);
    return page;
}
} // namespace

const std::vector<std::string>& C_OrventaAboutScreen::webSites()
{
    // Reserved ".example" addresses stand for the parties' sites until their
    // real addresses are known: a click never lands on an unrelated site.
    static const std::vector<std::string> sites = {
        "https://www.tavrell.example/", "https://www.zarkel.example/",
        "https://www.solvane.example/", "https://www.helion-lab.example/",
        "https://www.clarimont.example/"};
    // The list is built on the first call and lives until the program ends, so the reference stays
    // valid. The constructor relies on the order: 0 and 1 are fixed, the partners start at 2.
    return sites;
}

C_OrventaAboutScreen::C_OrventaAboutScreen()
    : I_StringsLocalizer("OrventaAboutScreen.xml"), Widget<Fl_Group>(0, 0, 1000, 710), m_ProductLogo(nullptr),
      m_ProductIcon(nullptr), m_CreditsIcon(nullptr), m_MakerLogo(nullptr), m_SoftwareHouseLogo(nullptr),
      m_Tabs(nullptr), m_AboutPage(nullptr), m_CreditsPage(nullptr), m_ProductLogoBox(nullptr),
      m_RegisteredBox(nullptr), m_NameAndVersionBox(nullptr), m_DescriptionBox(nullptr), m_CreditsBox(nullptr),
      m_OkButton(nullptr)
{
    m_ProductLogo = loadImage("logo_Orventa.png");
    m_ProductIcon = loadImage("orventa_ico.png");
    m_CreditsIcon = loadImage("medal_gold_3.png");
    m_MakerLogo = loadImage("logo_Tavrell.png");
    m_SoftwareHouseLogo = loadImage("logo_zarkel.png");
    for (const char* logo : PARTNER_LOGOS)
        m_PartnerLogos.push_back(loadImage(logo));

    m_Tabs = new Widget<Fl_Tabs>(x() + 10, y() + 10, 980, 630);
    m_Tabs->box(FL_PLASTIC_UP_BOX);

    m_AboutPage = makePage(x(), y(), m_ProductIcon);
    // With a logo 300 pixels wide, the picture runs from 330 to 630 and the mark below starts at
    // 640.
    m_ProductLogoBox = addPicture(330, 70, m_ProductLogo);
    // The mark stands 10 pixels right of the logo, whatever the logo's width.
    m_RegisteredBox = new Widget<Fl_Box>(x() + m_ProductLogo->w() + 340, y() + 70, 15, 15, "\xAE");
    m_NameAndVersionBox = new Widget<Fl_Box>(x() + 200, y() + 120, 600, 100, APPLICATION_TITLE.c_str());
    m_NameAndVersionBox->labelfont(FL_HELVETICA_BOLD_ITALIC);
    m_NameAndVersionBox->labelsize(20);
    m_NameAndVersionBox->align(FL_ALIGN_CENTER);
    addPicture(100, 300, m_MakerLogo);
    m_DescriptionBox = addTextBox(350, 240, 530, 250);
    m_AboutPage->end();

    m_CreditsPage = makePage(x(), y(), m_CreditsIcon);
    m_Links.push_back(new C_URLOutputWidget(x() + 147, y() + 250, webSites()[0]));
    // The same image object as on the first page; two boxes share it and it is deleted once.
    addPicture(120, 100, m_MakerLogo);
    m_Links.push_back(new C_URLOutputWidget(x() + 90, y() + 500, webSites()[1]));
    addPicture(20, 350, m_SoftwareHouseLogo);
    for (size_t i = 0; i < m_PartnerLogos.size(); ++i)
    {
        m_Links.push_back(new C_URLOutputWidget(x() + PARTNER_LINK_PLACES[i].x, y() + PARTNER_LINK_PLACES[i].y,
                                                webSites()[2 + i]));
        addPicture(PARTNER_LOGO_PLACES[i].x, PARTNER_LOGO_PLACES[i].y, m_PartnerLogos[i]);
    }
    m_CreditsBox = addTextBox(400, 50, 530, 250);
    m_CreditsPage->end();
    m_CreditsPage->hide();

    m_Tabs->end();
    m_Tabs->value(m_AboutPage);

    // Created after the tab set is closed, so the button belongs to the panel and stays visible
    // whichever page is open.
    m_OkButton = new Widget<Fl_Button>(x() + 805, y() + 653, 185, 45, "Ok");
    m_OkButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_OkButton, &C_OrventaAboutScreen::onOk);
    end();

    setLabels();
}

C_OrventaAboutScreen::~C_OrventaAboutScreen()
{
    // The widgets are deleted with the group and never draw again: the images go first.
    delete m_ProductLogo;
    delete m_ProductIcon;
    delete m_CreditsIcon;
    delete m_MakerLogo;
    delete m_SoftwareHouseLogo;
    for (Fl_PNG_Image* logo : m_PartnerLogos)
        delete logo;
}

// The box takes the image's own size and joins the group open at the time of the call. FLTK places
// children relative to the window, not to their group, hence the panel's corner added to each
// offset.
Widget<Fl_Box>* C_OrventaAboutScreen::addPicture(int px, int py, Fl_PNG_Image* image)
{
    Widget<Fl_Box>* picture = new Widget<Fl_Box>(x() + px, y() + py, image->w(), image->h());
    picture->image(image);
    return picture;
}

Widget<Fl_Box>* C_OrventaAboutScreen::addTextBox(int px, int py, int w, int h)
{
    Widget<Fl_Box>* box = new Widget<Fl_Box>(x() + px, y() + py, w, h);
    box->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    return box;
}

void C_OrventaAboutScreen::setLabels()
{
    m_AboutPage->setLabel(getString("LABEL_ABOUTORVENTA"));
    m_CreditsPage->setLabel(getString("LABEL_CREDITS"));
    m_DescriptionBox->setLabel(getString("LABEL_SOFTWAREDESCRIPTION"));
    m_CreditsBox->setLabel(getString("LABEL_CREDITSTEXT"));
    redraw();
}

void C_OrventaAboutScreen::onOk() { do_callback(); }
