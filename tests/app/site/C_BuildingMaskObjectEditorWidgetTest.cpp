// The building dialog: its sliders write into the building when released, and
// its OpenGL view draws the building where the fixed projection puts it.

#include "SceneTestSupport.h"

#include "app/site/C_BuildingMaskObject3DViewWidget.h"
#include "app/site/C_BuildingMaskObjectEditorWidget.h"

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/I_StringsLocalizer.h"
#include "model/solar/C_BuildingMaskObject.h"
#include "support/Screenshot.h"

#include <FL/Fl_Box.H>
#include <FL/gl.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Dimension = C_BuildingMaskObjectEditorWidget::Dimension;

const double PI = 3.14159265358979323846;

// The pixels of the GL view as the X server shows them, rows top to bottom.
struct GlPixels
{
    // Side of the view in pixels. It serves as both width and height, so the reader is meant for a
    // square view such as the dialog's 480 x 480 one.
    int size = 0;
    std::vector<unsigned char> rgb;

    // Copies the view's current picture once. Later redraws do not reach the copy, so a test that
    // changes the building has to build a new GlPixels.
    explicit GlPixels(C_BuildingMaskObject3DViewWidget& view) : size(view.w())
    {
        view.make_current();
        // Waits for the drawing commands already issued to finish, so that the read below cannot
        // catch a half-drawn frame.
        glFinish();
        // Given a null buffer, the call allocates one with new[], which is why the array form of
        // unique_ptr owns it.
        std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, 0, 0, size, size));
        // A failed read leaves an all-black picture of full size. Indexing then stays valid, and
        // the failure shows up as a building that was not drawn rather than as a crash.
        if (pixels)
            rgb.assign(pixels.get(), pixels.get() + 3 * size * size);
        else
            rgb.assign(static_cast<size_t>(3) * size * size, 0);
    }
    SceneTest::Rgb at(int x, int y) const
    {
        // Three bytes per pixel, row after row: in a 480 pixel view, (x 2, y 1) starts at byte
        // (480 + 2) * 3 = 1446. There is no range check, so x and y must lie in 0 to size - 1.
        const size_t i = (static_cast<size_t>(y) * size + x) * 3;
        return SceneTest::Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // Only exact black counts as background; a pixel of any other shade, however dark, belongs to
    // the building.
    bool isBackground(int x, int y) const { return at(x, y) == SceneTest::Rgb{0, 0, 0}; }
    void writePng(const std::string& name) const
    {
        boost::filesystem::create_directories(ORVENTA_SCREENSHOT_DIR);
        TestSupport::writePng(std::string(ORVENTA_SCREENSHOT_DIR) + "/" + name + ".png", rgb.data(), size, size);
    }
};

// Where the view puts a point of the building, computed here from the view's
// stated geometry: the building centred on the middle of its bounding box,
// turned by 30 degrees about z, then by -80 degrees about x, projected
// orthographically over [-extent, extent] on both axes into 480 x 480 pixels.
struct Projected
{
    double column; // from the left
    double row;    // from the top
};

// For a building 20 x 10 with walls of 2.5 and a roof of 2, seen at extent 20, the point (20, 5,
// 2.25) is 10 to the right of the centre. The turn gives x1 = 8.66 and y1 = 5, the tilt gives y2 =
// 0.87, and the result is column 343.9, row 229.6. The centre itself lands on (240, 240).
Projected project(const C_BuildingMaskObject& b, double extent, double x, double y, double z)
{
    const double px = x - b.m_Width / 2.0;
    const double py = y - b.m_Depth / 2.0;
    const double pz = z - (b.m_WallHeight + b.m_RoofHeight) / 2.0;
    const double turn = 30.0 * PI / 180.0;
    const double x1 = px * std::cos(turn) - py * std::sin(turn);
    const double y1 = px * std::sin(turn) + py * std::cos(turn);
    const double tilt = -80.0 * PI / 180.0;
    // The sine of -80 degrees is negative, so a higher z raises the point on screen. The third
    // rotated coordinate is not computed, because an orthographic projection does not use depth to
    // place a point.
    const double y2 = y1 * std::cos(tilt) - pz * std::sin(tilt);
    const double ndcX = x1 / extent;
    const double ndcY = y2 / extent;
    // Normalized coordinates run from -1 to 1 with y upwards, while picture rows count downwards,
    // hence the subtraction from 480 for the row only.
    return Projected{(ndcX + 1.0) / 2.0 * 480.0, 480.0 - (ndcY + 1.0) / 2.0 * 480.0};
}

struct Box
{
    double left, top, right, bottom;
};

// The screen box of the building's twenty vertices.
Box projectedBox(const C_BuildingMaskObject& b, double extent)
{
    // The box starts inside out, so the first point replaces all four sides. Without any point,
    // left stays greater than right, which marks an empty box.
    Box box{1e9, 1e9, -1e9, -1e9};
    // Vertices are enough: the projection is linear, so a flat face never reaches beyond the box
    // of its own projected corners.
    for (int i = 0; i < C_BuildingMaskObject::VERTEX_COUNT; ++i)
    {
        const float* v = b.getVertex(i);
        const Projected p = project(b, extent, v[0], v[1], v[2]);
        box.left = std::min(box.left, p.column);
        box.right = std::max(box.right, p.column);
        box.top = std::min(box.top, p.row);
        box.bottom = std::max(box.bottom, p.row);
    }
    return box;
}

// The box of the pixels that are not the black background.
Box drawnBox(const GlPixels& pixels)
{
    // Starts inside out like the projected box. If no pixel differs from the background it stays
    // so, and the test of the empty view relies on that.
    Box box{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < pixels.size; ++y)
        for (int x = 0; x < pixels.size; ++x)
            if (!pixels.isBackground(x, y))
            {
                // The template argument is spelled out because the box holds doubles and the loop
                // counts in ints, so the compiler could not deduce a common type.
                box.left = std::min<double>(box.left, x);
                box.right = std::max<double>(box.right, x);
                box.top = std::min<double>(box.top, y);
                box.bottom = std::max<double>(box.bottom, y);
            }
    return box;
}

// Compares whole pixel indices with fractional edges. A pixel is filled when its centre is
// covered, so the last one lies 0.5 to 1.5 before a right or bottom edge: an edge at 343.4 ends on
// pixel 342, which is 1.4 away. That is where the tolerance of 1.5 comes from.
void expectBoxNear(const Box& drawn, const Box& expected, const std::string& what)
{
    EXPECT_NEAR(drawn.left, expected.left, 1.5) << what;
    EXPECT_NEAR(drawn.right, expected.right, 1.5) << what;
    EXPECT_NEAR(drawn.top, expected.top, 1.5) << what;
    EXPECT_NEAR(drawn.bottom, expected.bottom, 1.5) << what;
}

class BuildingDialogTest : public ::testing::Test
{
protected:
    // Runs before the members are destroyed, so the window is already off the screen when the
    // dialog and then the building go away.
    ~BuildingDialogTest() override { m_Dialog.hide(); }

    // Releases slider d at value: what the user's release of the mouse does.
    void release(Dimension d, double value)
    {
        // Setting a valuator's value from code does not fire its callback, so the callback is run
        // by hand. The value is not clamped to the slider's range either, and the ridge test
        // depends on that.
        m_Dialog.getSlider(d)->value(value);
        m_Dialog.getSlider(d)->do_callback();
    }

    Geo::C_Earth m_Earth;
    // Declared before the dialog and therefore destroyed after it: the dialog holds a plain
    // pointer to this building once setObject was called.
    C_BuildingMaskObject m_Building;
    C_BuildingMaskObjectEditorWidget m_Dialog;
};

TEST_F(BuildingDialogTest, IsBuiltHiddenWithTheNewBuildingValues)
{
    EXPECT_FALSE(m_Dialog.shown());
    EXPECT_EQ(m_Dialog.w(), 850);
    EXPECT_EQ(m_Dialog.h(), 500);
    EXPECT_EQ(m_Dialog.getObject(), nullptr);
    EXPECT_EQ(m_Dialog.getView()->getObject(), nullptr);
    EXPECT_EQ(m_Dialog.getView()->x(), 10);
    EXPECT_EQ(m_Dialog.getView()->y(), 10);
    EXPECT_EQ(m_Dialog.getView()->w(), 480);
    EXPECT_EQ(m_Dialog.getView()->h(), 480);

    struct Expected
    {
        double minimum, maximum, step, value;
    };
    // The rows are in the order of the Dimension values, since the loop below casts its index to
    // Dimension: width, depth, wall height, roof height, the two overhangs, ridge position.
    const Expected expected[] = {
        {0.2, 250, 1, 20}, {0.2, 250, 1, 10}, {0, 100, 0.25, 2.5}, {0, 20, 0.5, 2},
        {0, 3, 0.05, 0.75}, {0, 3, 0.05, 0.75}, {0, 10, 0.1, 5},
    };
    for (int d = 0; d < C_BuildingMaskObjectEditorWidget::DIMENSIONS_COUNT; ++d)
    {
        const auto* slider = m_Dialog.getSlider(static_cast<Dimension>(d));
        EXPECT_EQ(slider->x(), 510);
        // One slider every 50 pixels: the first at 35, the seventh at 35 + 50 * 6 = 335.
        EXPECT_EQ(slider->y(), 35 + 50 * d);
        EXPECT_EQ(slider->w(), 250);
        EXPECT_EQ(slider->h(), 25);
        EXPECT_DOUBLE_EQ(slider->minimum(), expected[d].minimum);
        EXPECT_DOUBLE_EQ(slider->maximum(), expected[d].maximum);
        EXPECT_DOUBLE_EQ(slider->step(), expected[d].step);
        EXPECT_DOUBLE_EQ(slider->value(), expected[d].value);
        // With this setting the toolkit holds the callback back until the button is released, so a
        // drag does not reshape the building at every mouse move.
        EXPECT_EQ(slider->when(), FL_WHEN_RELEASE);
        EXPECT_EQ(slider->type(), FL_HOR_NICE_SLIDER);
        EXPECT_EQ(slider->selection_color(), 63u);
    }
    // The start values are a new building's dimensions.
    EXPECT_FLOAT_EQ(m_Building.m_Width, 20.0f);
    EXPECT_FLOAT_EQ(m_Building.m_RidgePosition, 5.0f);
}

// The texts come from the label files, with their units, and follow the language both ways.
TEST_F(BuildingDialogTest, TextsFollowTheLanguage)
{
    struct Language
    {
        const char* name;
        const char* title;
        // Expected texts in Latin-1, in Dimension order. Some literals are cut after an escape
        // because a hex escape swallows every hex digit that follows: without the cut, the b of
        // bord would become part of the character code.
        std::vector<std::string> sliders;
    };
    const Language languages[] = {
        {"Francais",
         "\xC9" "diteur de masques proches",
         {"Largeur (m)", "Profondeur (m)", "Hauteur des murs (m)", "Hauteur du toit (m)",
          "D\xE9" "bord de toit en largeur (m)", "D\xE9" "bord de toit en profondeur (m)",
          "D\xE9" "centrage de la fa\xEEti\xE8" "re (m)"}},
        {"English",
         "Near masks editor",
         {"Width (m)", "Depth (m)", "Wall height (m)", "Roof height (m)", "Roof overhang along the width (m)",
          "Roof overhang along the depth (m)", "Ridge offset (m)"}},
    };
    m_Dialog.setObject(&m_Building);
    for (const Language& language : languages)
    {
        SCOPED_TRACE(language.name);
        // The dialog already exists, so the checks below pass only if a language change reaches
        // the labels of live widgets.
        I_StringsLocalizer::setLanguage(language.name);
        EXPECT_EQ(std::string(m_Dialog.label()), C_CaracterSetConversions::Latin1ToLocal(language.title));
        for (int d = 0; d < C_BuildingMaskObjectEditorWidget::DIMENSIONS_COUNT; ++d)
        {
            const auto* slider = m_Dialog.getSlider(static_cast<Dimension>(d));
            // The slider keeps its text in Latin-1 in getLabel(), while label() holds the
            // converted form that the toolkit draws. Both are checked because they could drift
            // apart.
            EXPECT_EQ(slider->getLabel(), language.sliders[d]);
            EXPECT_EQ(std::string(slider->label()), C_CaracterSetConversions::Latin1ToLocal(language.sliders[d]));
        }
        EXPECT_EQ(std::string(m_Dialog.getOkButton()->label()), "Ok");
        SceneTest::showAndDraw(m_Dialog);
        TestSupport::writeScreenshot(m_Dialog, std::string("building-mask-dialog-") + language.name);
    }
}

TEST_F(BuildingDialogTest, SettingABuildingShowsItsDimensions)
{
    m_Building.m_Width = 12.0f;
    m_Building.m_Depth = 7.0f;
    m_Building.m_WallHeight = 6.25f;
    m_Building.m_RoofHeight = 3.5f;
    m_Building.m_RoofWidthOverhang = 0.4f;
    m_Building.m_RoofDepthOverhang = 1.1f;
    m_Building.m_RidgePosition = 9.0f; // beyond the depth: the ridge slider's maximum is left as it is
    // The fields were written directly, so the vertices have to be recomputed by hand before the
    // building is shown.
    m_Building.updateVertices();
    m_Dialog.setObject(&m_Building);
    // Compared with a small tolerance below because the building stores floats: 0.4f read back as
    // a double is not exactly 0.4.
    const double expected[] = {12.0, 7.0, 6.25, 3.5, 0.4, 1.1, 9.0};
    for (int d = 0; d < C_BuildingMaskObjectEditorWidget::DIMENSIONS_COUNT; ++d)
        EXPECT_NEAR(m_Dialog.getSlider(static_cast<Dimension>(d))->value(), expected[d], 1e-6) << d;
    // The depth is 7 here, yet the maximum keeps its starting value of 10: showing a building does
    // not tie the ridge range to its depth, whereas releasing the depth slider does.
    EXPECT_DOUBLE_EQ(m_Dialog.getSlider(C_BuildingMaskObjectEditorWidget::RIDGE_POSITION)->maximum(), 10.0);
    EXPECT_EQ(m_Dialog.getObject(), &m_Building);
    EXPECT_EQ(m_Dialog.getView()->getObject(), &m_Building);
}

TEST_F(BuildingDialogTest, AReleasedSliderReshapesTheBuildingAndRedrawsTheMap)
{
    Fl_Window mapWindow(100, 100);
    Fl_Box map(0, 0, 100, 100);
    // A window opens itself as the current group when constructed. Closing it keeps widgets
    // created later from becoming its children.
    mapWindow.end();
    m_Dialog.setObject(&m_Building);
    m_Dialog.setMapWidget(&map);

    struct Case
    {
        Dimension dimension;
        double value;
        // A pointer to member, so that one loop can check a different field of the building in
        // each case.
        float C_BuildingMaskObject::*field;
        int vertex, coordinate; // a vertex that moves with the dimension
        double vertexValue;
    };
    // The cases build on each other, so their order matters. The ridge vertex in the roof height
    // row is expected at 9.25 because the row before it set the walls to 5.75, and 5.75 + 3.5 =
    // 9.25. The overhang rows expect negative coordinates because the eaves reach out past the
    // building's origin.
    const Case cases[] = {
        {C_BuildingMaskObjectEditorWidget::WIDTH, 31, &C_BuildingMaskObject::m_Width, 1, 0, 31},
        {C_BuildingMaskObjectEditorWidget::DEPTH, 14, &C_BuildingMaskObject::m_Depth, 2, 1, 14},
        {C_BuildingMaskObjectEditorWidget::WALL_HEIGHT, 5.75, &C_BuildingMaskObject::m_WallHeight, 4, 2, 5.75},
        {C_BuildingMaskObjectEditorWidget::ROOF_HEIGHT, 3.5, &C_BuildingMaskObject::m_RoofHeight, 16, 2, 9.25},
        {C_BuildingMaskObjectEditorWidget::ROOF_WIDTH_OVERHANG, 1.2, &C_BuildingMaskObject::m_RoofWidthOverhang, 8, 0,
         -1.2},
        {C_BuildingMaskObjectEditorWidget::ROOF_DEPTH_OVERHANG, 0.35, &C_BuildingMaskObject::m_RoofDepthOverhang, 8, 1,
         -0.35},
        {C_BuildingMaskObjectEditorWidget::RIDGE_POSITION, 6.3, &C_BuildingMaskObject::m_RidgePosition, 18, 1, 6.3},
    };
    for (const Case& c : cases)
    {
        // Clears the mark left by the previous case, so that any damage found below comes from
        // this release alone.
        map.clear_damage();
        release(c.dimension, c.value);
        EXPECT_FLOAT_EQ(m_Building.*c.field, static_cast<float>(c.value)) << c.dimension;
        EXPECT_FLOAT_EQ(m_Building.getVertex(c.vertex)[c.coordinate], static_cast<float>(c.vertexValue))
            << c.dimension;
        EXPECT_NE(map.damage(), 0) << "map not redrawn after " << c.dimension;
    }
}

TEST_F(BuildingDialogTest, TheDepthLimitsTheRidgeSliderWithoutMovingTheRidge)
{
    m_Dialog.setObject(&m_Building);
    release(C_BuildingMaskObjectEditorWidget::RIDGE_POSITION, 9.0);
    // The ridge already stands at 9 when the depth drops to 8. Only the slider's upper bound
    // follows; the slider's value and the building keep 9.
    release(C_BuildingMaskObjectEditorWidget::DEPTH, 8.0);
    auto* ridge = m_Dialog.getSlider(C_BuildingMaskObjectEditorWidget::RIDGE_POSITION);
    EXPECT_DOUBLE_EQ(ridge->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(ridge->maximum(), 8.0);
    EXPECT_DOUBLE_EQ(ridge->value(), 9.0);
    EXPECT_FLOAT_EQ(m_Building.m_RidgePosition, 9.0f);
    // Moving the ridge slider brings it into the new range.
    ridge->value(ridge->clamp(ridge->value()));
    ridge->do_callback();
    EXPECT_FLOAT_EQ(m_Building.m_RidgePosition, 8.0f);
}

TEST_F(BuildingDialogTest, WithoutABuildingTheSlidersChangeNothing)
{
    Fl_Box map(0, 0, 10, 10);
    m_Dialog.setMapWidget(&map);
    map.clear_damage();
    release(C_BuildingMaskObjectEditorWidget::WIDTH, 50);
    // With a building set, this release would lower the ridge slider's maximum to 3. That it stays
    // at 10 shows that the handler stops before touching any range.
    release(C_BuildingMaskObjectEditorWidget::DEPTH, 3);
    EXPECT_FLOAT_EQ(m_Building.m_Width, 20.0f);
    EXPECT_DOUBLE_EQ(m_Dialog.getSlider(C_BuildingMaskObjectEditorWidget::RIDGE_POSITION)->maximum(), 10.0);
    EXPECT_EQ(map.damage(), 0);
}

TEST_F(BuildingDialogTest, DraggingChangesNothingUntilTheMouseIsReleased)
{
    m_Dialog.setObject(&m_Building);
    SceneTest::showAndDraw(m_Dialog);
    auto* slider = m_Dialog.getSlider(C_BuildingMaskObjectEditorWidget::WIDTH);
    const int y = slider->y() + slider->h() / 2;
    // The toolkit keeps the current event in static fields. They are filled in here because
    // handle() is called directly, with no real mouse event to set the button, the state and the
    // position.
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::e_y = y;
    Fl::e_x = slider->x() + slider->w() / 2;
    slider->handle(FL_PUSH);
    for (int step = 1; step <= 5; ++step)
    {
        Fl::e_x = slider->x() + slider->w() / 2 + 10 * step;
        slider->handle(FL_DRAG);
    }
    // The value is read from the slider instead of being predicted, as it depends on knob size and
    // pixel rounding. The release must then write exactly this number.
    const double dragged = slider->value();
    EXPECT_NE(dragged, 20.0);
    EXPECT_FLOAT_EQ(m_Building.m_Width, 20.0f) << "changed while dragging";
    Fl::e_state = 0;
    slider->handle(FL_RELEASE);
    EXPECT_FLOAT_EQ(m_Building.m_Width, static_cast<float>(dragged));
    EXPECT_FLOAT_EQ(m_Building.getVertex(1)[0], static_cast<float>(dragged));
}

TEST_F(BuildingDialogTest, OkHidesTheDialogThenRunsItsWindowCallback)
{
    struct Probe
    {
        int calls = 0;
        // Starts as true so that the final check cannot pass unless the callback ran and found the
        // window already hidden.
        bool shownDuringCall = true;
        static void run(Fl_Widget* w, void* self)
        {
            auto* probe = static_cast<Probe*>(self);
            ++probe->calls;
            probe->shownDuringCall = w->visible() != 0;
        }
    } probe;
    m_Dialog.set_modal();
    SceneTest::showAndDraw(m_Dialog);
    // Replaces the window callback that the dialog installed for itself, so the hiding seen here
    // is done by the Ok button and not by that handler.
    m_Dialog.callback(Probe::run, &probe);
    m_Dialog.getOkButton()->do_callback();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_FALSE(probe.shownDuringCall);
    EXPECT_FALSE(m_Dialog.shown());
}

TEST_F(BuildingDialogTest, ItsOwnCloseHandlerHidesIt)
{
    m_Dialog.set_modal();
    SceneTest::showAndDraw(m_Dialog);
    m_Dialog.do_callback(); // the window frame's close control
    EXPECT_FALSE(m_Dialog.shown());
    // non_modal() is nonzero for a modal window too, so this holds as long as closing does not
    // reset the window to an ordinary one.
    EXPECT_NE(m_Dialog.non_modal(), 0u);
}

// The building drawn by the OpenGL view lies where the projection puts it:
// its faces fill the box of its projected vertices, the wall facing the
// viewer is blue and the roof slope facing the viewer red.
TEST_F(BuildingDialogTest, TheViewDrawsTheBuildingWhereTheProjectionPutsIt)
{
    struct Case
    {
        float width, depth, wall, roof, ridge;
    };
    const Case cases[] = {
        {20, 10, 2.5, 2, 5}, // a new building
        {16, 12, 6, 3, 4},   // taller, ridge off centre
    };
    C_BuildingMaskObject building;
    for (const Case& c : cases)
    {
        building.m_Width = c.width;
        building.m_Depth = c.depth;
        building.m_WallHeight = c.wall;
        building.m_RoofHeight = c.roof;
        building.m_RidgePosition = c.ridge;
        building.updateVertices();
        m_Dialog.setObject(&building);
        m_Dialog.getView()->invalidate(); // a new projection extent for this width
        SceneTest::showAndDraw(m_Dialog);
        const GlPixels pixels(*m_Dialog.getView());
        const std::string what = "width " + std::to_string(c.width);

        // The extent passed is the building's width, which is what the view takes over when it is
        // validated again.
        expectBoxNear(drawnBox(pixels), projectedBox(building, c.width), what);

        const float a = building.m_RoofWidthOverhang;
        const float b = building.m_RoofDepthOverhang;
        // The middle of the wall at y = 0. For the new building this is (10, 0, 1.25), which lands
        // in pixel (270, 260), well inside the blue face.
        const Projected wall = project(building, c.width, c.width / 2.0, 0.0, c.wall / 2.0);
        EXPECT_EQ(pixels.at(static_cast<int>(wall.column), static_cast<int>(wall.row)), (SceneTest::Rgb{0, 0, 255}))
            << what;
        // Halfway up the front slope, between the eave at y = -b and wall height, and the ridge at
        // full height. With ridge 5 and overhang 0.75, y is 2.125 and z is 3.5.
        const Projected slope =
            project(building, c.width, c.width / 2.0, (c.ridge - b) / 2.0, c.wall + c.roof / 2.0);
        EXPECT_EQ(pixels.at(static_cast<int>(slope.column), static_cast<int>(slope.row)), (SceneTest::Rgb{255, 0, 0}))
            << what;
        // The front eave's right corner is the rightmost point: roof inside, background beyond.
        const Projected corner = project(building, c.width, c.width + a, -b, c.wall);
        // Four pixels to each side leaves room for rounding at the edge. For the new building the
        // corner is at column 386.2, row 236.2, so pixels 382 and 390 of row 236 are looked at.
        EXPECT_FALSE(pixels.isBackground(static_cast<int>(corner.column) - 4, static_cast<int>(corner.row))) << what;
        EXPECT_TRUE(pixels.isBackground(static_cast<int>(corner.column) + 4, static_cast<int>(corner.row))) << what;
        if (c.width == 20)
            pixels.writePng("building-mask-3d-view");
    }
    TestSupport::writeScreenshot(m_Dialog, "building-mask-dialog");
}

TEST_F(BuildingDialogTest, TheProjectionExtentFollowsTheWidthOfTheLastValidation)
{
    m_Dialog.setObject(&m_Building);
    SceneTest::showAndDraw(m_Dialog);
    expectBoxNear(drawnBox(GlPixels(*m_Dialog.getView())), projectedBox(m_Building, 20.0), "width 20");

    // Wider without a resize: the extent stays 20 and the building grows on screen.
    release(C_BuildingMaskObjectEditorWidget::WIDTH, 30.0);
    SceneTest::settle();
    expectBoxNear(drawnBox(GlPixels(*m_Dialog.getView())), projectedBox(m_Building, 20.0), "width 30, extent 20");

    // A new validation (as after a resize) takes the new width.
    m_Dialog.getView()->invalidate();
    // invalidate() only marks the projection as out of date; the redraw is what makes the view set
    // it up again with the width of 30.
    m_Dialog.getView()->redraw();
    SceneTest::settle();
    expectBoxNear(drawnBox(GlPixels(*m_Dialog.getView())), projectedBox(m_Building, 30.0), "width 30, extent 30");
}

TEST_F(BuildingDialogTest, WithoutABuildingTheViewIsEmpty)
{
    m_Dialog.setObject(&m_Building);
    SceneTest::showAndDraw(m_Dialog);
    // The building was drawn first, so a view that merely skipped its drawing without clearing
    // would still show the old picture and fail.
    m_Dialog.setObject(nullptr);
    EXPECT_EQ(m_Dialog.getView()->getObject(), nullptr);
    SceneTest::settle();
    const GlPixels pixels(*m_Dialog.getView());
    const Box drawn = drawnBox(pixels);
    // Holds only for the untouched starting box, that is, when not one pixel differs from black.
    EXPECT_GT(drawn.left, drawn.right) << "something was drawn";
}
} // namespace
