#pragma once
// An application window on the screen base: titled, and asking the user before
// it closes. Not the program's main window, which holds the project screen.

#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/C_Ihm.h"

class C_MainOrventaIhm : public C_Ihm, public I_StringsLocalizer
{
public:
    // Builds the 400 x 500 window at (0, 0) and shows it.
    C_MainOrventaIhm();
    ~C_MainOrventaIhm() override;

    // The close request: the window comes forward and the user confirms.
    void onClose() override;
    // Nothing to refresh.
    void update() override;
    // The title, in the current language.
    void setLabels() override;
};
