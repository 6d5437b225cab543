/*
 * Keeps a running count and an expected total in static members. Setting the total also restarts
 * the count, so it must come before a run's first units are counted.
 */
#include "foundation/C_SerializationProgressCallback.h"

unsigned int C_SerializationProgressCallback::m_Calls = 0;
unsigned int C_SerializationProgressCallback::m_MaxCalls = 0;

void C_SerializationProgressCallback::setMaxExpectedCalls(unsigned int n)
{
    m_Calls = 0;
    m_MaxCalls = n;
}

unsigned int C_SerializationProgressCallback::getMaxExpectedCalls() { return m_MaxCalls; }

void C_SerializationProgressCallback::call(unsigned int n) { m_Calls += n; }

unsigned int C_SerializationProgressCallback::getCurrentCalls() { return m_Calls; }
