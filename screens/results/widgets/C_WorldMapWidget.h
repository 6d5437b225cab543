#pragma once
// A 600 x 300 equirectangular world map with a red cross on a position. The
// position belongs to the caller, who keeps it alive while the map shows it.

#include "screens/generic/ProgramWidgets.h"

class Fl_JPEG_Image;

namespace Geo
{
class C_GeoPoint;
}

class C_WorldMapWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_WorldMapWidget(int x, int y);
    ~C_WorldMapWidget() override;

    void draw() override;

    void setGeoPoint(const Geo::C_GeoPoint* point);
    const Geo::C_GeoPoint* getGeoPoint() const { return m_pGeoPoint; }

private:
    Fl_JPEG_Image* m_pMapImage;
    Widget<Fl_Box>* m_pMapBox;
    const Geo::C_GeoPoint* m_pGeoPoint;
};
