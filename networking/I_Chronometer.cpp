/*
 * Defines the virtual destructor out of line for the chronometer interface.
 */
#include "networking/I_Chronometer.h"

I_Chronometer::~I_Chronometer() = default;
