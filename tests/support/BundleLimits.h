#pragma once
// The limits of what one bundle may hold, set by a test for its own lifetime.

#include "catalogue/BundleStreams.h"
#include "support/ScopedSetting.h"

#include <cstdint>

namespace TestSupport
{
inline BundleStreams::C_BundleLimits bundleLimitsOf(std::uint64_t contentBytes, std::uint64_t objects,
                                                    std::uint64_t objectsMemoryBytes = 1ULL << 40)
{
    BundleStreams::C_BundleLimits limits;
    limits.m_ContentBytes = contentBytes;
    limits.m_Objects = objects;
    limits.m_ObjectsMemoryBytes = objectsMemoryBytes;
    return limits;
}

class ScopedBundleLimits : private ScopedSetting<BundleStreams::C_BundleLimits, &BundleStreams::getBundleLimits,
                                                 &BundleStreams::setBundleLimits>
{
public:
    explicit ScopedBundleLimits(const BundleStreams::C_BundleLimits& limits) : ScopedSetting(limits) {}
};
} // namespace TestSupport
