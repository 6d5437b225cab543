#pragma once
// Error raised by the portable binary writer: a writer asked to be both
// big-endian and little-endian (code 0).

#include <boost/archive/archive_exception.hpp>

namespace boost
{
namespace archive
{
class portable_binary_oarchive_exception : public virtual archive_exception
{
public:
    enum exception_code
    {
        invalid_flags = 0
    };

    explicit portable_binary_oarchive_exception(exception_code c = invalid_flags);
    ~portable_binary_oarchive_exception() noexcept override;

    const char* what() const noexcept override;
};
} // namespace archive
} // namespace boost
