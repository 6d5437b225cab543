// Shows the value-entry widgets in a window as a user sees them. The window is
// read back from the X server; when ORVENTA_SCREENSHOT_DIR is set, the image is
// also written there (PPM) to be looked at.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "foundation/widgets/C_FloatInputWidget.h"
#include "foundation/widgets/C_LatitudeInputWidget.h"
#include "foundation/widgets/C_LongitudeInputWidget.h"
#include "foundation/widgets/C_PopUpMessage.h"
#include "foundation/widgets/C_URLOutputWidget.h"
#include "foundation/widgets/C_UnsignedIntInputWidget.h"

#include "foundation/LocalizerStateGuard.h"
#include "foundation/Units.h"

#include "FltkTestSupport.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Choice.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace
{
// Reads the window's pixels back; writes them as a PPM file when asked.
std::set<unsigned long> captureWindow(Fl_Window& window, const std::string& name)
{
    window.make_current();
    const int w = window.w();
    const int h = window.h();
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 0, w, h));
    std::set<unsigned long> colours;
    if (!pixels)
        return colours;
    for (int i = 0; i < w * h; ++i)
        colours.insert((pixels[3 * i] << 16) | (pixels[3 * i + 1] << 8) | pixels[3 * i + 2]);
    if (const char* dir = std::getenv("ORVENTA_SCREENSHOT_DIR"))
    {
        std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
        out << "P6\n" << w << " " << h << "\n255\n";
        out.write(reinterpret_cast<const char*>(pixels.get()), 3 * w * h);
    }
    return colours;
}

TEST(WidgetsGallery, ValueEntryWidgetsAreDrawn)
{
    Fl_Double_Window window(0, 0, 560, 220, "Value entry");
    auto* altitude = new C_FloatInputWidget(110, 10, 80, 25, "Altitude (m) :", 10000, 6, 6, "%|1$05.1f|", 4);
    altitude->setValue(152.4);
    auto* easting = new C_UnsignedIntInputWidget(110, 45, 80, 25, "X (m) :", 2000000, 6, "%|1$06d|");
    easting->setValue(651234);
    auto* lat = new C_LatitudeInputWidget(110, 80);
    lat->setLat(48.8566 * Units::DEG_TO_RAD);
    auto* lon = new C_LongitudeInputWidget(110, 115);
    lon->setLon(-2.3522 * Units::DEG_TO_RAD);
    auto* decimalLat = new C_LatitudeInputWidget(110, 150);
    static_cast<Fl_Choice*>(decimalLat->child(5))->value(0);
    decimalLat->onFormatChange();
    decimalLat->setLat(-33.925 * Units::DEG_TO_RAD);
    new C_URLOutputWidget(110, 190, "www.orventa.example");
    window.end();
    FltkTest::showAndWait(window);

    const std::set<unsigned long> colours = captureWindow(window, "value-entry-widgets");
    EXPECT_GT(colours.size(), 3u) << "the window was not drawn";
    window.hide();
}
TEST(WidgetsGallery, PopUpMessageIsDrawn)
{
    LocalizerStateGuard savedState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    I_StringsLocalizer::setLanguage("Francais");
    C_PopUpMessage window("La base de donn\xE9" "es des modules a \xE9t\xE9 mise \xE0 jour. Les nouveaux "
                          "produits seront propos\xE9s \xE0 la prochaine ouverture des s\xE9lecteurs.\r\n"
                          "Voulez-vous les charger maintenant ?");
    boost::function0<void> nothing = [] {};
    window.setFirstButton(nothing, "Oui");
    window.setSecondButton(nothing, "Non");
    window.setThirdButton(nothing, "Annuler");
    FltkTest::showAndWait(window);
    const std::set<unsigned long> colours = captureWindow(window, "pop-up-message");
    EXPECT_GT(colours.size(), 3u) << "the window was not drawn";
    window.hide();
}
} // namespace
