#pragma once
// A calendar date held as a Julian day, with the calendar it is read in.
// Calendar arithmetic after Meeus, "Astronomical Algorithms" 2nd ed. (1998), ch. 7.
// With the Gregorian flag set, the proleptic Gregorian calendar is used for every
// year; with it cleared, the Julian calendar. Years are astronomical (0 is 1 BC).

class CAADate
{
public:
    // Julian day 0, Julian calendar.
    CAADate();
    // Day may carry a fraction of a day (1.5 is the 1st at 12:00).
    CAADate(long year, long month, double day, bool bGregorianCalendar);
    CAADate(long year, long month, double day, double hour, double minute, double second,
            bool bGregorianCalendar);
    CAADate(double JD, bool bGregorianCalendar);

    void Set(long year, long month, double day, double hour, double minute, double second,
             bool bGregorianCalendar);
    void Set(double JD, bool bGregorianCalendar);

    double Julian() const { return m_dblJulian; }
    bool InGregorianCalendar() const { return m_bGregorianCalendar; }

    long Year() const;
    long Month() const;  // 1 to 12
    long Day() const;    // day of the month
    long Hour() const;
    long Minute() const;
    double Second() const;
    // Calendar fields of the held instant in one pass.
    void Get(long& year, long& month, long& day, long& hour, long& minute, double& second) const;

    // 0 for Sunday to 6 for Saturday.
    long DayOfWeek() const;
    // Day of the year, 1.0 for 1 January at 00:00, with the fraction of the day.
    double DayOfYear() const;

    static bool IsLeap(long year, bool bGregorianCalendar);
    // Day of the month and month (1 to 12) of a day of the year (1 for 1 January).
    static void DayOfYearToDayAndMonth(long dayOfYear, bool bLeap, long& dayOfMonth, long& month);
    // Julian day of a calendar date whose day may carry a fraction.
    static double DateToJD(long year, long month, double day, bool bGregorianCalendar);

private:
    // The calendar fields of the held Julian day, as Get gives them.
    struct Fields
    {
        long year, month, day, hour, minute;
        double second;
    };
    Fields fields() const;

    double m_dblJulian;
    bool m_bGregorianCalendar;
};
