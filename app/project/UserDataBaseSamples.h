#pragma once
// The sample objects shipped with the program (../Data/Samples/<KindFolder>/)
// put into the user's object database on first use, so that a new user finds
// stations, modules, inverters and a sample project to start from.

#include <string>

namespace UserDataBaseSamples
{
// Folder of the shipped samples, relative to the program's folder.
extern const char* const SAMPLES_FOLDER;

// What became of the copy: true when every sample is in place; otherwise the
// first failure, told once: the folder where it happened and its cause in the
// user's words (Windows-1252, FileErrors).
struct C_SeedingOutcome
{
    std::string m_Folder;
    std::string m_Cause;
    // The failure was the shipped samples' folder itself, which could not be read.
    bool m_SamplesUnreadable = false;

    explicit operator bool() const { return m_Cause.empty(); }
};

// For every kind folder under samplesFolder: when the folder of the same name
// under userDataBase is missing or empty, creates it and copies every regular
// file of the samples into it. A kind folder that holds anything is left as it
// is, but for the files of a sample's name that hold nothing (what a copy that
// failed once left behind), which are copied again. A file of the user is
// never written over. Each copy is whole or absent, on any file system
// (CatalogueFiles::copyFile). Never throws; what could be copied is kept.
C_SeedingOutcome copySamples(const std::string& samplesFolder, const std::string& userDataBase);

// copySamples from SAMPLES_FOLDER into the user database folder of the
// preferences.
C_SeedingOutcome seedUserDataBase();

// The message that tells the user a failure: the folder and the cause
// (Windows-1252). Empty when nothing failed.
std::string failureMessage(const C_SeedingOutcome& outcome);
} // namespace UserDataBaseSamples
