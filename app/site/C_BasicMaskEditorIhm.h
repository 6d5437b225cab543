#pragma once
// Editor of a site's far-horizon mask: the skyline's elevation (degrees) as a
// function of the azimuth (degrees from south, east negative), kept as a sorted
// set of points. It shows the mask on the site's sun-path diagram (monthly sun
// paths, hour loops, the mask filled below its skyline and the outlines of the
// near obstacles), lists the points and lets the user add, change and remove
// them (a point's azimuth and elevation typed are judged against their ranges
// in the table of ranges, and a refused one told and not added; a point is
// changed or removed as the list's line chosen; a point is added at, or moved
// to, the azimuth typed unless another point lies there, which is told, and
// stays chosen in the list), compute the
// whole mask from the terrain model, or merge a mask file
// exported by Quintarn. It owns the near-mask scene window, whose obstacles are
// drawn on the diagram and change nothing in the mask.
//
// For the owner (the site editor's mask page): setSite(), setMaskData() at
// every refresh, and the group's own FLTK callback, fired after every change
// made here, on which the owner reads getMaskData().

#include "app/site/C_TerrainHorizon.h"
#include "app/site/FarMaskDiagram.h"
#include "foundation/I_StringsLocalizer.h"
#include "catalogue/ValueRanges.h"
#include "screens/generic/ProgramWidgets.h"

#include <map>
#include <optional>
#include <string>

class C_MaskSceneEditorWidget;
class C_PVSite;

class C_BasicMaskEditorIhm : public I_StringsLocalizer,
                             public Widget<Fl_Group>,
                             public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    static const int EDITOR_WIDTH = 990;
    static const int EDITOR_HEIGHT = 660;
    // Place and size of the diagram box, relative to the editor.
    static const int DIAGRAM_X = 30;
    static const int DIAGRAM_Y = 35;
    static const int DIAGRAM_WIDTH = 724;
    static const int DIAGRAM_HEIGHT = 364;

    // The group at (0, 0) with its widgets; the mask holds only its boundary
    // points {-180: 0, 179: 0}; no site.
    C_BasicMaskEditorIhm();
    ~C_BasicMaskEditorIhm() override;

    void setLabels() override;
    void draw() override;

    // The site whose sun paths are drawn (not owned); also given to the
    // near-mask scene window. Nothing is redrawn.
    void setSite(C_PVSite* site);
    C_PVSite* getSite() const { return m_Site; }

    // Takes a copy of the site's mask. A mask equal to the editor's only
    // redraws; fires no callback. A mask with a point outside one turn
    // (HorizonMask::strayPoint) is refused with C_ZarkelException.
    void setMaskData(const std::map<double, double>& mask);
    const std::map<double, double>& getMaskData() const { return m_MaskData; }

    // Horizon elevation (radians) seen from the observer of the last automatic
    // mask in the direction azimuth (radians from north, clockwise).
    double computeHorizonElevation(double azimuth);

    // Merges the points of a Quintarn mask file into the mask; a flat horizon
    // that holds no point of the designer's becomes the file's, and a boundary
    // point the editor placed follows the merged horizon, one the designer
    // typed keeps its height (FarMaskDiagram::mergeImported). A file that cannot be read or is no
    // mask file throws C_ZarkelException naming the file and why, and the
    // mask stays as it was; the point lines skipped are listed to the user.
    void importMaskFile(const std::string& path);

    // The Earth model file read by the first automatic mask (the installation's
    // file unless changed, e.g. by tests).
    void setEarthFileName(const std::string& fileName) { m_EarthFileName = fileName; }
    const std::string& getEarthFileName() const { return m_EarthFileName; }
    bool isEarthLoaded() const { return m_TerrainHorizon.isEarthLoaded(); }

    C_MaskSceneEditorWidget* getNearMaskEditor() const { return m_NearMaskEditor; }

    // The controls, for the owner's layout and the tests that drive them.
    Widget<Fl_Box>* getDiagramBox() const { return m_DiagramBox; }
    Widget<Fl_Hold_Browser>* getPointList() const { return m_PointList; }
    Widget<Fl_Value_Input>* getAzimuthInput() const { return m_AzimuthInput; }
    Widget<Fl_Value_Input>* getElevationInput() const { return m_ElevationInput; }
    // The point's value fields, each with its entry in the one table of
    // values (catalogue/ValueFields.h).
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> valueFields() const;
    Widget<Fl_Button>* getAddPointButton() const { return m_AddPointButton; }
    Widget<Fl_Button>* getModifyPointButton() const { return m_ModifyPointButton; }
    Widget<Fl_Button>* getRemovePointButton() const { return m_RemovePointButton; }
    Widget<Fl_Button>* getOpenMaskFileButton() const { return m_OpenMaskFileButton; }
    Widget<Fl_Button>* getAutomaticMaskButton() const { return m_AutomaticMaskButton; }
    Widget<Fl_Button>* getNearMaskEditorButton() const { return m_NearMaskEditorButton; }

private:
    // Every control runs its action as a user command: an error is shown and
    // the program goes on.
    template <void (C_BasicMaskEditorIhm::*Action)()>
    void command();

    void onPointSelected();
    void onAddPoint();
    void onModifyPoint();
    void onRemovePoint();
    void onImportMaskFile();
    void onAutomaticMask();
    void onOpenNearMaskEditor();
    void onNearSceneChanged();

    // The input judges what is typed against the value's range in the table
    // of ranges, and the editor notes a refusal.
    void giveRange(Widget<Fl_Value_Input>& input, const C_ValueField& value);
    static void onPointTyped(Fl_Widget*, void* self);
    // Judges the text being typed in the point's inputs; false when a number
    // typed for the point was refused since the inputs last took one (the
    // designer was told), and the point is then neither added nor changed.
    bool pointTyped();

    // After a point was added or moved to azimuth: a refusal told, or the
    // point placed chosen in the list and the change fired.
    void placed(FarMaskDiagram::Placing placing, double azimuth);
    // Places the boundary points the mask lacks, as the editor's own.
    void placeMissingBoundaryPoints();
    void updatePointList();
    void selectLine(int line);
    // The azimuth of the point of the selected line; none when no line is selected.
    std::optional<double> selectedAzimuth() const;
    // Redraws the editor and fires its own callback.
    void changed();

    void createWidgets();
    void bindCallBacks();
    void drawGrid(int x, int y);
    void drawMask(int x, int y);
    void drawNearObstacles(int x, int y);
    void drawSunPaths(int x, int y);
    // The month names, over everything the diagram holds.
    void drawMonthNames();

    std::map<double, double> m_MaskData;
    // The boundary points of m_MaskData that the editor placed, which follow
    // a file merged in; the others are the designer's.
    FarMaskDiagram::PlacedBoundaries m_PlacedBoundaries;
    C_PVSite* m_Site;
    C_MaskSceneEditorWidget* m_NearMaskEditor;
    // The terrain model and the observer and sample points of the automatic
    // mask, with its sampling distances (300 m to 20 km, every 90 m).
    C_TerrainHorizon m_TerrainHorizon;
    std::string m_EarthFileName;

    Widget<Fl_Button>* m_OpenMaskFileButton;
    Widget<Fl_Box>* m_DiagramBox;
    Widget<Fl_Box>* m_MonthBoxes[12];
    Widget<Fl_Box>* m_AxisBoxes[5];
    Widget<Fl_Hold_Browser>* m_PointList;
    Widget<Fl_Button>* m_RemovePointButton;
    Widget<Fl_Button>* m_ModifyPointButton;
    Widget<Fl_Button>* m_AddPointButton;
    Widget<Fl_Button>* m_AutomaticMaskButton;
    Widget<Fl_Button>* m_NearMaskEditorButton;
    Widget<Fl_Value_Input>* m_AzimuthInput;
    Widget<Fl_Value_Input>* m_ElevationInput;
    // A number typed for the point was refused since the inputs last took one.
    bool m_PointRefused = false;
};
