#include "platform/astro/CAADate.h"

#include <cmath>

namespace
{
// Integer division rounding towards minus infinity, so that years before 0 count right.
long floorDiv(long a, long b)
{
    long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Whole day number and fraction of the day of a Julian day, counted from the
// preceding midnight: JD + 0.5 = Z + F (Meeus 1998, ch. 7).
void splitJD(double JD, long& Z, double& F)
{
    const double shifted = JD + 0.5;
    const double whole = std::floor(shifted);
    Z = static_cast<long>(whole);
    F = shifted - whole;
}
} // namespace

CAADate::CAADate() : m_dblJulian(0.0), m_bGregorianCalendar(false) {}

CAADate::CAADate(long year, long month, double day, bool bGregorianCalendar)
{
    Set(year, month, day, 0.0, 0.0, 0.0, bGregorianCalendar);
}

CAADate::CAADate(long year, long month, double day, double hour, double minute, double second,
                 bool bGregorianCalendar)
{
    Set(year, month, day, hour, minute, second, bGregorianCalendar);
}

CAADate::CAADate(double JD, bool bGregorianCalendar)
{
    Set(JD, bGregorianCalendar);
}

void CAADate::Set(long year, long month, double day, double hour, double minute, double second,
                  bool bGregorianCalendar)
{
    const double dayWithTime = day + hour / 24.0 + minute / 1440.0 + second / 86400.0;
    m_dblJulian = DateToJD(year, month, dayWithTime, bGregorianCalendar);
    m_bGregorianCalendar = bGregorianCalendar;
}

void CAADate::Set(double JD, bool bGregorianCalendar)
{
    m_dblJulian = JD;
    m_bGregorianCalendar = bGregorianCalendar;
}

double CAADate::DateToJD(long year, long month, double day, bool bGregorianCalendar)
{
    // Meeus (1998) eq. 7.1, with whole-day arithmetic done on integers rounded
    // towards minus infinity so that it holds for every year.
    long Y = year;
    long M = month;
    if (M <= 2)
    {
        Y -= 1;
        M += 12;
    }
    long B = 0;
    if (bGregorianCalendar)
    {
        const long A = floorDiv(Y, 100);
        B = 2 - A + floorDiv(A, 4);
    }
    const long yearDays = floorDiv(1461 * (Y + 4716), 4);          // INT(365.25 (Y + 4716))
    const long monthDays = (306001 * (M + 1)) / 10000;              // INT(30.6001 (M + 1)), M + 1 > 0
    return static_cast<double>(yearDays + monthDays + B) + day - 1524.5;
}

void CAADate::Get(long& year, long& month, long& day, long& hour, long& minute, double& second) const
{
    // Meeus (1998), ch. 7, "Calculation of the calendar date from the JD".
    long Z;
    double F;
    splitJD(m_dblJulian, Z, F);
    // Time of day rounded to the millisecond: a Julian day near 2.45e6 resolves about
    // 40 microseconds, so 01:00 would otherwise read 00:59:59.99996, and a midnight
    // just short of its value would stay on the day before.
    double seconds = std::round(F * 86400.0 * 1e3) / 1e3;
    if (seconds >= 86400.0)
    {
        ++Z;
        seconds = 0.0;
    }
    long A = Z;
    if (m_bGregorianCalendar)
    {
        const long alpha = floorDiv(100 * Z - 186721625, 3652425); // INT((Z - 1867216.25) / 36524.25)
        A = Z + 1 + alpha - floorDiv(alpha, 4);
    }
    const long B = A + 1524;
    const long C = floorDiv(100 * B - 12210, 36525);               // INT((B - 122.1) / 365.25)
    const long D = floorDiv(1461 * C, 4);                          // INT(365.25 C)
    const long E = (10000 * (B - D)) / 306001;                     // INT((B - D) / 30.6001)
    day = B - D - (306001 * E) / 10000;
    month = (E < 14) ? E - 1 : E - 13;
    year = (month > 2) ? C - 4716 : C - 4715;

    hour = static_cast<long>(seconds / 3600.0);
    seconds -= hour * 3600.0;
    minute = static_cast<long>(seconds / 60.0);
    second = seconds - minute * 60.0;
}

CAADate::Fields CAADate::fields() const
{
    Fields f;
    Get(f.year, f.month, f.day, f.hour, f.minute, f.second);
    return f;
}

long CAADate::Year() const { return fields().year; }

long CAADate::Month() const { return fields().month; }

long CAADate::Day() const { return fields().day; }

long CAADate::Hour() const { return fields().hour; }

long CAADate::Minute() const { return fields().minute; }

double CAADate::Second() const { return fields().second; }

long CAADate::DayOfWeek() const
{
    // Meeus (1998), ch. 7: the remainder of (JD of 0h + 1.5) / 7, 0 for Sunday.
    long Z;
    double F;
    splitJD(m_dblJulian, Z, F);
    long w = (Z + 1) % 7;
    if (w < 0)
        w += 7;
    return w;
}

double CAADate::DayOfYear() const
{
    // Days since 0 January of the date's own year (Meeus 1998, ch. 7).
    long year = Year();
    double janFirst = DateToJD(year, 1, 1.0, m_bGregorianCalendar);
    // The calendar fields round to the millisecond; the last instants of a year belong to it.
    if (m_dblJulian < janFirst)
        janFirst = DateToJD(year - 1, 1, 1.0, m_bGregorianCalendar);
    return m_dblJulian - janFirst + 1.0;
}

bool CAADate::IsLeap(long year, bool bGregorianCalendar)
{
    const bool by4 = (year % 4) == 0;
    if (!bGregorianCalendar)
        return by4;
    return by4 && (((year % 100) != 0) || ((year % 400) == 0));
}

void CAADate::DayOfYearToDayAndMonth(long dayOfYear, bool bLeap, long& dayOfMonth, long& month)
{
    // Meeus (1998), ch. 7, converse of the day-of-year formula.
    const long K = bLeap ? 1 : 2;
    month = (dayOfYear < 32) ? 1 : static_cast<long>(9.0 * (K + dayOfYear) / 275.0 + 0.98);
    dayOfMonth = dayOfYear - (275 * month) / 9 + K * ((month + 9) / 12) + 30;
}
