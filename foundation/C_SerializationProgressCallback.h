#pragma once
// A process-wide counter that long loading code advances as it goes, so that
// a caller who knows the expected total can show progress. Not locked: the
// thread that loads counts, and reads.

class C_SerializationProgressCallback
{
public:
    // Starts a new count of n expected work units.
    static void setMaxExpectedCalls(unsigned int n);
    static unsigned int getMaxExpectedCalls();
    // Counts n more units (unsigned arithmetic: wraps at 2^32; no check
    // against the expected total).
    static void call(unsigned int n);
    static unsigned int getCurrentCalls();

    static unsigned int m_Calls;
    static unsigned int m_MaxCalls;
};
