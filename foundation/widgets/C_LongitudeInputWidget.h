#pragma once
// Longitude field: decimal degrees or degrees/minutes/seconds, hemisphere E or W,
// value in signed radians (negative west).

#include "foundation/widgets/C_AngleInputWidget.h"

class C_LongitudeInputWidget : public C_AngleInputWidget
{
public:
    // x and y are relative to the origin of the group being built.
    C_LongitudeInputWidget(int x, int y);
    ~C_LongitudeInputWidget() override;

    // Refills the fields; fires no callback.
    void setLon(const double& radians);
    const double& getLon() const;
};
