#pragma once
// Error raised by the portable binary reader: an integer whose size byte
// announces more bytes than the destination type holds (code 0).

#include <boost/archive/archive_exception.hpp>

namespace boost
{
namespace archive
{
class portable_binary_iarchive_exception : public virtual archive_exception
{
public:
    enum exception_code
    {
        incompatible_integer_size = 0
    };

    explicit portable_binary_iarchive_exception(exception_code c = incompatible_integer_size);
    ~portable_binary_iarchive_exception() noexcept override;

    const char* what() const noexcept override;
};
} // namespace archive
} // namespace boost
