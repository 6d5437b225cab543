#include "app/site/C_PVSiteSelectorIhm.h"

#include "screens/generic/SelectorPageLayout.h"

C_PVSiteSelectorIhm::C_PVSiteSelectorIhm()
{
    SelectorPageLayout::arrange(*this, *m_ObjectsBrowser, *m_NewObjectButton, *m_LockButton, *m_ObjectIhm);
    // Sites are not filtered: the base's filter widgets stay hidden.
    setLabels();
}

C_PVSiteSelectorIhm::~C_PVSiteSelectorIhm() = default;
