#include "screens/editors/C_EconomicParametersSelectorIhm.h"

C_EconomicParametersSelectorIhm::C_EconomicParametersSelectorIhm()
{
    // The group has no resizable child: its children keep their places.
    position(0, 0);
    size(1000, 650);
    // The editor's two columns of costs take more room than other editors:
    // the list is narrower, and the editor starts nearer to it.
    m_ObjectsBrowser->size(315, m_ObjectsBrowser->h());
    m_ObjectIhm->position(335, m_ObjectIhm->y());
    m_NewObjectButton->resize(30, 355, 150, 35);
    m_LockButton->resize(30, 395, 150, 35);
    C_GenericSelectorIhmBase::setLabels();
}

C_EconomicParametersSelectorIhm::~C_EconomicParametersSelectorIhm() = default;
