/*
 * Places the generic selector's widgets, already built by the base constructor, at fixed
 * positions, then labels them.
 */
#include "screens/editors/C_RegulatorSelectorIhm.h"

C_RegulatorSelectorIhm::C_RegulatorSelectorIhm()
{
    resize(x(), y(), 775, 445);
    m_NewObjectButton->resize(10, 395, 150, 35);
    m_LockButton->resize(170, 395, 150, 35);
    m_ObjectsBrowser->resize(10, 195, 340, 190);
    setLabels();
}

C_RegulatorSelectorIhm::~C_RegulatorSelectorIhm() = default;
