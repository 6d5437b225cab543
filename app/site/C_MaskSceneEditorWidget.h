#pragma once
// The window in which the user places near obstacles (buildings) around the
// site on a plan: an optional JPEG background (an aerial photograph or a site
// plan) is scaled to metres by a two-point calibration, the site is marked on
// it, and each building is placed by its east and north offsets from the site
// and its orientation. The owner (the far-horizon mask editor) reads the list
// of obstacles to draw their outlines on its sun-path diagram; the scene lives
// in memory only, as long as this window.
//
// For the owner: getMaskingObjects() (read only), setSite(), and the window's
// own FLTK callback, which OK runs before hiding the window.

#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_GeoPoint.h"
#include "screens/generic/ProgramWidgets.h"

#include <vector>

class C_BuildingMaskObjectEditorWidget;
class C_MaskSceneMapWidget;
class C_MaskingObject;
class C_PVSite;

class C_MaskSceneEditorWidget : public Widget<Fl_Window>,
                                public I_StringsLocalizer,
                                public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    static const int WINDOW_WIDTH = 1000;
    static const int WINDOW_HEIGHT = 710;

    explicit C_MaskSceneEditorWidget(C_PVSite* site);
    // The building dialog and the map go first, then the obstacles they show.
    ~C_MaskSceneEditorWidget() override;

    void setLabels() override;

    // The obstacles in list order, owned by this window.
    std::vector<C_MaskingObject*>& getMaskingObjects() { return m_MaskingObjects; }
    // The site being edited (not owned).
    void setSite(C_PVSite* site) { m_Site = site; }
    C_PVSite* getSite() const { return m_Site; }

    C_MaskingObject* getCurrentObject() const { return m_CurrentObject; }
    bool getCalibrationMode() const { return m_CalibrationMode; }
    const Geo::C_GeoPoint& getSitePoint() const { return m_SitePoint; }
    C_MaskSceneMapWidget* getMap() const { return m_Map; }
    C_BuildingMaskObjectEditorWidget* getBuildingEditor() const { return m_BuildingEditor; }

    // The controls, for the owner's layout checks and the tests that drive them.
    Widget<Fl_Button>* getImportBackgroundButton() const { return m_ImportBackgroundButton; }
    Widget<Fl_Button>* getRemoveBackgroundButton() const { return m_RemoveBackgroundButton; }
    Widget<Fl_Value_Slider>* getZoomSlider() const { return m_ZoomSlider; }
    Widget<Fl_Button>* getModeButton() const { return m_ModeButton; }
    Widget<Fl_Value_Slider>* getScaleSlider() const { return m_ScaleSlider; }
    Widget<Fl_Hold_Browser>* getObjectsList() const { return m_ObjectsList; }
    Widget<Fl_Button>* getAddButton() const { return m_AddButton; }
    Widget<Fl_Button>* getEditButton() const { return m_EditButton; }
    Widget<Fl_Button>* getRemoveButton() const { return m_RemoveButton; }
    Widget<Fl_Value_Slider>* getObjectEastSlider() const { return m_ObjectEastSlider; }
    Widget<Fl_Value_Slider>* getObjectNorthSlider() const { return m_ObjectNorthSlider; }
    Widget<Fl_Value_Slider>* getObjectOrientationSlider() const { return m_ObjectOrientationSlider; }
    Widget<Fl_Value_Slider>* getSiteEastSlider() const { return m_SiteEastSlider; }
    Widget<Fl_Value_Slider>* getSiteNorthSlider() const { return m_SiteNorthSlider; }
    Widget<Fl_Value_Slider>* getSiteHeightSlider() const { return m_SiteHeightSlider; }
    Widget<Fl_Value_Slider>* getCalibrationX1Slider() const { return m_CalibrationX1Slider; }
    Widget<Fl_Value_Slider>* getCalibrationY1Slider() const { return m_CalibrationY1Slider; }
    Widget<Fl_Value_Slider>* getCalibrationX2Slider() const { return m_CalibrationX2Slider; }
    Widget<Fl_Value_Slider>* getCalibrationY2Slider() const { return m_CalibrationY2Slider; }
    Widget<Fl_Value_Slider>* getCalibrationLengthSlider() const { return m_CalibrationLengthSlider; }
    Widget<Fl_Check_Button>* getNorthArrowButton() const { return m_NorthArrowButton; }
    Widget<Fl_Value_Slider>* getNorthArrowAngleSlider() const { return m_NorthArrowAngleSlider; }
    Widget<Fl_Button>* getOkButton() const { return m_OkButton; }
    Widget<Fl_Button>* getCancelButton() const { return m_CancelButton; }
    Widget<Fl_Button>* getSaveSceneButton() const { return m_SaveSceneButton; }
    Widget<Fl_Button>* getLoadSceneButton() const { return m_LoadSceneButton; }

private:
    // Every control runs its action as a user command: an error is shown and
    // the program goes on.
    template <void (C_MaskSceneEditorWidget::*Action)()>
    void command();

    void importBackground();
    void removeBackground();
    void changeZoom();
    void toggleMode();
    void changeScale();
    void selectObject();
    void addBuilding();
    void editBuilding();
    void removeBuilding();
    void changeObjectOffset();
    void changeObjectOrientation();
    void changeSiteX();
    void changeSiteY();
    void changeSiteHeight();
    void refreshCalibration();
    void closeBuildingEditor();
    void toggleNorthArrow();
    void changeNorthArrowAngle();
    void closeScene();
    void noAction() {}

    Widget<Fl_Button>* makeButton(int x, int y, int w, int h);
    Widget<Fl_Value_Slider>* makeSlider(int x, int y, int w, int h, double minimum, double maximum, double step,
                                        double value, const char* label = nullptr);
    void createWidgets();
    void bindCallBacks();

    std::vector<C_MaskingObject*> m_MaskingObjects;
    C_MaskingObject* m_CurrentObject;
    int m_BuildingCounter;
    bool m_CalibrationMode;
    Geo::C_GeoPoint m_SitePoint;
    C_PVSite* m_Site;
    C_MaskSceneMapWidget* m_Map;
    C_BuildingMaskObjectEditorWidget* m_BuildingEditor;

    Widget<Fl_Button>* m_ImportBackgroundButton;
    Widget<Fl_Button>* m_RemoveBackgroundButton;
    Widget<Fl_Value_Slider>* m_ZoomSlider;
    Widget<Fl_Button>* m_ModeButton;
    Widget<Fl_Value_Slider>* m_ScaleSlider;
    Widget<Fl_Hold_Browser>* m_ObjectsList;
    Widget<Fl_Button>* m_AddButton;
    Widget<Fl_Button>* m_EditButton;
    Widget<Fl_Button>* m_RemoveButton;
    Widget<Fl_Value_Slider>* m_ObjectEastSlider;
    Widget<Fl_Value_Slider>* m_ObjectNorthSlider;
    Widget<Fl_Value_Slider>* m_ObjectOrientationSlider;
    Widget<Fl_Value_Slider>* m_SiteEastSlider;
    Widget<Fl_Value_Slider>* m_SiteNorthSlider;
    Widget<Fl_Value_Slider>* m_SiteHeightSlider;
    Widget<Fl_Value_Slider>* m_CalibrationX1Slider;
    Widget<Fl_Value_Slider>* m_CalibrationY1Slider;
    Widget<Fl_Value_Slider>* m_CalibrationX2Slider;
    Widget<Fl_Value_Slider>* m_CalibrationY2Slider;
    Widget<Fl_Value_Slider>* m_CalibrationLengthSlider;
    Widget<Fl_Check_Button>* m_NorthArrowButton;
    Widget<Fl_Value_Slider>* m_NorthArrowAngleSlider;
    Widget<Fl_Button>* m_OkButton;
    Widget<Fl_Button>* m_CancelButton;
    Widget<Fl_Button>* m_SaveSceneButton;
    Widget<Fl_Button>* m_LoadSceneButton;
};
