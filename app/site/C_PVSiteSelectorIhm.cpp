#include "app/site/C_PVSiteSelectorIhm.h"

C_PVSiteSelectorIhm::C_PVSiteSelectorIhm()
{
    position(0, 0);
    size(1000, 650);
    m_ObjectsBrowser->resize(10, 20, 340, 100);
    m_NewObjectButton->resize(375, 35, 150, 35);
    m_LockButton->resize(375, 75, 150, 35);
    m_ObjectIhm->position(0, 125);
    // Sites are not filtered: the base's filter widgets stay hidden.
    setLabels();
}

C_PVSiteSelectorIhm::~C_PVSiteSelectorIhm() = default;
