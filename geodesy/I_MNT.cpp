#include "geodesy/I_MNT.h"

#include "foundation/C_SerializationProgressCallback.h"
#include "geodesy/TerrainSerialization.h"

#include <sstream>

namespace Geo
{
I_MNT::~I_MNT() = default;

namespace
{
// Reads a hemisphere letter and then a whole number of degrees; the number is -1
// when it cannot be read, and is negated when the letter is the given one.
int readSignedDegrees(std::istringstream& stream, char negativeUpper, char negativeLower)
{
    char letter = 0;
    stream >> letter;
    int degrees = 0;
    if (!(stream >> degrees))
        degrees = -1;
    if (letter == negativeUpper || letter == negativeLower)
        degrees = -degrees;
    return degrees;
}
} // namespace

std::pair<int, int> I_MNT::get_OriginFromFilename(const std::string& path)
{
    const std::string::size_type separator = path.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    std::istringstream stream(name.substr(0, 7));
    const int latitude = readSignedDegrees(stream, 'S', 's');
    const int longitude = readSignedDegrees(stream, 'W', 'w');
    return std::make_pair(latitude, longitude);
}

// The interface writes no element of its own: one progress step per terrain model.
template <class Archive> void I_MNT::serialize(Archive&, const unsigned int)
{
    C_SerializationProgressCallback::call(1);
}

GEO_INSTANTIATE_XML_SERIALIZE(I_MNT)
} // namespace Geo
