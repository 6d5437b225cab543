/*
 * Carries the writer's error code inside archive_exception's own code type. The constructor casts
 * it on the way in, so what() must compare with the same cast before picking a message.
 */
#include "foundation/portable_binary_oarchive_exception.h"

namespace boost
{
namespace archive
{
portable_binary_oarchive_exception::portable_binary_oarchive_exception(exception_code c)
    : archive_exception(static_cast<archive_exception::exception_code>(c))
{
}

portable_binary_oarchive_exception::~portable_binary_oarchive_exception() noexcept = default;

const char* portable_binary_oarchive_exception::what() const noexcept
{
    if (code == static_cast<archive_exception::exception_code>(invalid_flags))
        return "cannot be both big and little endian";
    return "programmer error";
}
} // namespace archive
} // namespace boost
