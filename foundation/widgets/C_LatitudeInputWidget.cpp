/*
 * Sets up the shared angle field for a latitude and passes radians to and from it.
 */
#include "foundation/widgets/C_LatitudeInputWidget.h"

namespace
{
// The literal is split after \xE9 because a hex escape would take the following e as another
// digit.
const C_AngleInputWidget::Description LATITUDE = {
    "Latitude :", "N", "S", 25, "Format d'entr\xE9" "e de la latitude", 90, 11,
    "%|1$.8f|", "%|1$d|", "dd.dddddddd", "dd\xB0mm'ss.ssss\""};
} // namespace

C_LatitudeInputWidget::C_LatitudeInputWidget(int x, int y) : C_AngleInputWidget(x, y, LATITUDE) {}

C_LatitudeInputWidget::~C_LatitudeInputWidget() = default;

void C_LatitudeInputWidget::setLat(const double& radians)
{
    storeValue(radians);
}

const double& C_LatitudeInputWidget::getLat() const
{
    return value();
}
