#pragma once
// The guarded console streams: each shares the stream buffer of the matching
// standard stream and carries its own recursive mutex. Keep one's output
// together under its lock:
//     {
//         C_RecursiveMutex::scoped_lock lock(std::mtcout.m_Mutex);
//         std::mtcout << "part one, " << "part two" << std::endl;
//     }

#include "foundation/mtbasic_istream.h"
#include "foundation/mtbasic_ostream.h"

namespace std
{
extern mtbasic_istream<char> mtcin;
extern mtbasic_ostream<char> mtcout;
extern mtbasic_ostream<char> mtcerr;
extern mtbasic_ostream<char> mtclog;
} // namespace std
