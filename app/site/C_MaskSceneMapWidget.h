#pragma once
// The scrollable plan of the near-mask scene: the optional background picture
// at a zoom and, over it, either the two calibration marks (calibration mode)
// or the north arrow, the top view of every obstacle and the site marker
// (edition mode). It holds the calibration that turns metres into background
// pixels. It takes no mouse input of its own beyond scrolling: every value
// comes from the scene editor's controls.

#include "screens/generic/ProgramWidgets.h"

#include <memory>
#include <string>
#include <vector>

class C_MaskingObject;
class Fl_Image;
class Fl_JPEG_Image;

class C_MaskSceneMapWidget : public Widget<Fl_Scroll>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    static const int MAP_WIDTH = 770;
    static const int MAP_HEIGHT = 590;

    // Built at (0, 0), MAP_WIDTH x MAP_HEIGHT; the owner places it.
    C_MaskSceneMapWidget();
    ~C_MaskSceneMapWidget() override;

    // The scene editor's obstacles (not owned); null draws none.
    void setMaskingObjects(std::vector<C_MaskingObject*>* objects);

    // Shows the background at zoom z; redraws.
    void setZoom(double z);
    // Loads the JPEG picture at path, or clears the background when path is
    // empty, then shows it at the current zoom and redraws. A picture that
    // cannot be read throws C_ZarkelException and leaves the map as it was.
    void setBackgroundImage(const std::string& path);
    // Size of the background holder on screen, pixels.
    double getBackgroundWidth() const;
    double getBackgroundHeight() const;

    // Site marker, background pixels.
    void setSiteX(double x);
    void setSiteY(double y);
    // Metres per background pixel.
    void setScale(double scale);
    // Two background points lying length metres apart; a length of 0 keeps the scale.
    void setCalibration(double x1, double y1, double x2, double y2, double length);
    void setCalibrationMode(bool calibrationMode);
    void setNorthArrowVisible(bool visible);
    // Degrees; redraws.
    void setNorthArrowAngle(double angle);

    double getZoom() const { return m_Zoom; }
    double getScale() const { return m_Scale; }
    double getSiteX() const { return m_SiteX; }
    double getSiteY() const { return m_SiteY; }
    bool getCalibrationMode() const { return m_CalibrationMode; }
    bool hasBackgroundImage() const { return m_BackgroundImage != nullptr; }
    const Fl_Box* getBackgroundBox() const { return m_BackgroundBox; }

protected:
    void draw() override;

private:
    void onCallBack() {}
    // Steps shared by the zoom and the background: scaled copy, box size, redraw.
    void applyZoom();
    // Screen position of background pixel (0, 0).
    double originX() const;
    double originY() const;
    void drawCross(double x, double y) const;
    void drawCalibrationMarks() const;
    void drawNorthArrow() const;
    void drawMaskingObjects() const;
    void drawSiteMarker() const;

    std::vector<C_MaskingObject*>* m_MaskingObjects;
    std::unique_ptr<Fl_JPEG_Image> m_BackgroundImage;
    std::unique_ptr<Fl_Image> m_ScaledBackground;
    Widget<Fl_Box>* m_BackgroundBox;
    double m_Zoom;
    bool m_NorthArrowVisible;
    double m_NorthArrowAngle;
    bool m_CalibrationMode;
    double m_SiteX;
    double m_SiteY;
    double m_CalibrationX1;
    double m_CalibrationY1;
    double m_CalibrationX2;
    double m_CalibrationY2;
    double m_Scale;
};
