#include "geodesy/I_GeoidCalculator.h"

#include "foundation/C_SerializationProgressCallback.h"
#include "geodesy/TerrainSerialization.h"

namespace Geo
{
I_GeoidCalculator::~I_GeoidCalculator() = default;

// The interface writes no element of its own: one progress step per calculator.
template <class Archive> void I_GeoidCalculator::serialize(Archive&, const unsigned int)
{
    C_SerializationProgressCallback::call(1);
}

GEO_INSTANTIATE_XML_SERIALIZE(I_GeoidCalculator)
} // namespace Geo
