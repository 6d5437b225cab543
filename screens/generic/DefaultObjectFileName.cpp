/*
 * Joins a name and a local time stamp, then cleans the whole string at once, so separators inside
 * the name are replaced too.
 */
#include "screens/generic/DefaultObjectFileName.h"

#include <cstdio>
#include <stdexcept>

namespace DefaultObjectFileName
{
std::string make(const std::string& objectName, const std::string& collectionName, std::time_t now)
{
    std::string result = objectName.empty() ? collectionName : objectName;

    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        throw std::runtime_error("could not convert calendar time to local time");
    char stamp[64];
    // tm_year counts from 1900 and tm_mon from 0: 124 and 2 print as 2024 and 03.
    std::snprintf(stamp, sizeof(stamp), "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    result += "-";
    result += stamp;

    for (char& c : result)
        if (c == ':' || c == '/' || c == '\\')
            c = '-';
    return result;
}
} // namespace DefaultObjectFileName
