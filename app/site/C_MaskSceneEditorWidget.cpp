/*
 * Runs the near-mask scene window, where obstacles are listed, placed around the site with sliders
 * and drawn on a map. The obstacles are owned by m_MaskingObjects, whose order matches the list's
 * lines: line n is element n - 1. A control's callback passes through command() to one action,
 * which changes an obstacle or a map setting and usually asks for a redraw. selectObject() brings
 * the sliders and the building dialog in line with the chosen line, and must follow a selection
 * made in code. The default Earth model has to be set before the window is built.
 */
#include "app/site/C_MaskSceneEditorWidget.h"

#include "app/site/C_BuildingMaskObjectEditorWidget.h"
#include "app/site/C_MaskSceneMapWidget.h"

#include "catalogue/TextPattern.h"
#include "foundation/C_ZarkelException.h"
#include "geodesy/C_Earth.h"
#include "geodesy/GeoStandards.h"
#include "model/solar/C_BuildingMaskObject.h"
#include "screens/generic/C_UserDialogs.h"

#include <algorithm>
#include <memory>
#include <string>
#include <valarray>

namespace
{
const Fl_Color SLIDER_SELECTION_COLOR = 63; // green

// Right column: list, buttons, then the six sliders of edition mode, whose
// places the five calibration sliders share in calibration mode.
const int COLUMN_X = 790;
const int COLUMN_WIDTH = 200;
const int FIRST_SLIDER_Y = 300;
const int SLIDER_SPACING = 45;

// Row 0 lies at 300 and row 5 at 300 + 45 * 5 = 525; row 6, at 570, is the first below the edition
// sliders.
int sliderY(int row)
{
    return FIRST_SLIDER_Y + SLIDER_SPACING * row;
}

// Tested at each use, so a missing model ends in an exception rather than a null dereference. The
// constructor calls this for m_SitePoint, so without a model the window cannot be built at all.
const Geo::C_Earth& defaultEarth()
{
    if (!Geo::C_GeoPoint::m_pDefaultEarth)
        throw C_ZarkelException("No Earth model for the near-mask scene");
    return *Geo::C_GeoPoint::m_pDefaultEarth;
}
} // namespace

// The site point starts at latitude, longitude and altitude zero; obstacles are placed by offsets
// from it, and only its altitude is changed later, by changeSiteHeight(). The widgets must exist
// before bindCallBacks() and setLabels(), which use them without a null test.
C_MaskSceneEditorWidget::C_MaskSceneEditorWidget(C_PVSite* site)
    : Widget<Fl_Window>(0, 0, WINDOW_WIDTH, WINDOW_HEIGHT), I_StringsLocalizer("CloseMasksEditorIhm.xml"),
      m_CurrentObject(nullptr), m_BuildingCounter(0), m_CalibrationMode(false),
      m_SitePoint(0.0, 0.0, 0.0, 0, Geo::WGS84_System, defaultEarth()), m_Site(site), m_Map(nullptr),
      m_BuildingEditor(nullptr)
{
    addStringsFileName("StandartLabels.xml");

    m_Map = new C_MaskSceneMapWidget();
    // The map receives the address of the vector, not a list of its own, so addBuilding() and
    // removeBuilding() have only to change the vector and ask for a redraw.
    m_Map->setMaskingObjects(&m_MaskingObjects);
    m_Map->position(10, 10);
    m_Map->scroll_to(0, 0);
    createWidgets();
    end();
    bindCallBacks();
    setLabels();

    // A window of its own, whatever group the owner is building.
    Fl_Group* const building = Fl_Group::current();
    // With no current group the dialog becomes a top-level window instead of a child. Its own
    // end() leaves the current group null, so the saved group must be put back or the owner's next
    // widgets would join no group.
    Fl_Group::current(nullptr);
    m_BuildingEditor = new C_BuildingMaskObjectEditorWidget();
    Fl_Group::current(building);
    m_BuildingEditor->hide();
    m_BuildingEditor->setMapWidget(m_Map);
    // From here on the dialog's callback is this window's: it runs when Ok calls do_callback() and
    // when the dialog's frame is closed.
    setCallBack(m_BuildingEditor, &C_MaskSceneEditorWidget::command<&C_MaskSceneEditorWidget::closeBuildingEditor>);

    // Setting a slider's value in code fires no callback, so the starting values are handed to the
    // map by hand.
    refreshCalibration();
    m_Map->setSiteX(m_SiteEastSlider->value());
    m_Map->redraw();
    m_Map->setSiteY(m_SiteNorthSlider->value());
    m_Map->redraw();
    // The list is still empty, so this only greys the controls that need a chosen obstacle.
    selectObject();
}

C_MaskSceneEditorWidget::~C_MaskSceneEditorWidget()
{
    // Nothing that shows an obstacle may outlive it: the dialog (with its 3D
    // view) and the map are destroyed first.
    delete m_BuildingEditor;
    m_BuildingEditor = nullptr;
    // Taken out of the group first, so that the window does not destroy the map a second time with
    // its other children.
    remove(m_Map);
    delete m_Map;
    m_Map = nullptr;
    m_CurrentObject = nullptr;
    for (C_MaskingObject* object : m_MaskingObjects)
        delete object;
    m_MaskingObjects.clear();
}

// The new button joins the current FLTK group, which owns it from then on, so this is to be called
// only before the constructor's end(). The same holds for makeSlider().
Widget<Fl_Button>* C_MaskSceneEditorWidget::makeButton(int x, int y, int w, int h)
{
    auto* button = new Widget<Fl_Button>(x, y, w, h);
    button->box(FL_PLASTIC_UP_BOX);
    return button;
}

Widget<Fl_Value_Slider>* C_MaskSceneEditorWidget::makeSlider(int x, int y, int w, int h, double minimum,
                                                             double maximum, double step, double value,
                                                             const char* label)
{
    auto* slider = new Widget<Fl_Value_Slider>(x, y, w, h, label);
    slider->type(FL_HOR_NICE_SLIDER);
    slider->align(FL_ALIGN_TOP_LEFT);
    slider->selection_color(SLIDER_SELECTION_COLOR);
    // The action runs throughout the drag, so the map follows the slider; the building dialog's
    // sliders wait for the release instead.
    slider->when(FL_WHEN_CHANGED);
    slider->bounds(minimum, maximum);
    slider->step(step);
    slider->value(value);
    return slider;
}

void C_MaskSceneEditorWidget::createWidgets()
{
    // Below the map: background and mode on the first row, scene files and zoom on the second.
    m_ImportBackgroundButton = makeButton(10, 610, 200, 40);
    m_RemoveBackgroundButton = makeButton(220, 610, 200, 40);
    m_ZoomSlider = makeSlider(430, 680, 250, 20, 0.1, 10.0, 0.01, 1.0);
    m_ModeButton = makeButton(430, 610, 200, 40);
    // Shares its place with the zoom slider, so the two cannot be shown together.
    m_ScaleSlider = makeSlider(430, 680, 250, 20, 0.01, 1.0, 0.01, 1.0);
    m_ScaleSlider->hide();

    // Right column.
    m_ObjectsList = new Widget<Fl_Hold_Browser>(COLUMN_X, 30, COLUMN_WIDTH, 100);
    m_ObjectsList->align(FL_ALIGN_TOP);
    m_AddButton = makeButton(COLUMN_X, 140, COLUMN_WIDTH, 40);
    m_EditButton = makeButton(COLUMN_X, 185, COLUMN_WIDTH, 40);
    m_RemoveButton = makeButton(COLUMN_X, 230, COLUMN_WIDTH, 40);
    // Offsets from the site towards east and north, in metres; importBackground() widens or
    // narrows both ranges to the image's size.
    m_ObjectEastSlider = makeSlider(COLUMN_X, sliderY(0), COLUMN_WIDTH, 20, -100.0, 100.0, 0.1, 0.0);
    m_ObjectNorthSlider = makeSlider(COLUMN_X, sliderY(1), COLUMN_WIDTH, 20, -100.0, 100.0, 0.1, 10.0);
    m_ObjectOrientationSlider = makeSlider(COLUMN_X, sliderY(2), COLUMN_WIDTH, 20, 0.0, 359.0, 1.0, 0.0);
    m_SiteEastSlider = makeSlider(COLUMN_X, sliderY(3), COLUMN_WIDTH, 20, 0.0, 550.0, 0.1, 225.0);
    m_SiteNorthSlider = makeSlider(COLUMN_X, sliderY(4), COLUMN_WIDTH, 20, 0.0, 480.0, 0.1, 240.0);
    m_SiteHeightSlider = makeSlider(COLUMN_X, sliderY(5), COLUMN_WIDTH, 20, 0.0, 50.0, 0.1, 0.0);
    // The starting values agree with each other: the points (10, 10) and (20, 10) lie 10 apart,
    // which is also the starting length.
    m_CalibrationX1Slider =
        makeSlider(COLUMN_X, sliderY(0), COLUMN_WIDTH, 20, 0.0, 550.0, 0.1, 10.0, "Calibration X1 (m)");
    m_CalibrationY1Slider =
        makeSlider(COLUMN_X, sliderY(1), COLUMN_WIDTH, 20, 0.0, 480.0, 0.1, 10.0, "Calibration Y1 (m)");
    m_CalibrationX2Slider =
        makeSlider(COLUMN_X, sliderY(2), COLUMN_WIDTH, 20, 0.0, 550.0, 0.1, 20.0, "Calibration X2 (m)");
    m_CalibrationY2Slider =
        makeSlider(COLUMN_X, sliderY(3), COLUMN_WIDTH, 20, 0.0, 480.0, 0.1, 10.0, "Calibration Y2 (m)");
    m_CalibrationLengthSlider = makeSlider(COLUMN_X, sliderY(4), COLUMN_WIDTH, 20, 0.0, 480.0, 0.1, 10.0);
    // The window opens in edition mode, so the calibration sliders, which lie on the same rows,
    // start hidden until toggleMode() swaps the two sets.
    for (Fl_Widget* slider : {m_CalibrationX1Slider, m_CalibrationY1Slider, m_CalibrationX2Slider,
                              m_CalibrationY2Slider, m_CalibrationLengthSlider})
        slider->hide();
    m_NorthArrowButton = new Widget<Fl_Check_Button>(COLUMN_X, sliderY(6), COLUMN_WIDTH, 25);
    m_NorthArrowButton->hide();
    m_NorthArrowAngleSlider = makeSlider(COLUMN_X, sliderY(6) + 45, COLUMN_WIDTH, 20, 0.0, 359.0, 1.0, 0.0);
    m_NorthArrowAngleSlider->hide();
    // The angle can be set only while the arrow is shown; toggleNorthArrow() activates it.
    m_NorthArrowAngleSlider->deactivate();

    // Bottom right.
    m_OkButton = makeButton(860, 660, 130, 40);
    // Lies exactly over the Ok button, hence hidden.
    m_CancelButton = makeButton(860, 660, 130, 40);
    m_CancelButton->hide();
    m_SaveSceneButton = makeButton(10, 660, 200, 40);
    m_LoadSceneButton = makeButton(220, 660, 200, 40);
}

// The action is a template argument, so each control gets a plain member function as its callback
// with the wrapper built in. An exception thrown by an action, such as the one from
// defaultEarth(), then reaches runCommand() instead of passing through FLTK's event loop.
template <void (C_MaskSceneEditorWidget::*Action)()>
void C_MaskSceneEditorWidget::command()
{
    UserDialogs::runCommand([this] { (this->*Action)(); });
}

void C_MaskSceneEditorWidget::bindCallBacks()
{
    using Self = C_MaskSceneEditorWidget;
    setCallBack(m_ImportBackgroundButton, &Self::command<&Self::importBackground>);
    setCallBack(m_RemoveBackgroundButton, &Self::command<&Self::removeBackground>);
    setCallBack(m_ZoomSlider, &Self::command<&Self::changeZoom>);
    setCallBack(m_ModeButton, &Self::command<&Self::toggleMode>);
    setCallBack(m_ScaleSlider, &Self::command<&Self::changeScale>);
    setCallBack(m_ObjectsList, &Self::command<&Self::selectObject>);
    setCallBack(m_AddButton, &Self::command<&Self::addBuilding>);
    setCallBack(m_EditButton, &Self::command<&Self::editBuilding>);
    setCallBack(m_RemoveButton, &Self::command<&Self::removeBuilding>);
    // East and north share one action because the obstacle's position is rebuilt from both sliders
    // together.
    setCallBack(m_ObjectEastSlider, &Self::command<&Self::changeObjectOffset>);
    setCallBack(m_ObjectNorthSlider, &Self::command<&Self::changeObjectOffset>);
    setCallBack(m_ObjectOrientationSlider, &Self::command<&Self::changeObjectOrientation>);
    setCallBack(m_SiteEastSlider, &Self::command<&Self::changeSiteX>);
    setCallBack(m_SiteNorthSlider, &Self::command<&Self::changeSiteY>);
    setCallBack(m_SiteHeightSlider, &Self::command<&Self::changeSiteHeight>);
    for (Fl_Widget* slider : {m_CalibrationX1Slider, m_CalibrationY1Slider, m_CalibrationX2Slider,
                              m_CalibrationY2Slider, m_CalibrationLengthSlider})
        setCallBack(slider, &Self::command<&Self::refreshCalibration>);
    setCallBack(m_NorthArrowButton, &Self::command<&Self::toggleNorthArrow>);
    setCallBack(m_NorthArrowAngleSlider, &Self::command<&Self::changeNorthArrowAngle>);
    setCallBack(m_OkButton, &Self::command<&Self::closeScene>);
    setCallBack(m_CancelButton, &Self::command<&Self::closeScene>);
    setCallBack(m_SaveSceneButton, &Self::noAction);
    setCallBack(m_LoadSceneButton, &Self::noAction);
}

void C_MaskSceneEditorWidget::setLabels()
{
    setLabel(getString("LABEL_TITLE"));
    m_ImportBackgroundButton->setLabel(getString("LABEL_IMPORTBACKGROUND"));
    m_RemoveBackgroundButton->setLabel(getString("LABEL_REMOVEBACKGROUND"));
    m_ZoomSlider->setLabel(getString("LABEL_MAPZOOM"));
    m_ScaleSlider->setLabel(getString("LABEL_MAPSCALE"));
    m_ObjectsList->setLabel(getString("LABEL_SHADINGOBJECTSLIST"));
    m_AddButton->setLabel(getString("LABEL_ADDSHADINGOBJECT"));
    m_EditButton->setLabel(getString("LABEL_EDITSHADINGOBJECT"));
    m_RemoveButton->setLabel(getString("LABEL_REMOVESHADINGOBJECT"));
    m_ObjectEastSlider->setLabel(getString("LABEL_SHADINGOBJECTEASTOFFSET"));
    m_ObjectNorthSlider->setLabel(getString("LABEL_SHADINGOBJECTNORTHOFFSET"));
    m_ObjectOrientationSlider->setLabel(getString("LABEL_SHADINGOBJECTORIENTATION"));
    m_SiteEastSlider->setLabel(getString("LABEL_SITEEASTOFFSET"));
    m_SiteNorthSlider->setLabel(getString("LABEL_SITENORTHOFFSET"));
    m_SiteHeightSlider->setLabel(getString("LABEL_SITEZOFFSET"));
    m_CalibrationLengthSlider->setLabel(getString("LABEL_CALIBRATIONLENGTH"));
    m_OkButton->setLabel(getString("LABEL_OK"));
    m_CancelButton->setLabel(getString("LABEL_CANCEL"));
    m_SaveSceneButton->setLabel(getString("LABEL_SAVESCENE"));
    m_LoadSceneButton->setLabel(getString("LABEL_LOADSCENE"));
    // The button names the mode it leads to, not the current one: in calibration mode it offers
    // edition. This is why toggleMode() calls setLabels() again.
    m_ModeButton->setLabel(getString(m_CalibrationMode ? "LABEL_EDITIONMODE" : "LABEL_CALIBRATIONMODE"));
    redraw();
}

void C_MaskSceneEditorWidget::addBuilding()
{
    // The counter is not lowered by a removal, so a number is not given twice: after buildings 1
    // and 2 are added and 2 is removed, the next is 3.
    ++m_BuildingCounter;
    std::unique_ptr<C_BuildingMaskObject> building(new C_BuildingMaskObject());
    // Named in the screen's language, numbered on from the buildings added before.
    building->m_Name = TextPattern::fill(getString("LABEL_NEWBUILDING"), {std::to_string(m_BuildingCounter)});
    // The unique_ptr keeps the building until the vector has taken the pointer, so a failing
    // push_back() leaks nothing. After the release below, the vector's owner deletes it, in
    // removeBuilding() or the destructor.
    m_MaskingObjects.push_back(building.get());
    C_BuildingMaskObject* added = building.release();
    // Appended to the list just as to the vector, which keeps line n and element n - 1 the same
    // obstacle.
    m_ObjectsList->addItem(added->m_Name, added);
    m_ObjectsList->value(m_ObjectsList->size());
    // Choosing a line in code fires no callback, so the sliders and the dialog are brought up to
    // date here.
    selectObject();
    refreshCalibration();
}

void C_MaskSceneEditorWidget::removeBuilding()
{
    // The browser counts its lines from 1 and gives 0 when none is chosen.
    const int n = m_ObjectsList->value();
    if (n == 0)
        return;
    auto* object = static_cast<C_MaskingObject*>(m_ObjectsList->data(n));
    // The dialog and its view let go of the building before it is deleted.
    if (m_BuildingEditor->getObject() == object)
    {
        m_BuildingEditor->setObject(nullptr);
        m_BuildingEditor->hide();
    }
    if (m_CurrentObject == object)
        m_CurrentObject = nullptr;
    // The vector and the list each lose the obstacle before it is deleted; dropping it from only
    // one would shift the lines against the elements and make selectObject() pick the wrong
    // obstacle.
    m_MaskingObjects.erase(std::remove(m_MaskingObjects.begin(), m_MaskingObjects.end(), object),
                           m_MaskingObjects.end());
    m_ObjectsList->remove(n);
    delete object;

    const int m = m_ObjectsList->size();
    if (n < m)
        m_ObjectsList->value(n);
    else if (n == 1)
        m_ObjectsList->deselect();
    else
        m_ObjectsList->value(n - 1);
    // Sets m_CurrentObject and the sliders anew for the line now chosen, or greys the controls
    // when none is. The call after it gets the map redrawn without the deleted obstacle.
    selectObject();
    refreshCalibration();
}

void C_MaskSceneEditorWidget::selectObject()
{
    const int n = m_ObjectsList->value();
    Fl_Widget* const objectControls[] = {m_ObjectEastSlider, m_ObjectNorthSlider, m_ObjectOrientationSlider,
                                         m_EditButton, m_RemoveButton};
    if (n == 0)
    {
        m_CurrentObject = nullptr;
        for (Fl_Widget* control : objectControls)
            control->deactivate();
        return;
    }
    // Lines count from 1 and elements from 0, so the first line is element 0.
    m_CurrentObject = m_MaskingObjects[n - 1];
    for (Fl_Widget* control : objectControls)
        control->activate();
    // The offsets come in the order north, east, down, so index 1 feeds the east slider and index
    // 0 the north one. This is the inverse of changeObjectOffset(), which builds the position from
    // the two sliders.
    const std::valarray<double> ned = m_CurrentObject->m_GeoPoint.get_NED(m_CurrentObject->m_SiteGeoPoint);
    m_ObjectEastSlider->value(ned[1]);
    m_ObjectNorthSlider->value(ned[0]);
    m_ObjectOrientationSlider->value(m_CurrentObject->m_Orientation);
    // An obstacle that is no building gives null here, which leaves the dialog empty instead of
    // showing the previous one.
    m_BuildingEditor->setObject(dynamic_cast<C_BuildingMaskObject*>(m_CurrentObject));
}

// The dialog already holds the chosen building, given by selectObject(). show() returns without
// waiting for the dialog to close, so this window is inactive only while the dialog opens; from
// then on the modal state keeps input away from it. That state has to be set before show() to take
// effect.
void C_MaskSceneEditorWidget::editBuilding()
{
    deactivate();
    m_BuildingEditor->set_modal();
    m_BuildingEditor->show();
    activate();
}

void C_MaskSceneEditorWidget::changeObjectOffset()
{
    // The position is computed afresh from the site point, not moved from the old one, so repeated
    // callbacks during a drag do not add up: sliders at north 10 and east 25 place the obstacle 10
    // m north and 25 m east of the site. The down offset is zero.
    const Geo::C_GeoPoint position(m_SitePoint, m_ObjectNorthSlider->value(), m_ObjectEastSlider->value(), 0.0,
                                   Geo::WGS84_System, defaultEarth());
    if (m_CurrentObject != nullptr)
        m_CurrentObject->m_GeoPoint = position;
    m_Map->redraw();
}

void C_MaskSceneEditorWidget::changeObjectOrientation()
{
    if (m_CurrentObject != nullptr)
        m_CurrentObject->m_Orientation = m_ObjectOrientationSlider->value();
    m_Map->redraw();
}

// Each obstacle carries its own copy of the site point, so a new height must be written into all
// of them. Their own positions stay where they are; only the point they are seen from moves up or
// down.
void C_MaskSceneEditorWidget::changeSiteHeight()
{
    m_SitePoint.set_Alt(m_SiteHeightSlider->value());
    // Run before the loop, so that the copies receive the point as updated.
    m_SitePoint.update_T_RGL_Geo();
    for (C_MaskingObject* object : m_MaskingObjects)
        object->m_SiteGeoPoint = m_SitePoint;
    m_Map->redraw();
}

// Moves the site on the map only; m_SitePoint and the obstacles' positions are left alone. The
// same goes for changeSiteY().
void C_MaskSceneEditorWidget::changeSiteX()
{
    m_Map->setSiteX(m_SiteEastSlider->value());
    m_Map->redraw();
}

void C_MaskSceneEditorWidget::changeSiteY()
{
    m_Map->setSiteY(m_SiteNorthSlider->value());
    m_Map->redraw();
}

// Hands over all five values whichever slider moved. Adding or removing a building and closing the
// dialog also come here, which redraws the map.
void C_MaskSceneEditorWidget::refreshCalibration()
{
    m_Map->setCalibration(m_CalibrationX1Slider->value(), m_CalibrationY1Slider->value(),
                          m_CalibrationX2Slider->value(), m_CalibrationY2Slider->value(),
                          m_CalibrationLengthSlider->value());
    m_Map->redraw();
}

void C_MaskSceneEditorWidget::closeBuildingEditor()
{
    refreshCalibration();
    // Ok hides the dialog before it gets here; the window frame's close
    // control does not, and closes it the same way.
    if (m_BuildingEditor->shown())
        m_BuildingEditor->hide();
}

void C_MaskSceneEditorWidget::changeZoom()
{
    m_Map->setZoom(m_ZoomSlider->value());
}

void C_MaskSceneEditorWidget::changeScale()
{
    m_Map->setScale(m_ScaleSlider->value());
    m_Map->redraw();
}

void C_MaskSceneEditorWidget::toggleMode()
{
    Fl_Widget* const calibrationControls[] = {m_CalibrationX1Slider, m_CalibrationY1Slider, m_CalibrationX2Slider,
                                              m_CalibrationY2Slider, m_CalibrationLengthSlider};
    Fl_Widget* const editionControls[] = {m_ObjectEastSlider, m_ObjectNorthSlider, m_ObjectOrientationSlider,
                                          m_SiteEastSlider,   m_SiteNorthSlider,   m_SiteHeightSlider};
    // Flipped before anything else, so that the loops, the map and setLabels() all see the new
    // mode.
    m_CalibrationMode = !m_CalibrationMode;
    for (Fl_Widget* control : calibrationControls)
        if (m_CalibrationMode)
            control->show();
        else
            control->hide();
    for (Fl_Widget* control : editionControls)
        if (m_CalibrationMode)
            control->hide();
        else
            control->show();
    m_Map->setCalibrationMode(m_CalibrationMode);
    setLabels();
}

void C_MaskSceneEditorWidget::importBackground()
{
    C_FileChooserRequest request;
    request.m_Kind = C_FileChooserRequest::OPEN_FILE;
    request.m_Title = getString("LABEL_CHOOSE_BACKGROUND");
    request.m_Filter = getString("LABEL_JPEG_FILES") + "\t*.jpg";
    const std::string path = UserDialogs::chooseFile(request);
    // No file was chosen; the present background and the slider ranges stay.
    if (path.empty())
        return;
    // The image has to be set before its size is read for the ranges below.
    m_Map->setBackgroundImage(path);
    const double w = m_Map->getBackgroundWidth();
    const double h = m_Map->getBackgroundHeight();
    // Offsets run both ways from the site while map positions start at 0: an image giving a width
    // of 800 and a height of 600 lets an obstacle go from -800 to 800 east and the site from 0 to
    // 800. New bounds do not move a slider's current value.
    m_ObjectEastSlider->bounds(-w, w);
    m_ObjectNorthSlider->bounds(-h, h);
    for (Fl_Valuator* slider : {m_SiteEastSlider, m_CalibrationX1Slider, m_CalibrationX2Slider})
        slider->maximum(w);
    for (Fl_Valuator* slider : {m_SiteNorthSlider, m_CalibrationY1Slider, m_CalibrationY2Slider})
        slider->maximum(h);
    m_Map->redraw();
}

// The slider ranges keep what the last imported image gave them.
void C_MaskSceneEditorWidget::removeBackground()
{
    m_Map->setBackgroundImage(std::string());
}

void C_MaskSceneEditorWidget::toggleNorthArrow()
{
    const bool on = m_NorthArrowButton->value() != 0;
    m_Map->setNorthArrowVisible(on);
    if (on)
        m_NorthArrowAngleSlider->activate();
    else
        m_NorthArrowAngleSlider->deactivate();
    m_Map->redraw();
}

void C_MaskSceneEditorWidget::changeNorthArrowAngle()
{
    m_Map->setNorthArrowAngle(m_NorthArrowAngleSlider->value());
}

void C_MaskSceneEditorWidget::closeScene()
{
    // The owner is told while the window is still shown, and hide() then runs on this object, so
    // the callback must not delete the window. Nothing is stored here, because the actions changed
    // the obstacles as the controls moved.
    do_callback();
    hide();
}
