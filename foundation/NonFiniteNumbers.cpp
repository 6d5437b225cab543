/*
 * Counts, per thread, the non-finite numbers let through under the innermost tolerance: admit
 * raises the count, claim lowers it but not below zero, and destruction reinstates the outer
 * tolerance.
 */
#include "foundation/NonFiniteNumbers.h"

#include <cmath>

namespace NonFiniteNumbers
{
namespace
{
thread_local C_Tolerance* g_Current = nullptr;
} // namespace

C_Tolerance::C_Tolerance() : m_Outer(g_Current), m_Unclaimed(0) { g_Current = this; }

C_Tolerance::~C_Tolerance() { g_Current = m_Outer; }

bool admit(double value)
{
    if (std::isfinite(value))
        return true;
    if (g_Current == nullptr)
        return false;
    ++g_Current->m_Unclaimed;
    return true;
}

void claim()
{
    if (g_Current != nullptr && g_Current->m_Unclaimed > 0)
        --g_Current->m_Unclaimed;
}
} // namespace NonFiniteNumbers
