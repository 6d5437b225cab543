#include "app/site/C_BasicMaskEditorIhm.h"

#include "app/site/C_MaskSceneEditorWidget.h"
#include "app/site/FarMaskDiagram.h"
#include "app/site/FarMaskFile.h"

#include "catalogue/ShownNumbers.h"
#include "catalogue/TextPattern.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "model/solar/C_MaskingObject.h"
#include "model/solar/C_PVSite.h"
#include "model/solar/HorizonMask.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/generic/TypedRanges.h"
#include "screens/results/charts/C_ChartPainter.h"
#include "screens/results/charts/SunPathLines.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <boost/format.hpp>

#include <optional>
#include <string>
#include <vector>

using FarMaskDiagram::C_DiagramMapping;
using FarMaskDiagram::Point;
using FarMaskDiagram::Polyline;

namespace
{
const Fl_Color BLACK = 56;
const Fl_Color DARK_RED = 72;
const Fl_Color RED = 88;
const Fl_Color BLUE = 216;
const Fl_Color DARK_GREEN = 60;
const Fl_Color WHITE = 255;

// Right column: the point list, the two inputs, then the five buttons, all
// within the 460 pixels of the site editor's tab page.
const int COLUMN_X = 760;
const int COLUMN_WIDTH = 200;
const int BUTTON_HEIGHT = 30;

int buttonY(int row)
{
    return 285 + 33 * row;
}

const char* const MONTH_KEYS[12] = {"LABEL_JANUARY", "LABEL_FEBRUARY", "LABEL_MARCH",     "LABEL_APRIL",
                                    "LABEL_MAY",     "LABEL_JUNE",     "LABEL_JULY",      "LABEL_AUGUST",
                                    "LABEL_SEPTEMBER", "LABEL_OCTOBER", "LABEL_NOVEMBER", "LABEL_DECEMBER"};
const char* const AXIS_KEYS[5] = {"LABEL_NORTHLEFT", "LABEL_EAST", "LABEL_SOUTH", "LABEL_WEST", "LABEL_NORTHRIGHT"};
const int AXIS_OFFSETS[5] = {0, 180, 361, 542, 722};

Widget<Fl_Button>* makeButton(int x, int y, int w)
{
    auto* button = new Widget<Fl_Button>(x, y, w, BUTTON_HEIGHT);
    button->box(FL_PLASTIC_UP_BOX);
    return button;
}

// A transit that can answer for a time of day.
bool hasSamples(const C_SunTransit& transit)
{
    return transit.getDataSetByDate().size() >= 2;
}

// Draws the pieces of a sun line (degrees) through the charts' painter, each
// vertex on the pixel fl_vertex would take (the coordinates cut to integers).
void drawLines(const std::vector<Polyline>& pieces, const C_DiagramMapping& mapping)
{
    C_ChartPainter& painter = C_ChartPainter::current();
    std::vector<C_ChartPainter::Point> pixels;
    for (const Polyline& piece : pieces)
    {
        pixels.clear();
        for (const Point& p : piece)
            pixels.push_back({static_cast<int>(mapping.toX(p.first)), static_cast<int>(mapping.toY(p.second))});
        painter.polyline(pixels);
    }
}

// Fills a polygon of pixel vertices.
void fillPolygon(const Polyline& vertices)
{
    if (vertices.empty())
        return;
    fl_begin_complex_polygon();
    for (const Point& p : vertices)
        fl_vertex(p.first, p.second);
    fl_end_complex_polygon();
}

// Fills an outline part given in radians.
void fillOutlinePart(const Polyline& part, const C_DiagramMapping& mapping)
{
    Polyline pixels;
    pixels.reserve(part.size());
    for (const Point& p : part)
        pixels.emplace_back(mapping.toX(p.first * Units::RAD_TO_DEG), mapping.toY(p.second * Units::RAD_TO_DEG));
    fillPolygon(pixels);
}

// Keeps the window inactive while a long command runs, whatever way it ends.
class C_InactiveWindow
{
public:
    explicit C_InactiveWindow(Fl_Widget* widget) : m_Window(widget->top_window())
    {
        if (m_Window)
            m_Window->deactivate();
    }
    ~C_InactiveWindow()
    {
        if (m_Window)
            m_Window->activate();
    }
    C_InactiveWindow(const C_InactiveWindow&) = delete;
    C_InactiveWindow& operator=(const C_InactiveWindow&) = delete;

private:
    Fl_Window* m_Window;
};
} // namespace

C_BasicMaskEditorIhm::C_BasicMaskEditorIhm()
    : I_StringsLocalizer("BasicMaskEditorIhm.xml"), Widget<Fl_Group>(0, 0, EDITOR_WIDTH, EDITOR_HEIGHT),
      m_Site(nullptr), m_NearMaskEditor(nullptr), m_EarthFileName(C_TerrainHorizon::EARTH_FILE)
{
    addStringsFileName("StandartLabels.xml");
    createWidgets();
    bindCallBacks();
    m_PlacedBoundaries = FarMaskDiagram::ensureBoundaryPoints(m_MaskData);
    updatePointList();
    setLabels();
    end();

    // A window of its own, whatever group the owner is building.
    Fl_Group* const building = Fl_Group::current();
    Fl_Group::current(nullptr);
    m_NearMaskEditor = new C_MaskSceneEditorWidget(nullptr);
    Fl_Group::current(building);
    m_NearMaskEditor->set_modal();
    m_NearMaskEditor->hide();
    setCallBack(m_NearMaskEditor, &C_BasicMaskEditorIhm::command<&C_BasicMaskEditorIhm::onNearSceneChanged>);

    show();
}

C_BasicMaskEditorIhm::~C_BasicMaskEditorIhm()
{
    delete m_NearMaskEditor;
    m_NearMaskEditor = nullptr;
}

void C_BasicMaskEditorIhm::createWidgets()
{
    m_OpenMaskFileButton = makeButton(COLUMN_X, buttonY(3), COLUMN_WIDTH);

    m_DiagramBox = new Widget<Fl_Box>(DIAGRAM_X, DIAGRAM_Y, DIAGRAM_WIDTH, DIAGRAM_HEIGHT);
    m_DiagramBox->box(FL_DOWN_BOX);
    m_DiagramBox->color(WHITE);

    const int x = DIAGRAM_X, y = DIAGRAM_Y;
    for (int m = 0; m < 12; ++m)
    {
        const int boxX = m < 6 ? x + 35 : x + 575;
        const int boxY = m < 6 ? y + 225 - 20 * m : y + 125 + 20 * (m - 6);
        m_MonthBoxes[m] = new Widget<Fl_Box>(boxX, boxY, 30, 15);
        m_MonthBoxes[m]->labelsize(10);
        m_MonthBoxes[m]->align(FL_ALIGN_RIGHT);
    }
    for (int k = 0; k < 5; ++k)
    {
        // Wide enough for the longest direction name, centred on its tick.
        const int left = k == 0 || k == 4 ? x + AXIS_OFFSETS[k] : x + AXIS_OFFSETS[k] - 12;
        m_AxisBoxes[k] = new Widget<Fl_Box>(left, y + 370, k == 4 ? 25 : 50, 25);
        if (k == 0)
            m_AxisBoxes[k]->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT);
        else if (k == 4)
            m_AxisBoxes[k]->align(FL_ALIGN_LEFT);
    }

    m_PointList = new Widget<Fl_Hold_Browser>(COLUMN_X, 10, COLUMN_WIDTH, 165);
    m_PointList->textfont(FL_COURIER);
    m_RemovePointButton = makeButton(COLUMN_X, buttonY(2), COLUMN_WIDTH);
    m_ModifyPointButton = makeButton(COLUMN_X, buttonY(1), COLUMN_WIDTH);
    m_AddPointButton = makeButton(COLUMN_X, buttonY(0), COLUMN_WIDTH);
    m_AutomaticMaskButton = makeButton(COLUMN_X, buttonY(4), COLUMN_WIDTH);
    m_NearMaskEditorButton = makeButton(DIAGRAM_X, 428, 250);

    m_AzimuthInput = new Widget<Fl_Value_Input>(COLUMN_X, 195, COLUMN_WIDTH, BUTTON_HEIGHT);
    m_AzimuthInput->align(FL_ALIGN_TOP_LEFT);
    m_ElevationInput = new Widget<Fl_Value_Input>(COLUMN_X, 245, COLUMN_WIDTH, BUTTON_HEIGHT);
    m_ElevationInput->align(FL_ALIGN_TOP_LEFT);
    // A point's azimuth and elevation are judged against their ranges in the
    // table of ranges when their field is left, as every value typed.
    for (const auto& field : valueFields())
        giveRange(*field.first, *field.second);
}

std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> C_BasicMaskEditorIhm::valueFields() const
{
    return {{m_AzimuthInput, &ValueFields::SITE_MASK_AZIMUTH}, {m_ElevationInput, &ValueFields::SITE_MASK_ELEVATION}};
}

void C_BasicMaskEditorIhm::giveRange(Widget<Fl_Value_Input>& input, const C_ValueField& value)
{
    TypedRanges::give(input, value);
    // The refusal is noted too: a point typed with a refused number is not
    // added nor changed with the number the field kept instead.
    const std::function<std::string(double)> rule = TypedRanges::rule(value);
    input.setRule(
        [this, rule](double typed)
        {
            std::string refusal = rule(typed);
            if (!refusal.empty())
                m_PointRefused = true;
            return refusal;
        },
        value.m_Range.m_Low < 0.0);
    input.callback(&C_BasicMaskEditorIhm::onPointTyped, this);
    input.when(FL_WHEN_CHANGED | FL_WHEN_NOT_CHANGED);
}

void C_BasicMaskEditorIhm::onPointTyped(Fl_Widget*, void* self)
{
    static_cast<C_BasicMaskEditorIhm*>(self)->m_PointRefused = false;
}

bool C_BasicMaskEditorIhm::pointTyped()
{
    // Text still being typed is judged first, as leaving its field does.
    I_ValueField::commitFocused();
    const bool refused = m_PointRefused;
    m_PointRefused = false;
    return !refused;
}

template <void (C_BasicMaskEditorIhm::*Action)()>
void C_BasicMaskEditorIhm::command()
{
    UserDialogs::runCommand([this] { (this->*Action)(); });
}

void C_BasicMaskEditorIhm::bindCallBacks()
{
    using Self = C_BasicMaskEditorIhm;
    setCallBack(m_PointList, &Self::command<&Self::onPointSelected>);
    setCallBack(m_RemovePointButton, &Self::command<&Self::onRemovePoint>);
    setCallBack(m_ModifyPointButton, &Self::command<&Self::onModifyPoint>);
    setCallBack(m_AddPointButton, &Self::command<&Self::onAddPoint>);
    setCallBack(m_OpenMaskFileButton, &Self::command<&Self::onImportMaskFile>);
    setCallBack(m_AutomaticMaskButton, &Self::command<&Self::onAutomaticMask>);
    setCallBack(m_NearMaskEditorButton, &Self::command<&Self::onOpenNearMaskEditor>);
}

void C_BasicMaskEditorIhm::setLabels()
{
    m_OpenMaskFileButton->setLabel(getString("LABEL_OPEN_MASKFILE"));
    m_RemovePointButton->setLabel(getString("LABEL_REMOVE_POINT"));
    m_ModifyPointButton->setLabel(getString("LABEL_MODIFY_POINT"));
    m_AddPointButton->setLabel(getString("LABEL_ADD_POINT"));
    m_AutomaticMaskButton->setLabel(getString("LABEL_MASKAUTO"));
    m_NearMaskEditorButton->setLabel(getString("LABEL_CLOSEMASKSEDITOR"));
    m_AzimuthInput->setLabel(getString("LABEL_AZIMUT"));
    m_ElevationInput->setLabel(getString("LABEL_ELEVATION"));
    for (int m = 0; m < 12; ++m)
        m_MonthBoxes[m]->setLabel(getString(MONTH_KEYS[m]));
    for (int k = 0; k < 5; ++k)
        m_AxisBoxes[k]->setLabel(getString(AXIS_KEYS[k]));
}

void C_BasicMaskEditorIhm::setSite(C_PVSite* site)
{
    m_Site = site;
    m_NearMaskEditor->setSite(site);
}

void C_BasicMaskEditorIhm::setMaskData(const std::map<double, double>& mask)
{
    // A point outside the turn is refused, as the site refuses it.
    HorizonMask::refuseStrayPoints(mask);
    if (mask == m_MaskData)
    {
        redraw();
        return;
    }
    const int selected = m_PointList->value();
    m_MaskData = mask;
    m_PlacedBoundaries = FarMaskDiagram::completeTakenMask(m_MaskData);
    updatePointList();
    const int line = FarMaskDiagram::lineAfterReplacement(selected, m_PointList->size());
    if (line != 0)
        m_PointList->value(line);
    redraw();
}

double C_BasicMaskEditorIhm::computeHorizonElevation(double azimuth)
{
    return m_TerrainHorizon.computeHorizonElevation(azimuth);
}

void C_BasicMaskEditorIhm::importMaskFile(const std::string& path)
{
    // Read apart: the mask changes only when the file was accepted; the
    // point lines it had to skip are then listed to the user.
    std::map<double, double> fromFile;
    const std::vector<FarMaskFile::SkippedLine> skipped = FarMaskFile::importMaskFile(path, fromFile);
    FarMaskDiagram::mergeImported(m_MaskData, fromFile, m_PlacedBoundaries);
    updatePointList();
    if (!skipped.empty())
        UserDialogs::alert(FarMaskFile::describeSkippedLines(getString("LABEL_MASKFILE_SKIPPED_LINES"), path, skipped));
}

// ------------------------------------------------------------ point list

void C_BasicMaskEditorIhm::updatePointList()
{
    m_PointList->clear();
    for (const auto& entry : m_MaskData)
        m_PointList->addItem(FarMaskDiagram::formatPointLine(entry.first, entry.second));
}

void C_BasicMaskEditorIhm::placeMissingBoundaryPoints()
{
    const FarMaskDiagram::PlacedBoundaries inserted = FarMaskDiagram::ensureBoundaryPoints(m_MaskData);
    m_PlacedBoundaries.insert(inserted.begin(), inserted.end());
}

void C_BasicMaskEditorIhm::selectLine(int line)
{
    if (line >= 1 && line <= m_PointList->size())
        m_PointList->value(line);
    else
        m_PointList->deselect();
    onPointSelected();
}

std::optional<double> C_BasicMaskEditorIhm::selectedAzimuth() const
{
    // The list holds one line per point of the mask, in the mask's order: the
    // line chosen is that point, whatever its figures.
    return FarMaskDiagram::azimuthOfLine(m_MaskData, m_PointList->value());
}

void C_BasicMaskEditorIhm::changed()
{
    redraw();
    do_callback();
}

void C_BasicMaskEditorIhm::onPointSelected()
{
    const std::optional<double> azimuth = selectedAzimuth();
    if (!azimuth)
        return;
    m_AzimuthInput->value(*azimuth);
    m_ElevationInput->value(m_MaskData.at(*azimuth));
    m_PointRefused = false;
}

void C_BasicMaskEditorIhm::onAddPoint()
{
    if (!pointTyped())
        return;
    const double azimuth = m_AzimuthInput->value();
    placed(FarMaskDiagram::addPoint(m_MaskData, azimuth, m_ElevationInput->value()), azimuth);
}

void C_BasicMaskEditorIhm::onModifyPoint()
{
    if (!pointTyped())
        return;
    const std::optional<double> from = selectedAzimuth();
    if (!from)
        return;
    // The selected point goes to the azimuth and elevation typed.
    const double to = m_AzimuthInput->value();
    const FarMaskDiagram::Placing placing = FarMaskDiagram::movePoint(m_MaskData, *from, to, m_ElevationInput->value());
    // A boundary point the designer changed is the designer's; one moved
    // away is placed again by the editor.
    if (placing == FarMaskDiagram::Placing::PLACED)
        m_PlacedBoundaries.erase(*from);
    placed(placing, to);
}

void C_BasicMaskEditorIhm::placed(FarMaskDiagram::Placing placing, double azimuth)
{
    switch (placing)
    {
    case FarMaskDiagram::Placing::AZIMUTH_TAKEN:
        // A point already at that azimuth is never replaced: the designer is told.
        UserDialogs::alert(TextPattern::fill(getString("LABEL_POINT_AZIMUTH_TAKEN"), {ShownNumbers::typed(azimuth)}),
                           getString("LABEL_OK"));
        return;
    case FarMaskDiagram::Placing::NOT_A_POINT:
        return;
    case FarMaskDiagram::Placing::PLACED:
        break;
    }
    // The point placed stays chosen, its numbers in the fields.
    placeMissingBoundaryPoints();
    updatePointList();
    selectLine(FarMaskDiagram::lineOfAzimuth(m_MaskData, azimuth));
    changed();
}

void C_BasicMaskEditorIhm::onRemovePoint()
{
    const std::optional<double> azimuth = selectedAzimuth();
    if (!azimuth)
        return;
    const int line = m_PointList->value();
    const int countBefore = static_cast<int>(m_MaskData.size());
    m_MaskData.erase(*azimuth);
    m_PlacedBoundaries.erase(*azimuth);
    placeMissingBoundaryPoints();
    updatePointList();
    selectLine(FarMaskDiagram::lineAfterRemoval(line, countBefore));
    changed();
}

// ------------------------------------------------------------ commands

void C_BasicMaskEditorIhm::onImportMaskFile()
{
    UserDialogs::choice(getString("LABEL_MASKFILE_EXPORT_SETTINGS"), "Ok");
    C_FileChooserRequest request;
    request.m_Kind = C_FileChooserRequest::OPEN_FILE;
    request.m_Title = getString("LABEL_OPEN_MASKFILE_TITLE");
    request.m_Filter = getString("LABEL_MASK_FILES") + "\t*.masque.txt";
    const std::string path = UserDialogs::chooseFile(request);
    // A file that cannot be read is reported and leaves the mask as it was;
    // the owner takes the editor's mask in every case.
    if (!path.empty())
        UserDialogs::runCommand([this, &path] { importMaskFile(path); });
    changed();
}

void C_BasicMaskEditorIhm::onAutomaticMask()
{
    if (!m_Site)
        throw C_ZarkelException("No site for the automatic horizon");
    // Points of the user's own are replaced only when the user presses
    // "Replace": Cancel is the button Enter presses, and Escape and the close
    // box (the left-out button 0) keep the points too.
    const int replace = 2;
    if (FarMaskDiagram::holdsOwnPoints(m_MaskData) &&
        UserDialogs::choice(getString("LABEL_MASKAUTO_REPLACE"), std::string(), getString("LABEL_CANCEL"),
                            getString("LABEL_MASKAUTO_CONFIRM")) != replace)
        return;
    {
        const C_InactiveWindow inactive(this);
        if (!m_TerrainHorizon.isEarthLoaded())
        {
            UserDialogs::choice(getString("LABEL_DBWILLLOAD"), "Ok");
            m_TerrainHorizon.loadEarth(m_EarthFileName);
        }
        const Geo::C_GeoPoint& place = m_Site->getGeoPoint();
        // A failure on the way (terrain tile, geoid) leaves the mask as it was.
        std::map<double, double> mask = m_TerrainHorizon.computeMask(place.get_Lat(), place.get_Lon());
        m_MaskData.swap(mask);
    }
    m_PlacedBoundaries = FarMaskDiagram::ensureBoundaryPoints(m_MaskData);
    updatePointList();
    changed();
}

void C_BasicMaskEditorIhm::onOpenNearMaskEditor()
{
    UserDialogs::choice(getString("LABEL_CLOSEMASKSEDITORWARNING"), getString("LABEL_OK"));
    m_NearMaskEditor->setSite(m_Site);
    m_NearMaskEditor->show();
    m_NearMaskEditor->position((Fl::w() - m_NearMaskEditor->w()) / 2, (Fl::h() - m_NearMaskEditor->h()) / 2);
}

void C_BasicMaskEditorIhm::onNearSceneChanged()
{
    for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window))
        window->redraw();
    // The window frame's close control lands here too: it closes the window,
    // as the user expects, once the diagram has been told to follow.
    if (Fl::event() == FL_CLOSE)
        m_NearMaskEditor->hide();
}

// ------------------------------------------------------------ drawing

void C_BasicMaskEditorIhm::draw()
{
    Widget<Fl_Group>::draw();
    const int x = m_DiagramBox->x(), y = m_DiagramBox->y();
    drawGrid(x, y);
    fl_push_clip(x, y, m_DiagramBox->w(), m_DiagramBox->h());
    drawMask(x, y);
    drawNearObstacles(x, y);
    fl_push_clip(x, y + 2, m_DiagramBox->w(), m_DiagramBox->h() - 4);
    drawSunPaths(x, y);
    fl_pop_clip();
    fl_pop_clip();
    drawMonthNames();
    fl_line_style(0);
}

void C_BasicMaskEditorIhm::drawMonthNames()
{
    // Drawn again over the horizon's fill and the sun lines, each on the
    // diagram's background, as wide and high as its letters: a ridge that
    // rises behind a name leaves it readable, and the leader lines keep the
    // ends that point at it.
    for (Widget<Fl_Box>* month : m_MonthBoxes)
    {
        int width = 0, height = 0;
        month->measure_label(width, height);
        fl_color(m_DiagramBox->color());
        fl_rectf(month->x() + month->w() - 2, month->y() + (month->h() - height) / 2 - 1, width + 4, height + 2);
        draw_outside_label(*month);
    }
}

void C_BasicMaskEditorIhm::drawGrid(int x, int y)
{
    fl_color(BLACK);
    fl_line_style(FL_SOLID, 1);
    for (int k = 0; k <= 11; ++k)
        fl_line(x + 2 + 60 * k, y + 363, x + 2 + 60 * k, y + 368);
    fl_line_style(FL_DASH, 1);
    for (int k = 1; k <= 11; ++k)
        fl_line(x + 2 + 60 * k, y + 2, x + 2 + 60 * k, y + 362);
    fl_font(FL_HELVETICA, 10);
    for (int e = 0; e <= 85; e += 5)
    {
        const int row = y + 4 * (90 - e) + 1;
        fl_line_style(FL_SOLID, 1);
        fl_draw((boost::format("%d") % e).str().c_str(), x - 25, y + 4 * (90 - e) + 4);
        fl_line(x - 5, row, x, row);
        fl_line_style(FL_DASH, 1);
        fl_line(x, row, x + 721, row);
    }
    fl_line_style(FL_SOLID, 1);
}

void C_BasicMaskEditorIhm::drawMask(int x, int y)
{
    fl_color(DARK_RED);
    fl_line_style(FL_SOLID, 1);
    fillPolygon(FarMaskDiagram::maskPolygon(m_MaskData, C_DiagramMapping{x, y}));
}

void C_BasicMaskEditorIhm::drawNearObstacles(int x, int y)
{
    const C_DiagramMapping mapping{x, y};
    fl_color(RED);
    fl_line_style(FL_SOLID, 1);
    for (const C_MaskingObject* object : m_NearMaskEditor->getMaskingObjects())
        for (const C_MaskingObject::Contour& contour : object->computeMaskContours())
        {
            const FarMaskDiagram::C_OutlineParts parts =
                FarMaskDiagram::splitOutline(Polyline(contour.begin(), contour.end()));
            fillOutlinePart(parts.m_NearZero, mapping);
            fillOutlinePart(parts.m_NearTwoPi, mapping);
        }
}

void C_BasicMaskEditorIhm::drawSunPaths(int x, int y)
{
    if (!m_Site)
        return;
    for (int m = 0; m < 12; ++m)
        if (!hasSamples(m_Site->getSunTransit(m)))
            return;
    const C_DiagramMapping mapping{x, y};
    // The positions below the horizon are drawn too: the clip ends the lines
    // on the horizon row.
    const SunPathLines::BelowHorizon below = SunPathLines::BelowHorizon::Drawn;
    C_ChartPainter& painter = C_ChartPainter::current();

    painter.setColor(BLACK);
    painter.setLineStyle(FL_SOLID, 1);
    for (int m = 0; m < 12; ++m)
        drawLines(SunPathLines::dayPath(*m_Site, m, below), mapping);

    painter.setLineStyle(FL_DASH, 1);
    for (int h = 0; h < 24; ++h)
    {
        painter.setColor(h == 12 ? RED : BLUE);
        drawLines(SunPathLines::hourLoopPath(*m_Site, h, below), mapping);
    }

    painter.setColor(DARK_GREEN);
    painter.setLineStyle(FL_SOLID, 1);
    for (const Polyline& line : FarMaskDiagram::leaderLines(*m_Site, mapping))
        painter.line(static_cast<int>(line.front().first), static_cast<int>(line.front().second),
                     static_cast<int>(line.back().first), static_cast<int>(line.back().second));
}
