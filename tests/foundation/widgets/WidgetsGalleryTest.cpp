// Shows the value-entry widgets and the pop-up message in windows as a user
// sees them, writes each window to build/screenshots/ to be looked at, and
// checks on the pixels read back from the X server that every widget shows
// something where it stands (its value, its text, its button label) and that
// the window's empty part stays empty.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "foundation/widgets/C_FloatInputWidget.h"
#include "foundation/widgets/C_LatitudeInputWidget.h"
#include "foundation/widgets/C_LongitudeInputWidget.h"
#include "foundation/widgets/C_PopUpMessage.h"
#include "foundation/widgets/C_URLOutputWidget.h"
#include "foundation/widgets/C_UnsignedIntInputWidget.h"

#include "foundation/LocalizerStateGuard.h"
#include "foundation/Units.h"
#include "support/Screenshot.h"

#include "FltkTestSupport.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Choice.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The window's pixels, read back from the X server.
class Capture
{
public:
    explicit Capture(Fl_Window& window) : m_Width(window.w()), m_Height(window.h())
    {
        window.make_current();
        std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 0, m_Width, m_Height));
        if (pixels)
            m_Pixels.assign(pixels.get(), pixels.get() + 3 * m_Width * m_Height);
    }
    bool empty() const { return m_Pixels.empty(); }

    // Pixels of the rectangle (window coordinates, 3 pixels in from its edges,
    // so that box frames do not count) that stand out from the rectangle's
    // most frequent colour, its background: the ink of a text or a drawing.
    int inkIn(int x, int y, int w, int h) const
    {
        std::map<unsigned long, int> counts;
        std::vector<unsigned long> colours;
        for (int row = y + 3; row < y + h - 3; ++row)
            for (int col = x + 3; col < x + w - 3; ++col)
                if (row >= 0 && col >= 0 && row < m_Height && col < m_Width)
                {
                    const std::size_t i = 3 * (static_cast<std::size_t>(row) * m_Width + col);
                    const unsigned long c = (m_Pixels[i] << 16) | (m_Pixels[i + 1] << 8) | m_Pixels[i + 2];
                    ++counts[c];
                    colours.push_back(c);
                }
        if (colours.empty())
            return 0;
        unsigned long background = 0;
        int most = 0;
        for (const auto& entry : counts)
            if (entry.second > most)
            {
                most = entry.second;
                background = entry.first;
            }
        int ink = 0;
        for (unsigned long c : colours)
        {
            int difference = 0;
            for (int shift : {16, 8, 0})
                difference += std::abs(static_cast<int>((c >> shift) & 0xFF) - static_cast<int>((background >> shift) & 0xFF));
            if (difference > 150)
                ++ink;
        }
        return ink;
    }
    int inkIn(const Fl_Widget& widget) const { return inkIn(widget.x(), widget.y(), widget.w(), widget.h()); }

private:
    int m_Width;
    int m_Height;
    std::vector<uchar> m_Pixels;
};

TEST(WidgetsGallery, ValueEntryWidgetsShowTheirValues)
{
    Fl_Double_Window window(0, 0, 590, 220, "Value entry");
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
    auto* url = new C_URLOutputWidget(110, 190, "www.orventa.example");
    window.end();
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "value-entry-widgets");

    const Capture capture(window);
    ASSERT_FALSE(capture.empty()) << "the window could not be read back";
    EXPECT_GT(capture.inkIn(*altitude), 10) << "altitude value";
    EXPECT_GT(capture.inkIn(*easting), 10) << "easting value";
    // Every part of the angle widgets that is shown: the fields with their
    // values and the choices with their texts.
    for (C_LatitudeInputWidget* angle : {lat, decimalLat})
        for (int i = 0; i < angle->children(); ++i)
            if (angle->child(i)->visible())
            {
                EXPECT_GT(capture.inkIn(*angle->child(i)), 10) << "latitude part " << i << " at y " << angle->y();
            }
    for (int i = 0; i < lon->children(); ++i)
        if (lon->child(i)->visible())
        {
            EXPECT_GT(capture.inkIn(*lon->child(i)), 10) << "longitude part " << i;
        }
    EXPECT_GT(capture.inkIn(*url), 10) << "address";
    // Nothing stands at the right of the widgets (the angles end at 110 + 365).
    EXPECT_EQ(capture.inkIn(490, 0, 100, 220), 0) << "empty part of the window";
    window.hide();
}

TEST(WidgetsGallery, PopUpMessageShowsItsTextAndButtons)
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
    TestSupport::writeScreenshot(window, "pop-up-message");

    const Capture capture(window);
    ASSERT_FALSE(capture.empty()) << "the window could not be read back";
    // The message output and the three buttons, each with its text.
    ASSERT_EQ(window.children(), 4);
    for (int i = 0; i < window.children(); ++i)
        EXPECT_GT(capture.inkIn(*window.child(i)), 10) << "child " << i;
    window.hide();
}
} // namespace
