#pragma once
// Suspends the calling thread for a number of milliseconds; 0 gives up the rest
// of the thread's time slice.
void Sleep_ms(unsigned int milliseconds);
