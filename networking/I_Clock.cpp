/*
 * Defines the virtual destructor out of line for the clock interface.
 */
#include "networking/I_Clock.h"

I_Clock::~I_Clock() = default;
