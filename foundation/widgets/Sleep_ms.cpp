/*
 * Hands every non-zero wait to the platform layer.
 */
#include "foundation/widgets/Sleep_ms.h"

#include "platform/Platform.h"

#include <thread>

void Sleep_ms(unsigned int milliseconds)
{
    // A yield may return at once, so zero guarantees no pause.
    if (milliseconds == 0)
        std::this_thread::yield();
    else
        Platform::sleepMilliseconds(milliseconds);
}
