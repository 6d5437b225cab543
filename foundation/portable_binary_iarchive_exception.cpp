/*
 * Carries the reader's own error code in the library's archive_exception, from which what() picks
 * the message.
 */
#include "foundation/portable_binary_iarchive_exception.h"

namespace boost
{
namespace archive
{
portable_binary_iarchive_exception::portable_binary_iarchive_exception(exception_code c)
    : archive_exception(static_cast<archive_exception::exception_code>(c))
{
}

portable_binary_iarchive_exception::~portable_binary_iarchive_exception() noexcept = default;

const char* portable_binary_iarchive_exception::what() const noexcept
{
    // Code 0 is also the library's no_exception, so a handler must recognise this error by its
    // type, not by its code.
    if (code == static_cast<archive_exception::exception_code>(incompatible_integer_size))
        return "integer cannot be represented";
    return "programmer error";
}
} // namespace archive
} // namespace boost
