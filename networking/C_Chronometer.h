#pragma once
// A chronometer on a system clock: it can be paused and resumed, and runs at
// a rate (chronometer seconds per clock second). Its time is the time counted
// up to the last pause, plus, while it runs, the rate times the clock seconds
// since the last resume. Every change of rate or time folds the running
// interval in first, so time already counted never changes.

#include "networking/C_SystemClock.h"

class C_Chronometer
{
public:
    C_Chronometer(); // paused, rate 1, time 0

    void pause();
    void resume();
    void setRate(const double& rate);
    void setTime(const double& milliseconds);

    // The chronometer's time in seconds.
    double getTime() const;

    bool isPaused() const { return m_Paused; }
    double getRate() const { return m_Rate; }

private:
    bool m_Paused;
    double m_Rate;
    double m_ElapsedSeconds;
    double m_ResumeSeconds;
    C_SystemClock m_Clock;
};
