// Screen base: idle refresh of visible windows, the process-wide idle hook that
// hands FLTK's lock over, centring, and the image-and-text label type.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "foundation/widgets/C_Ihm.h"
#include "foundation/widgets/CustomLabels.h"

#include "FltkTestSupport.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include <memory>
#include <vector>

namespace
{
class CountingIhm : public C_Ihm
{
public:
    CountingIhm(unsigned int w, unsigned int h) : C_Ihm(0, 0, w, h, "Utility") { end(); }
    void onClose() override { hide(); }
    void update() override { ++updates; }
    int updates = 0;
};

// The GUI thread runs holding FLTK's lock, as the program does.
class ScreenBase : public ::testing::Test
{
protected:
    void SetUp() override { Fl::lock(); }
    void TearDown() override { Fl::unlock(); }
};

TEST_F(ScreenBase, EachWindowAddsItsRefreshAndTheFirstOneTheGlobalHook)
{
    auto first = std::make_unique<CountingIhm>(200, 100);
    EXPECT_TRUE(C_Ihm::ms_FirstIhm);
    EXPECT_TRUE(Fl::has_idle(C_Ihm::fltk_idle, nullptr));
    auto second = std::make_unique<CountingIhm>(200, 100);
    EXPECT_TRUE(Fl::has_idle(C_Ihm::do_update, first.get()));
    EXPECT_TRUE(Fl::has_idle(C_Ihm::do_update, second.get()));

    CountingIhm* firstAddress = first.get();
    first.reset();
    EXPECT_FALSE(Fl::has_idle(C_Ihm::do_update, firstAddress));
    EXPECT_TRUE(Fl::has_idle(C_Ihm::do_update, second.get()));
    EXPECT_TRUE(Fl::has_idle(C_Ihm::fltk_idle, nullptr));

    // The global hook is installed once: removing it once leaves none.
    Fl::remove_idle(C_Ihm::fltk_idle, nullptr);
    EXPECT_FALSE(Fl::has_idle(C_Ihm::fltk_idle, nullptr));
    Fl::add_idle(C_Ihm::fltk_idle, nullptr);
}

TEST_F(ScreenBase, OnlyVisibleWindowsAreRefreshedWhenIdle)
{
    CountingIhm window(200, 100);
    for (int i = 0; i < 3; ++i)
        Fl::wait(0.0); // idle passes, each releasing the lock for a moment
    EXPECT_EQ(0, window.updates);

    FltkTest::showAndWait(window);
    const int afterShow = window.updates;
    EXPECT_GT(afterShow, 0);
    // FLTK runs one idle callback per pass, in turn: two passes reach every one.
    Fl::wait(0.0);
    Fl::wait(0.0);
    EXPECT_GT(window.updates, afterShow);
    EXPECT_EQ(&window, C_Ihm::ms_IhmPtr_update);

    window.onClose();
    const int afterHide = window.updates;
    Fl::wait(0.0);
    Fl::wait(0.0);
    EXPECT_EQ(afterHide, window.updates);
}

TEST_F(ScreenBase, CentringUsesTheScreenSizeAndTruncates)
{
    for (const auto& size : {std::pair<int, int>{400, 300}, std::pair<int, int>{401, 301}})
    {
        CountingIhm window(size.first, size.second);
        window.centerOnScreen();
        EXPECT_EQ((Fl::w() - size.first) / 2, window.x());
        EXPECT_EQ((Fl::h() - size.second) / 2, window.y());
        if (Fl::w() == 1280 && Fl::h() == 1024 && size.first == 400)
        {
            EXPECT_EQ(440, window.x());
            EXPECT_EQ(362, window.y());
        }
    }
}

// A solid 16 x 12 red image.
std::unique_ptr<Fl_RGB_Image> redImage()
{
    static std::vector<uchar> pixels;
    pixels.assign(16 * 12 * 3, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 3)
        pixels[i] = 255;
    return std::make_unique<Fl_RGB_Image>(pixels.data(), 16, 12, 3);
}

TEST_F(ScreenBase, ImageAndTextLabelIsMeasuredWithTheImage)
{
    init_custom_labels();
    Fl_Window window(0, 0, 300, 100);
    Fl_Box plain(0, 0, 200, 40, "Donn\xC3\xA9" "es");
    Fl_Box withImage(0, 50, 200, 40, "Donn\xC3\xA9" "es");
    window.end();
    plain.labeltype(IMAGE_AND_TEXT_LABEL);
    withImage.labeltype(IMAGE_AND_TEXT_LABEL);
    auto image = redImage();
    withImage.image(image.get());
    FltkTest::showAndWait(window);

    int pw = 0, ph = 0, iw = 0, ih = 0;
    plain.measure_label(pw, ph);
    withImage.measure_label(iw, ih);
    fl_font(plain.labelfont(), plain.labelsize());
    EXPECT_EQ(static_cast<int>(fl_width("Donn\xC3\xA9" "es") + 0.5), pw);
    EXPECT_EQ(pw + 16 + 9, iw);
    EXPECT_EQ(std::max(ph, 12), ih);

    // The image is drawn at X + (W - total width) / 2 + 1, Y + (H - total height) / 2 - 2.
    window.make_current();
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 50, 200, 40));
    ASSERT_TRUE(pixels);
    int left = -1, top = -1;
    for (int y = 0; y < 40 && left < 0; ++y)
        for (int x = 0; x < 200; ++x)
        {
            const uchar* p = &pixels[3 * (y * 200 + x)];
            if (p[0] > 200 && p[1] < 60 && p[2] < 60)
            {
                left = x;
                top = y;
                break;
            }
        }
    EXPECT_EQ((200 - iw) / 2 + 1, left);
    EXPECT_EQ((40 - ih) / 2 - 2, top);
    withImage.image(nullptr);
    window.hide();
}
} // namespace
