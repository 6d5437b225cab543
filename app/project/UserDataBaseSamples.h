#pragma once
// The sample objects shipped with the program (../Data/Samples/<KindFolder>/)
// put into the user's object database on first use, so that a new user finds
// stations, modules, inverters and a sample project to start from.

#include <string>

namespace UserDataBaseSamples
{
// Folder of the shipped samples, relative to the program's folder.
extern const char* const SAMPLES_FOLDER;

// For every kind folder under samplesFolder: when the folder of the same name
// under userDataBase is missing or empty, creates it and copies every regular
// file of the samples into it. A kind folder that holds anything is left as it
// is, and an existing file is never written over. Never throws; false when a
// folder or a file could not be made (what could be copied is kept).
bool copySamples(const std::string& samplesFolder, const std::string& userDataBase);

// copySamples from SAMPLES_FOLDER into the user database folder of the
// preferences.
bool seedUserDataBase();
} // namespace UserDataBaseSamples
