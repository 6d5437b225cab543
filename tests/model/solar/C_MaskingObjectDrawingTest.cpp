// Draws masking objects as the near-scene editor and the building preview do:
// the top views and position markers on a north-up map under FLTK, the faces
// in an OpenGL window. The pictures are read back (the map from an off-screen
// copy of its drawing, the preview from its back buffer) and checked by colour; when ORVENTA_SCREENSHOT_DIR is set they are also written
// there (PPM) to be looked at.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "model/solar/C_BuildingMaskObject.h"

#include "geodesy/C_Earth.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/fl_draw.H>
#include <FL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct Rgb
{
    int r, g, b;
};

class Picture
{
public:
    Picture(int w, int h, std::vector<unsigned char> pixels) : m_W(w), m_H(h), m_Pixels(std::move(pixels)) {}

    Rgb at(int x, int y) const
    {
        const unsigned char* p = &m_Pixels[3 * (y * m_W + x)];
        return {p[0], p[1], p[2]};
    }
    template <class Pred> int count(Pred pred, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const
    {
        int n = 0;
        for (int y = y0; y < (y1 < 0 ? m_H : y1); ++y)
            for (int x = x0; x < (x1 < 0 ? m_W : x1); ++x)
                n += pred(at(x, y)) ? 1 : 0;
        return n;
    }
    void save(const std::string& name) const
    {
        const char* dir = std::getenv("ORVENTA_SCREENSHOT_DIR");
        if (!dir)
            return;
        std::ofstream out(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
        out << "P6\n" << m_W << " " << m_H << "\n255\n";
        out.write(reinterpret_cast<const char*>(m_Pixels.data()), static_cast<std::streamsize>(m_Pixels.size()));
    }

private:
    int m_W, m_H;
    std::vector<unsigned char> m_Pixels;
};

bool same(const Rgb& c, Fl_Color colour)
{
    unsigned char r, g, b;
    Fl::get_color(colour, r, g, b);
    return c.r == r && c.g == g && c.b == b;
}

void settle()
{
    Fl::flush();
    for (int i = 0; i < 10; ++i)
        Fl::check();
    Fl::flush();
}

// ---------------------------------------------------------------- top view
// A north-up map: the site at the centre, SCALE pixels per metre.
class SceneMap : public Fl_Widget
{
public:
    static constexpr double SCALE = 5.0;
    struct Placed
    {
        C_MaskingObject* object;
        double north, east;
    };
    SceneMap(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}

    // Screen position of a north-east offset from the site.
    double sx(double east) const { return x() + w() / 2.0 + east * SCALE; }
    double sy(double north) const { return y() + h() / 2.0 - north * SCALE; }

    void draw() override
    {
        fl_color(FL_WHITE);
        fl_rectf(x(), y(), w(), h());
        for (const Placed& p : m_Objects)
        {
            fl_push_matrix();
            fl_translate(sx(p.east), sy(p.north));
            fl_scale(SCALE, -SCALE);
            p.object->draw2D();
            fl_pop_matrix();
            fl_push_matrix();
            fl_translate(sx(p.east), sy(p.north));
            p.object->drawPositionMarker();
            fl_pop_matrix();
        }
        fl_line_style(0);
    }

    std::vector<Placed> m_Objects;
};

class MaskingDrawing : public ::testing::Test
{
protected:
    Geo::C_Earth m_Earth;
};

TEST_F(MaskingDrawing, TopViewsAndMarkersOnTheSceneMap)
{
    C_BuildingMaskObject straight;
    C_BuildingMaskObject turned;
    turned.m_Orientation = 90.0;

    Fl_Double_Window window(0, 0, 400, 300, "Near scene");
    SceneMap* map = new SceneMap(0, 0, 400, 300);
    window.end();
    map->m_Objects = {{&straight, 10, -20}, {&turned, -5, 10}};
    window.show();
    settle();

    // The same drawing into an off-screen image of the window's format, read
    // back from there: other windows of the X server cannot cover it.
    window.make_current();
    const Fl_Offscreen image = fl_create_offscreen(400, 300);
    fl_begin_offscreen(image);
    map->draw();
    std::unique_ptr<uchar[]> raw(fl_read_image(nullptr, 0, 0, 400, 300));
    fl_end_offscreen();
    fl_delete_offscreen(image);
    ASSERT_TRUE(raw);
    const Picture picture(400, 300, std::vector<unsigned char>(raw.get(), raw.get() + 3 * 400 * 300));
    picture.save("masking-top-view");

    const auto red = [](const Rgb& c) { return same(c, FL_RED); };
    const auto green = [](const Rgb& c) { return same(c, FL_DARK_GREEN); };
    // Roof of the straight building: x from -0.75 to 20.75 m east of its corner,
    // y from -0.75 to 10.75 m north of it.
    EXPECT_TRUE(red(picture.at(int(map->sx(-20 + 10)), int(map->sy(10 + 5)))));
    EXPECT_TRUE(red(picture.at(int(map->sx(-20 + 0.2)), int(map->sy(10 + 10.5)))));
    EXPECT_FALSE(red(picture.at(int(map->sx(-20 + 21.5)), int(map->sy(10 + 5)))));
    EXPECT_FALSE(red(picture.at(int(map->sx(-20 + 10)), int(map->sy(10 - 1.5)))));
    const int roofPixels = picture.count(red, int(map->sx(-22)), int(map->sy(22)), int(map->sx(2)), int(map->sy(8)));
    EXPECT_NEAR(roofPixels, 21.5 * 11.5 * 25, 21.5 * 11.5 * 25 * 0.1);

    // Turned by 90 degrees its x axis points south: the roof runs from the corner
    // towards the south and its depth towards the east.
    EXPECT_TRUE(red(picture.at(int(map->sx(10 + 5)), int(map->sy(-5 - 10)))));
    EXPECT_TRUE(red(picture.at(int(map->sx(10 + 9)), int(map->sy(-5 - 19)))));
    EXPECT_FALSE(red(picture.at(int(map->sx(10 + 10)), int(map->sy(-5 + 5)))));

    // Each marker: an unfilled circle of 5 pixels around the corner, over the roof.
    for (const SceneMap::Placed& p : map->m_Objects)
    {
        const int cx = int(map->sx(p.east));
        const int cy = int(map->sy(p.north));
        EXPECT_FALSE(green(picture.at(cx, cy)));
        EXPECT_GT(picture.count(green, cx - 8, cy - 8, cx + 9, cy + 9), 20);
        EXPECT_EQ(picture.count(green, cx - 2, cy - 2, cx + 3, cy + 3), 0);
    }
    EXPECT_EQ(picture.count(green), picture.count(green, 85, 85, 265, 190));
    window.hide();
}

// ---------------------------------------------------------------- 3D view
// Looks at the scene from the south-west, above, with the faces blended as the
// building preview shows them; keeps the picture it drew.
class Preview : public Fl_Gl_Window
{
public:
    Preview(int w, int h, C_MaskingObject& object, const float eye[3], const float target[3])
        : Fl_Gl_Window(0, 0, w, h, "Building preview"), m_Object(object)
    {
        std::copy(eye, eye + 3, m_Eye);
        std::copy(target, target + 3, m_Target);
        mode(FL_RGB | FL_DOUBLE | FL_DEPTH);
    }

    void draw() override
    {
        glViewport(0, 0, w(), h());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45.0, double(w()) / h(), 1.0, 500.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(m_Eye[0], m_Eye[1], m_Eye[2], m_Target[0], m_Target[1], m_Target[2], 0, 0, 1);
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        m_Object.draw3D();
        glFinish();
        // The rows read back bottom up; the picture keeps them top down.
        std::vector<unsigned char> rows(3 * w() * h());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w(), h(), GL_RGB, GL_UNSIGNED_BYTE, rows.data());
        std::vector<unsigned char> flipped(rows.size());
        for (int y = 0; y < h(); ++y)
            std::copy_n(&rows[3 * w() * (h() - 1 - y)], 3 * w(), &flipped[3 * w() * y]);
        m_Picture = std::make_unique<Picture>(w(), h(), std::move(flipped));
    }

    std::unique_ptr<Picture> m_Picture;

private:
    C_MaskingObject& m_Object;
    float m_Eye[3];
    float m_Target[3];
};

bool reddish(const Rgb& c) { return c.r > 120 && c.g < 60 && c.b < 60; }
bool bluish(const Rgb& c) { return c.b > 120 && c.r < 60 && c.g < 60; }
bool white(const Rgb& c) { return c.r > 220 && c.g > 220 && c.b > 220; }
bool greenish(const Rgb& c) { return c.g > 80 && c.r < 60 && c.b < 60; }

std::unique_ptr<Picture> drawIn3D(C_MaskingObject& object, const float eye[3], const float target[3])
{
    Preview preview(400, 300, object, eye, target);
    preview.show();
    // Until the window has been mapped and drawn once (bounded: a picture that
    // never comes fails the test).
    for (int i = 0; i < 200 && !preview.m_Picture; ++i)
        Fl::wait(0.05);
    std::unique_ptr<Picture> picture = std::move(preview.m_Picture);
    preview.hide();
    return picture;
}

TEST_F(MaskingDrawing, BuildingFacesAndOutlinesInThePreview)
{
    C_BuildingMaskObject building;
    const float eye[3] = {-6.0f, -16.0f, 13.0f};
    const float target[3] = {10.0f, 5.0f, 2.0f};
    std::unique_ptr<Picture> picture = drawIn3D(building, eye, target);
    ASSERT_TRUE(picture) << "the OpenGL window was not drawn";
    picture->save("masking-building-3d");

    const int total = 400 * 300;
    const int roof = picture->count(reddish);
    const int walls = picture->count(bluish);
    EXPECT_GT(roof, total / 20) << "roof slopes";
    EXPECT_GT(walls, total / 50) << "walls and gables";
    EXPECT_GT(picture->count(white), 200) << "outlines";
    // The roof is above the walls on the picture.
    const int roofTop = picture->count(reddish, 0, 0, 400, 150);
    const int wallsTop = picture->count(bluish, 0, 0, 400, 150);
    EXPECT_GT(double(roofTop) / roof, double(wallsTop) / walls);
}

// A face of five corners is outlined but not filled; a triangle is filled.
class Pentagon : public C_MaskingObject
{
public:
    Pentagon()
    {
        const float corners[6][3] = {{0, 0, 0}, {8, 0, 0}, {10, 6, 0}, {4, 10, 0}, {-2, 6, 0}, {4, 4, 0}};
        std::copy(&corners[0][0], &corners[0][0] + 18, &m_Points[0][0]);
        for (int i = 0; i < 5; ++i)
            m_Five.m_Vertices.push_back(m_Points[i]);
        m_Five.m_Color[1] = 1.0f;
        m_Three.m_Vertices = {m_Points[0], m_Points[1], m_Points[5]};
        m_Three.m_Color[1] = 1.0f;
        m_Faces = {&m_Five};
        m_pReferenceVertex = m_Points[0];
    }
    float m_Points[6][3];
    C_MaskingFace m_Five;
    C_MaskingFace m_Three;
};

TEST_F(MaskingDrawing, OnlyTrianglesAndQuadrilateralsAreFilled)
{
    Pentagon object;
    const float eye[3] = {4.0f, -12.0f, 20.0f};
    const float target[3] = {4.0f, 5.0f, 0.0f};
    std::unique_ptr<Picture> five = drawIn3D(object, eye, target);
    ASSERT_TRUE(five);
    five->save("masking-pentagon-3d");
    EXPECT_EQ(five->count(greenish), 0);
    EXPECT_GT(five->count(white), 100);

    object.m_Faces = {&object.m_Three};
    std::unique_ptr<Picture> three = drawIn3D(object, eye, target);
    ASSERT_TRUE(three);
    EXPECT_GT(three->count(greenish), 500);
}
} // namespace
