/*
 * Lays the module grid of a field and draws it to scale. computeModuleGrid stores counts, margins
 * and module sides, and draw combines these stored values with sizes and spacings read directly
 * from the field. After any change to the field the grid must therefore be computed again before
 * the next redraw, or the two would disagree.
 */
#include "screens/results/widgets/C_PVFieldMockupWidget.h"

#include "model/pv/C_PVField.h"
#include "screens/results/widgets/ModuleGrid.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

namespace
{
// Truncation toward zero of a pixel size; not finite or out of range gives 0.
int pixels(double v)
{
    if (!std::isfinite(v) || v <= 0.0)
        return 0;
    // The cap keeps the cast within the range of int; below it, 3.9 becomes 3.
    return v >= 1e6 ? 1000000 : static_cast<int>(v);
}
} // namespace

C_PVFieldMockupWidget::C_PVFieldMockupWidget(int x, int y)
    : I_StringsLocalizer("PVFieldMockupWidget.xml")
    , Widget<Fl_Group>(x, y, 510, 330)
    , m_PVField(nullptr)
    , m_ColumnsCount(0)
    , m_RowsCount(0)
    , m_VerticalHalfMargin(0.0)
    , m_HorizontalHalfMargin(0.0)
    , m_ModuleAlongLength(0.0)
    , m_ModuleAlongWidth(0.0)
{
    box(FL_NO_BOX);
    color(FL_GRAY);
    // Closes this group at once, so that widgets the holder creates next join the holder and not
    // the mock-up.
    end();
}

C_PVFieldMockupWidget::~C_PVFieldMockupWidget() = default;

void C_PVFieldMockupWidget::setLabels()
{
}

// Without a field the former results stay as they were. Nothing is redrawn here; the caller asks
// for that.
void C_PVFieldMockupWidget::computeModuleGrid()
{
    if (m_PVField == nullptr)
        return;
    const ModuleGrid::Grid grid = FieldLayout::fittingGrid(*m_PVField);
    m_ColumnsCount = grid.columns;
    m_RowsCount = grid.rows;
    m_HorizontalHalfMargin = grid.horizontalHalfMargin;
    m_VerticalHalfMargin = grid.verticalHalfMargin;
    const FieldLayout::ModuleSides sides = FieldLayout::moduleSides(*m_PVField);
    m_ModuleAlongLength = sides.alongLength;
    m_ModuleAlongWidth = sides.acrossWidth;
}

double C_PVFieldMockupWidget::computeMetresPerPixel() const
{
    if (m_PVField == nullptr)
        return 0.0;
    // The larger scale is the one at which both directions fit. In a widget of 510 by 330, a field
    // of 20 m by 10 m gives 20 / 500 = 0.04 and 10 / 320 = 0.03125; at 0.04 it is drawn 500 by 250
    // pixels.
    return std::max(m_PVField->getFieldLength() / (w() - 10), m_PVField->getFieldWidth() / (h() - 10));
}

void C_PVFieldMockupWidget::draw()
{
    const int X = x();
    const int Y = y();
    fl_push_clip(X, Y, w(), h());
    fl_rectf(X, Y, w(), h(), FL_GRAY);
    const double s = computeMetresPerPixel();
    // Without a field, or with one of no size, only the background.
    if (m_PVField == nullptr || !std::isfinite(s) || s <= 0.0)
    {
        // The clip must be popped on this early return too, or it would go on cutting what other
        // widgets draw.
        fl_pop_clip();
        return;
    }
    const double sh = m_PVField->getHorizontalModulesSpacing();
    const double sv = m_PVField->getVerticalModulesSpacing();
    const int mx = pixels(m_ModuleAlongLength / s);
    const int my = pixels(m_ModuleAlongWidth / s);
    const int Lp = pixels(m_PVField->getFieldLength() / s);
    const int Wp = pixels(m_PVField->getFieldWidth() / s);
    // Module and spacing are added before truncation. At 0.04 m per pixel, a module of 1.7 m takes
    // 42 pixels, and with a spacing of 0.05 m the pitch is 43, which leaves a gap of one pixel.
    const int px = pixels((m_ModuleAlongLength + sh) / s);
    const int py = pixels((m_ModuleAlongWidth + sv) / s);
    const int ox = ModuleGrid::gridOffset(Lp, m_ColumnsCount, px, sh / s);
    const int oy = ModuleGrid::gridOffset(Wp, m_RowsCount, py, sv / s);
    // The middle of the first module, through which the string lines run.
    const int lx = mx / 2 + ox;
    const int ly = my / 2 + oy;

    fl_rectf(X + 5, Y + 5, Lp, Wp, 255, 255, 255);
    fl_color(FL_BLACK);
    fl_rect(X + 5, Y + 5, Lp, Wp);

    // A grid whose pitch is under one pixel cannot be drawn module by module.
    const bool drawable = px > 0 && py > 0;
    // Skipping a finer pitch also spares the loops below the billions of rectangles of a very
    // large field.
    if (drawable)
    {
        fl_color(FL_BLACK);
        // One line per string, as many as the designer's gridParallelCount, reaching 5 pixels past
        // the field at both ends. Lines come before modules, which then cover them except in the
        // gaps.
        if (m_PVField->getSerialWiringIsTowardWidth())
            for (unsigned int r = 0; r < m_RowsCount; ++r)
                fl_line(X, Y + 5 + ly + static_cast<int>(r) * py, X + Lp + 10, Y + 5 + ly + static_cast<int>(r) * py);
        else
            for (unsigned int c = 0; c < m_ColumnsCount; ++c)
                fl_line(X + 5 + lx + static_cast<int>(c) * px, Y, X + 5 + lx + static_cast<int>(c) * px, Y + Wp + 10);
        for (unsigned int r = 0; r < m_RowsCount; ++r)
            for (unsigned int c = 0; c < m_ColumnsCount; ++c)
            {
                const int mxPos = X + 5 + ox + static_cast<int>(c) * px;
                const int myPos = Y + 5 + oy + static_cast<int>(r) * py;
                fl_rectf(mxPos, myPos, mx, my, 0, 0, 255);
                // The blue fill changed the current colour, so black is set again for each
                // outline.
                fl_color(FL_BLACK);
                fl_rect(mxPos, myPos, mx, my);
            }
    }
    fl_pop_clip();
}
