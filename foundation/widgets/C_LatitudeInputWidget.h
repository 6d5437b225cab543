#pragma once
// Latitude field: decimal degrees or degrees/minutes/seconds, hemisphere N or S,
// value in signed radians (negative south).

#include "foundation/widgets/C_AngleInputWidget.h"

class C_LatitudeInputWidget : public C_AngleInputWidget
{
public:
    // x and y are relative to the origin of the group being built.
    C_LatitudeInputWidget(int x, int y);
    ~C_LatitudeInputWidget() override;

    // Refills the fields; fires no callback.
    void setLat(const double& radians);
    const double& getLat() const;
};
