/*
 * Stores one field per call and leaves the others alone, so nothing is carried between units:
 * setSeconds(75) gives m_Seconds 75 and leaves m_Minutes as it was.
 */
#include "networking/C_Date.h"

void C_Date::setYear(int year) { m_Year = year; }
void C_Date::setMonth(MonthEnum month) { m_Month = month; }
void C_Date::setDay(DayEnum day) { m_Day = day; }
void C_Date::setHour(unsigned int hour) { m_Hour = hour; }
void C_Date::setMinutes(unsigned int minutes) { m_Minutes = minutes; }
void C_Date::setSeconds(unsigned int seconds) { m_Seconds = seconds; }
// The units below a second are separate fields, not one total: 1.002003 seconds takes
// setSeconds(1), setMilliSeconds(2) and setMicroSeconds(3).
void C_Date::setMilliSeconds(unsigned int milliSeconds) { m_MilliSeconds = milliSeconds; }
void C_Date::setMicroSeconds(unsigned int microSeconds) { m_MicroSeconds = microSeconds; }
void C_Date::setNanoSeconds(unsigned int nanoSeconds) { m_NanoSeconds = nanoSeconds; }
void C_Date::setPicoSeconds(unsigned int picoSeconds) { m_PicoSeconds = picoSeconds; }

void C_Date::setHour_f(double) {}
void C_Date::setMinutes_f(double) {}
void C_Date::setSeconds_f(double) {}
void C_Date::setMilliSeconds_f(double) {}
void C_Date::setMicroSeconds_f(double) {}
void C_Date::setNanoSeconds_f(double) {}
void C_Date::setPicoSeconds_f(double) {}
