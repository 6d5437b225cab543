#pragma once
// The running process's folders: its current directory, its executable file
// and the user's Documents folder.

#include <string>

class C_RunTimeContext
{
public:
    C_RunTimeContext();
    virtual ~C_RunTimeContext();

    // The process's current directory, read again on every call.
    static const std::string& getCurrentDirectory();
    // The executable's full file path (file name included), read once.
    static const std::string& getExecutableDirectory();
    // The user's Documents folder, created when missing; read again on every call.
    static const std::string& getUserDirectory();

    static std::string m_CurrentDirectory;
    static std::string m_ExecutableDirectory;
    static std::string m_UserDirectory;
};
