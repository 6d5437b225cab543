/*
 * Sets up the shared angle field with the texts, figures and display formats of a longitude;
 * setLon and getLon only pass radians on to the base class's storeValue and value.
 */
#include "foundation/widgets/C_LongitudeInputWidget.h"

namespace
{
const C_AngleInputWidget::Description LONGITUDE = {
    "Longitude :", "E", "W", 35, "Format d'entr\xE9" "e de la longitude", 180, 12,
    "%|1$.8f|", "%|1$d|", "ddd.dddddddd", "ddd\xB0mm'ss.ssss\""};
} // namespace

C_LongitudeInputWidget::C_LongitudeInputWidget(int x, int y) : C_AngleInputWidget(x, y, LONGITUDE) {}

C_LongitudeInputWidget::~C_LongitudeInputWidget() = default;

void C_LongitudeInputWidget::setLon(const double& radians)
{
    storeValue(radians);
}

const double& C_LongitudeInputWidget::getLon() const
{
    return value();
}
