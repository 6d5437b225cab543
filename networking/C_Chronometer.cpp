/*
 * Counts time as a stored sum plus the interval now running, scaled by the rate. Changes made
 * while it runs go through pause() and resume().
 */
#include "networking/C_Chronometer.h"

C_Chronometer::C_Chronometer()
    : m_Paused(true), m_Rate(1.0), m_ElapsedSeconds(0.0), m_ResumeSeconds(0.0), m_Clock()
{
}

void C_Chronometer::pause()
{
    if (m_Paused)
        return;
    m_Paused = true;
    // With 10 s stored, rate 2, resumed at 100 and paused at 103: 10 + 2 x 3 = 16.
    m_ElapsedSeconds += m_Rate * (m_Clock.get_seconds() - m_ResumeSeconds);
}

void C_Chronometer::resume()
{
    if (!m_Paused)
        return;
    m_ResumeSeconds = m_Clock.get_seconds();
    m_Paused = false;
}

void C_Chronometer::setRate(const double& rate)
{
    if (m_Paused)
    {
        m_Rate = rate;
        return;
    }
    // Counts the past interval at the old rate.
    pause();
    m_Rate = rate;
    resume();
}

void C_Chronometer::setTime(const double& milliseconds)
{
    const bool running = !m_Paused;
    if (running)
        pause();
    // Set in milliseconds, read in seconds.
    m_ElapsedSeconds = milliseconds * 0.001;
    if (running)
        resume();
}

double C_Chronometer::getTime() const
{
    if (m_Paused)
        return m_ElapsedSeconds;
    return m_ElapsedSeconds + m_Rate * (m_Clock.get_seconds() - m_ResumeSeconds);
}
