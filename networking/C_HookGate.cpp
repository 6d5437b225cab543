/*
 * Clears m_Open before waiting, because pass() raises m_Running before testing it.
 */
#include "networking/C_HookGate.h"

#include <thread>

void C_HookGate::close()
{
    m_Open = false;
    while (m_Running > 0)
        std::this_thread::yield();
}
