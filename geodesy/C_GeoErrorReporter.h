#pragma once
// Fatal report of a misuse of the geodesy library: the numbered error table
// (French and English texts) and the reporter, which shows
// "<dynamic type>::<operation>::<English text> <detail>" in a dialog with one
// "ok" button and then ends the process with exit status 1.
//
// The dialog stands behind a replaceable handler so that tests can catch the
// report (a handler that throws); a handler that returns still ends the process.

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

// One entry: French text first, English text second (Windows-1252).
using GeoErrorEntry = std::pair<const char*, const char*>;

extern const GeoErrorEntry GeoErrorTable[17];

class C_GeoErrorReporter
{
public:
    using Handler = std::function<void(const std::string& message)>;

    // Reports the error for the given object (the caller's this) and never returns.
    template <class T>
    [[noreturn]] C_GeoErrorReporter(const T* object, const std::string& operation, const GeoErrorEntry& entry,
                                    const std::string& detail)
    {
        report(typeid(*object), operation, entry, detail);
    }

    // The text shown for a report.
    static std::string composeMessage(const std::type_info& type, const std::string& operation, const GeoErrorEntry& entry,
                                      const std::string& detail);

    // Replaces the dialog; an empty handler restores it. Returns the previous handler.
    static Handler setHandler(Handler handler);

    [[noreturn]] static void report(const std::type_info& type, const std::string& operation, const GeoErrorEntry& entry,
                                    const std::string& detail);
};
