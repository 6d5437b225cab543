#pragma once
// A date and time of day down to the picosecond, as plain stored values: the
// setters store their argument unchanged and check no range.

class C_Date
{
public:
    enum MonthEnum
    {
        JANUARY = 1,
        FEBRUARY,
        MARCH,
        APRIL,
        MAY,
        JUNE,
        JULY,
        AUGUST,
        SEPTEMBER,
        OCTOBER,
        NOVEMBER,
        DECEMBER
    };
    // Day of the month.
    enum DayEnum
    {
        DAY_1 = 1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7, DAY_8, DAY_9, DAY_10,
        DAY_11, DAY_12, DAY_13, DAY_14, DAY_15, DAY_16, DAY_17, DAY_18, DAY_19, DAY_20,
        DAY_21, DAY_22, DAY_23, DAY_24, DAY_25, DAY_26, DAY_27, DAY_28, DAY_29, DAY_30,
        DAY_31
    };

    void setYear(int year);
    void setMonth(MonthEnum month);
    void setDay(DayEnum day);
    void setHour(unsigned int hour);
    void setMinutes(unsigned int minutes);
    void setSeconds(unsigned int seconds);
    void setMilliSeconds(unsigned int milliSeconds);
    void setMicroSeconds(unsigned int microSeconds);
    void setNanoSeconds(unsigned int nanoSeconds);
    void setPicoSeconds(unsigned int picoSeconds);

    // Fractional setters: they change nothing.
    void setHour_f(double hour);
    void setMinutes_f(double minutes);
    void setSeconds_f(double seconds);
    void setMilliSeconds_f(double milliSeconds);
    void setMicroSeconds_f(double microSeconds);
    void setNanoSeconds_f(double nanoSeconds);
    void setPicoSeconds_f(double picoSeconds);

    int m_Year = 0;
    MonthEnum m_Month = JANUARY;
    DayEnum m_Day = DAY_1;
    unsigned int m_Hour = 0;
    unsigned int m_Minutes = 0;
    unsigned int m_Seconds = 0;
    unsigned int m_MilliSeconds = 0;
    unsigned int m_MicroSeconds = 0;
    unsigned int m_NanoSeconds = 0;
    unsigned int m_PicoSeconds = 0;
};
