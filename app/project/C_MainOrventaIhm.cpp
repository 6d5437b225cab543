/*
 * Window that shows itself once built and, on a close request, hides only after the user confirms.
 */
#include "app/project/C_MainOrventaIhm.h"

#include "foundation/C_CaracterSetConversions.h"
#include "screens/generic/C_UserDialogs.h"

C_MainOrventaIhm::C_MainOrventaIhm() : C_Ihm(0, 0, 400, 500, nullptr), I_StringsLocalizer("MainOrventaIhm.xml")
{
    // Ends the group FLTK opens with a window, so widgets built later don't become its children.
    end();
    setLabels();
    setCallBack(this, &C_MainOrventaIhm::onClose);
    show();
}

C_MainOrventaIhm::~C_MainOrventaIhm() = default;

void C_MainOrventaIhm::onClose()
{
    show();
    UserDialogs::runCommand([this] {
        // Answers count from 0 in button order: yes gives 0 and hides.
        if (UserDialogs::choice(getString("LABEL_QUIT_CONFIRM"), getString("LABEL_YES"), getString("LABEL_NO")) == 0)
            hide();
    });
}

void C_MainOrventaIhm::update() {}

void C_MainOrventaIhm::setLabels()
{
    // The window keeps its own copy of the converted title.
    copy_label(C_CaracterSetConversions::Latin1ToLocal(getString("LABEL_APPLI_TITLE")).c_str());
}
