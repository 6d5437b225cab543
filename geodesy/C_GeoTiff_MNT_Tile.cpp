#include "geodesy/C_GeoTiff_MNT_Tile.h"

#include "foundation/C_ZarkelException.h"
#include "geodesy/TerrainSerialization.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>

#include <geotiff/geotiffio.h>
#include <geotiff/xtiffio.h>

#include <cmath>
#include <limits>

namespace Geo
{
namespace
{
// Nearest whole number; exactly halfway goes to the lower one (R(2.5) = 2,
// R(-2.5) = -3).
double roundHalfDown(double v)
{
    const double below = std::floor(v);
    const double above = std::ceil(v);
    return v - below > above - v ? above : below;
}

// The file opened with libtiff and the GeoTIFF tag extension; closed on scope exit.
class TiffFile
{
public:
    explicit TiffFile(const std::string& fileName) : m_FileName(fileName), m_Tiff(XTIFFOpen(fileName.c_str(), "r"))
    {
        if (!m_Tiff)
            throw C_ZarkelException("Error while opening GeoTIFF file : " + fileName);
    }
    ~TiffFile() { XTIFFClose(m_Tiff); }
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;

    TIFF* get() const { return m_Tiff; }
    [[noreturn]] void refuse(const std::string& reason) const
    {
        throw C_ZarkelException("Unusable GeoTIFF terrain tile (" + reason + ") : " + m_FileName);
    }

private:
    std::string m_FileName;
    TIFF* m_Tiff;
};

struct Geometry
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    double tieLon = 0.0;   // degrees, north-west corner
    double tieLat = 0.0;
    double scaleLon = 0.0; // degrees per pixel
    double scaleLat = 0.0;
};

// Reads and checks what the tile relies on: the four tags, and one plane of
// 16-bit signed samples in strips, one scanline holding exactly one row.
Geometry readGeometry(const TiffFile& file, const std::string& fileName)
{
    TIFF* tiff = file.get();
    Geometry g;
    if (TIFFIsTiled(tiff))
        file.refuse("tiled image, strips expected");
    if (TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &g.width) != 1 || TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &g.height) != 1)
        file.refuse("no image size");
    std::uint16_t bitsPerSample = 0;
    std::uint16_t sampleFormat = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    if (bitsPerSample != 16)
        file.refuse(std::to_string(bitsPerSample) + " bits per sample, 16 expected");
    if (sampleFormat != SAMPLEFORMAT_INT)
        file.refuse("samples are not signed integers");
    C_Basic_MNT_Tile::checkedSampleCount(g.width, g.height, fileName);
    if (TIFFScanlineSize64(tiff) != static_cast<tmsize_t>(g.width) * 2)
        file.refuse("a scanline does not hold exactly one row of 16-bit samples");

    std::uint16_t count = 0;
    double* values = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_GEOTIEPOINTS, &count, &values) != 1 || count < 6 || !values)
        file.refuse("no model tie point");
    g.tieLon = values[3];
    g.tieLat = values[4];
    count = 0;
    values = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_GEOPIXELSCALE, &count, &values) != 1 || count < 2 || !values)
        file.refuse("no model pixel scale");
    g.scaleLon = values[0];
    g.scaleLat = values[1];

    // The grid must be geographic (degrees) and its rounded steps at least one
    // arc-second, or the tile could not place or index its nodes.
    if (!(std::fabs(g.tieLat) <= 90.0) || !(std::fabs(g.tieLon) <= 180.0))
        file.refuse("tie point is not a latitude and longitude in degrees");
    if (!(g.scaleLon > 0.0) || !(g.scaleLat > 0.0) || !(3600.0 * g.scaleLon * g.width < 4294967295.0) ||
        !(3600.0 * g.scaleLat * g.height < 4294967295.0))
        file.refuse("pixel scale out of range");
    if (roundHalfDown(3600.0 * g.scaleLon) < 1.0 || roundHalfDown(3600.0 * g.scaleLat) < 1.0)
        file.refuse("grid step below one arc-second");
    return g;
}
} // namespace

C_GeoTiff_MNT_Tile::C_GeoTiff_MNT_Tile() {}

C_GeoTiff_MNT_Tile::C_GeoTiff_MNT_Tile(const std::string& fileName) : C_Basic_MNT_Tile(fileName) { loadMetaData(); }

C_GeoTiff_MNT_Tile::~C_GeoTiff_MNT_Tile() { C_Basic_MNT_Tile::unloadData(); }

void C_GeoTiff_MNT_Tile::loadMetaData()
{
    Geometry g;
    {
        TiffFile file(m_FileName);
        GTIF* keys = GTIFNew(file.get());
        try
        {
            g = readGeometry(file, m_FileName);
        }
        catch (...)
        {
            if (keys)
                GTIFFree(keys);
            throw;
        }
        if (keys)
            GTIFFree(keys);
    }
    const double sx = 3600.0 * g.scaleLon;
    const double sy = 3600.0 * g.scaleLat;
    m_LonExtent_arcsec = static_cast<std::uint32_t>(roundHalfDown(sx * g.width));
    m_LatExtent_arcsec = static_cast<std::uint32_t>(roundHalfDown(sy * g.height));
    m_NbColumns = g.width;
    m_NbRows = g.height;
    m_LonStep_arcsec = static_cast<std::uint32_t>(roundHalfDown(sx));
    m_LatStep_arcsec = static_cast<std::uint32_t>(roundHalfDown(sy));
    // The corner: the tie point's latitude rounded to a whole degree, less the
    // whole degrees of the extent (an integer division).
    m_OriginLat = static_cast<int>(roundHalfDown(g.tieLat) - static_cast<double>(m_LatExtent_arcsec / 3600u));
    m_OriginLon = static_cast<int>(roundHalfDown(g.tieLon));
}

void C_GeoTiff_MNT_Tile::loadDataInMemory()
{
    TiffFile file(m_FileName);
    const Geometry g = readGeometry(file, m_FileName);
    if (g.width != get_NbColumns() || g.height != get_NbRows())
        file.refuse("image size differs from the tile's metadata");
    unloadData();
    const std::size_t count = sampleCount();
    std::unique_ptr<std::int16_t[]> heights(new std::int16_t[count]);
    for (std::uint32_t row = 0; row < get_NbRows(); ++row)
    {
        // Scanline 0 is the north edge: the array's first row.
        if (TIFFReadScanline(file.get(), heights.get() + static_cast<std::size_t>(row) * get_NbColumns(), row, 0) < 0)
            file.refuse("scanline " + std::to_string(row) + " cannot be read");
    }
    m_pHeights = std::move(heights);
}

void C_GeoTiff_MNT_Tile::convertFrom(const C_Basic_MNT_Tile&) {}

template <class Archive> void C_GeoTiff_MNT_Tile::serialize(Archive& ar, const unsigned int)
{
    ar& boost::serialization::make_nvp("C_Basic_MNT_Tile", boost::serialization::base_object<C_Basic_MNT_Tile>(*this));
}

GEO_INSTANTIATE_XML_SERIALIZE(C_GeoTiff_MNT_Tile)
} // namespace Geo

BOOST_CLASS_EXPORT_IMPLEMENT(Geo::C_GeoTiff_MNT_Tile)
