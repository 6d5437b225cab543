#pragma once
// An input stream with a recursive mutex attached; see mtbasic_ostream.h.

#include "foundation/C_MutexMonitoredObject.h"

#include <istream>

namespace std
{
template <class CharT, class Traits = char_traits<CharT>>
class mtbasic_istream : public basic_istream<CharT, Traits>, public C_MutexMonitoredObject
{
public:
    explicit mtbasic_istream(basic_streambuf<CharT, Traits>* buffer) : basic_istream<CharT, Traits>(buffer) {}
    ~mtbasic_istream() override {}
};

extern template class mtbasic_istream<char>;
} // namespace std
