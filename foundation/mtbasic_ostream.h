#pragma once
// An output stream with a recursive mutex attached. The stream adds no locking
// to its operations: a writer that must keep its output together locks the
// stream's m_Mutex for the whole write.

#include "foundation/C_MutexMonitoredObject.h"

#include <ostream>

namespace std
{
template <class CharT, class Traits = char_traits<CharT>>
class mtbasic_ostream : public basic_ostream<CharT, Traits>, public C_MutexMonitoredObject
{
public:
    // A stream on buffer (a null buffer leaves the stream in its bad state),
    // with a new, unlocked mutex.
    explicit mtbasic_ostream(basic_streambuf<CharT, Traits>* buffer) : basic_ostream<CharT, Traits>(buffer) {}
    ~mtbasic_ostream() override {}
};

extern template class mtbasic_ostream<char>;
} // namespace std
