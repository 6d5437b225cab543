#pragma once
// Base of the application's preferences: fixes, once per process, the
// application's name and build code, its preferences folder (the application's
// folder in the user's Documents folder, created when missing) and the
// preferences file in it. What the preferences hold, and how they are read and
// written, belongs to the derived class.

#include <string>

class C_ApplicationPreferences
{
public:
    // Touches no static.
    C_ApplicationPreferences();
    // Sets every static from applicationName; throws when the Documents folder
    // cannot be found.
    C_ApplicationPreferences(const std::string& applicationName, const std::string& buildCode);
    virtual ~C_ApplicationPreferences();

    virtual void setDefaults() = 0;
    // Read and write the preferences at ms_ApplicationPreferenceFilePath.
    virtual void load() = 0;
    virtual void save() = 0;

    // The preferences folder in the file system's own form.
    static std::string getApplicationPreferencePath();

    static std::string ms_ApplicationName;
    static std::string ms_ApplicationBuildCode;
    static std::string ms_ApplicationPreferencePath;     // <Documents>/<application name>
    static std::string ms_ApplicationPreferenceFilePath; // <that folder>/Preferences.xml
};
