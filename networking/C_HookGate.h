#pragma once
// Lets worker threads call the hooks of a derived object until its
// destruction begins: close() then waits for the hooks still running and no
// new one starts. Holds no lock while a hook runs, so a hook may take any
// lock of the object.

#include <atomic>

class C_HookGate
{
public:
    // Runs call() unless the gate is closed.
    template <class Call>
    void pass(Call call)
    {
        ++m_Running;
        if (m_Open)
            call();
        --m_Running;
    }
    // No hook starts from now on; returns once the running ones are done.
    // Not to be called from a hook.
    void close();

private:
    std::atomic<bool> m_Open{true};
    std::atomic<int> m_Running{0};
};
