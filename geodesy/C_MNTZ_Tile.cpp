/*
 * Reads and writes terrain tiles held as one bzip2 stream: seven header words, then 16-bit
 * heights. Loading has two stages whose order matters: loadMetaData takes the grid from the header
 * and the corner from the file name, then loadDataInMemory opens the file again and relies on
 * those dimensions to know how many heights to read. Both go through MntzReader, which reports
 * short or undecodable data as a C_ZarkelException. saveToDisk writes the same layout back by way
 * of a temporary file.
 */
#include "geodesy/C_MNTZ_Tile.h"

#include "foundation/C_CheckedStreamSink.h"
#include "foundation/C_SerializationProgressCallback.h"
#include "foundation/C_ZarkelException.h"
#include "geodesy/I_MNT.h"
#include "geodesy/TerrainSerialization.h"
#include "platform/FileReplacement.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>

#include <boost/filesystem.hpp>
#include <boost/iostreams/filter/bzip2.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>

namespace Geo
{
namespace
{
constexpr std::size_t HEADER_SIZE = 28;
constexpr std::streamsize BUFFER_SIZE = 4096;
constexpr std::size_t CHUNK_BYTES = 1 << 20;

std::uint32_t readLittleEndian32(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Inverse of readLittleEndian32: byte i takes bits 8i to 8i+7, so 1201 (0x4B1) is written B1 04 00
// 00 whatever the byte order of the host.
void writeLittleEndian32(unsigned char* bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Whether the file name starts with a corner: a hemisphere letter and whole
// degrees of latitude (at most 90), then a hemisphere letter and whole degrees
// of longitude (at most 180), within its first seven characters.
bool hasCornerName(const std::string& path)
{
    const std::string::size_type separator = path.find_last_of("/\\");
    // The cut to seven characters also bounds the number of digits, so value below cannot overflow
    // an int. N45E0061 is read as N45E006.
    const std::string name = (separator == std::string::npos ? path : path.substr(separator + 1)).substr(0, 7);
    std::size_t i = 0;
    // Consumes one letter of the given set and the digits after it, moving i on so that the second
    // call starts where the first ended. With N45E006 the first call stops at index 3 with 45, the
    // second at 7 with 6. N91E006 fails because 91 > 90, NE006 because no digit follows the N.
    auto readDegrees = [&name, &i](const char* letters, int maximum) {
        if (i >= name.size() || std::string(letters).find(name[i]) == std::string::npos)
            return false;
        ++i;
        const std::size_t first = i;
        int value = 0;
        while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))
            value = value * 10 + (name[i++] - '0');
        return i > first && value <= maximum;
    };
    return readDegrees("NnSs", 90) && readDegrees("EeWw", 180);
}

// The tile file opened through a bzip2 decompressor.
class MntzReader
{
public:
    explicit MntzReader(const std::string& fileName) : m_FileName(fileName), m_File(fileName, std::ios::binary)
    {
        if (!m_File)
            throw C_ZarkelException("Error while opening file : " + fileName);
        m_Stream.push(boost::iostreams::bzip2_decompressor(false, BUFFER_SIZE), BUFFER_SIZE);
        // The file is the source of the chain, so it is pushed last, behind the filter.
        m_Stream.push(m_File, BUFFER_SIZE);
    }

    // Reads exactly size bytes or throws: a short or damaged stream is refused.
    void read(char* destination, std::size_t size)
    {
        std::size_t done = 0;
        try
        {
            // The request is cut into pieces of at most 1 MiB. A grid of 1201 x 1201 heights takes
            // 2,884,802 bytes: two full pieces, then one of 787,650. A piece that comes back short
            // ends the loop, and the test on done below throws.
            while (done < size)
            {
                const std::size_t part = std::min(size - done, CHUNK_BYTES);
                m_Stream.read(destination + done, static_cast<std::streamsize>(part));
                const std::streamsize got = m_Stream.gcount();
                done += static_cast<std::size_t>(got);
                if (static_cast<std::size_t>(got) != part)
                    break;
            }
        }
        catch (const std::exception&)
        {
            throw C_ZarkelException("MNTZ tile is not a valid bzip2 stream : " + m_FileName);
        }
        if (done != size)
            throw C_ZarkelException("MNTZ tile is shorter than its header announces : " + m_FileName);
    }

private:
    std::string m_FileName;
    // Declared before m_Stream so that it is destroyed after it: the filter chain refers to this
    // file.
    std::ifstream m_File;
    boost::iostreams::filtering_istream m_Stream;
};
} // namespace

C_MNTZ_Tile::C_MNTZ_Tile() {}

// An exception from loadMetaData leaves the constructor, so no tile object results from an
// unusable header. The heights wait for loadDataInMemory.
C_MNTZ_Tile::C_MNTZ_Tile(const std::string& fileName) : C_Basic_MNT_Tile(fileName) { loadMetaData(); }

C_MNTZ_Tile::~C_MNTZ_Tile() { C_Basic_MNT_Tile::unloadData(); }

void C_MNTZ_Tile::loadMetaData()
{
    // Tested before the file is opened, since the corner is later taken from the name alone.
    if (!hasCornerName(m_FileName))
        throw C_ZarkelException("MNTZ tile name does not give its south-west corner (such as N45E006) : " +
                                m_FileName);
    unsigned char header[HEADER_SIZE];
    {
        MntzReader reader(m_FileName);
        reader.read(reinterpret_cast<char*>(header), HEADER_SIZE);
    }
    const std::uint32_t lonExtent = readLittleEndian32(header);
    const std::uint32_t latExtent = readLittleEndian32(header + 4);
    const std::uint32_t nbColumns = readLittleEndian32(header + 8);
    const std::uint32_t nbRows = readLittleEndian32(header + 12);
    const std::uint32_t lonStep = readLittleEndian32(header + 16);
    const std::uint32_t latStep = readLittleEndian32(header + 20);
    const std::uint32_t voidWord = readLittleEndian32(header + 24);
    // Called for its exception only: the count is dropped here, and loadDataInMemory obtains it
    // through sampleCount.
    checkedSampleCount(nbColumns, nbRows, m_FileName);
    if (lonStep == 0 || latStep == 0)
        throw C_ZarkelException("MNTZ tile has a zero grid step : " + m_FileName);

    // Everything read and checked: the tile takes it all at once.
    m_LonExtent_arcsec = lonExtent;
    m_LatExtent_arcsec = latExtent;
    m_NbColumns = nbColumns;
    m_NbRows = nbRows;
    m_LonStep_arcsec = lonStep;
    m_LatStep_arcsec = latStep;
    const std::pair<int, int> origin = I_MNT::get_OriginFromFilename(m_FileName);
    m_OriginLat = origin.first;
    m_OriginLon = origin.second;
    // Any non-zero word marks the tile void; saveToDisk writes 1 for it.
    m_IsVoid = voidWord != 0;
    if (m_NbColumns > 300)
        C_SerializationProgressCallback::call(14);
}

void C_MNTZ_Tile::loadDataInMemory()
{
    if (m_IsVoid)
        return;
    const std::size_t count = sampleCount();
    MntzReader reader(m_FileName);
    unsigned char header[HEADER_SIZE];
    // A compressed stream is read in sequence, so the 28 header bytes must be consumed before the
    // heights can be reached. The dimensions used here are those set by loadMetaData.
    reader.read(reinterpret_cast<char*>(header), HEADER_SIZE);
    // The old heights are given up only once the file is open and its header decoded, so a failure
    // before this point keeps them.
    unloadData();
    // Filled through a local pointer and moved to the member when complete: if read throws, the
    // buffer is freed and no partly filled grid remains.
    std::unique_ptr<std::int16_t[]> heights(new std::int16_t[count]);
    reader.read(reinterpret_cast<char*>(heights.get()), count * sizeof(std::int16_t));
    // Heights are little-endian in the file, as on the machines the system runs on.
    m_pHeights = std::move(heights);
}

void C_MNTZ_Tile::saveToDisk(const std::string& fileName) const
{
    std::size_t count = 0;
    // A void tile without heights is saved as the header alone, with count 0. A void tile that
    // does hold heights has them written too, behind a void flag of 1.
    if (!m_IsVoid || m_pHeights)
    {
        if (!m_pHeights)
            throw C_ZarkelException("MNTZ tile heights are not in memory, nothing to save : " + m_FileName);
        count = sampleCount();
    }
    unsigned char header[HEADER_SIZE];
    // The order must match the offsets 0, 4, ... 24 that loadMetaData reads.
    const std::uint32_t words[7] = {m_LonExtent_arcsec, m_LatExtent_arcsec, m_NbColumns,      m_NbRows,
                                    m_LonStep_arcsec,   m_LatStep_arcsec,   m_IsVoid ? 1u : 0u};
    for (int i = 0; i < 7; ++i)
        writeLittleEndian32(header + 4 * i, words[i]);

    const boost::filesystem::path target(fileName);
    // Placed in the target's own folder so that the final rename stays within one file system.
    // Each % becomes a random hexadecimal digit, which keeps concurrent saves apart.
    const boost::filesystem::path temporary =
        target.parent_path() / boost::filesystem::unique_path(target.filename().string() + ".%%%%%%%%.tmp");
    bool written = false;
    {
        std::ofstream file(temporary.string(), std::ios::binary | std::ios::trunc);
        if (file)
        {
            try
            {
                boost::iostreams::filtering_ostream out;
                out.push(boost::iostreams::bzip2_compressor(boost::iostreams::bzip2_params(9, 30), BUFFER_SIZE),
                         BUFFER_SIZE);
                out.push(C_CheckedStreamSink(file), BUFFER_SIZE);
                out.write(reinterpret_cast<const char*>(header), HEADER_SIZE);
                if (count > 0)
                    out.write(reinterpret_cast<const char*>(m_pHeights.get()),
                              static_cast<std::streamsize>(count * sizeof(std::int16_t)));
                const bool streamGood = out.good();
                out.reset(); // ends the bzip2 stream
                // Closing flushes the last buffered bytes, so a full disk may show up only here;
                // fail() is therefore read afterwards.
                file.close();
                written = streamGood && !file.fail();
            }
            catch (const std::exception&)
            {
                written = false;
            }
        }
    }
    // Flushed to the disk, renamed over the target, the folder flushed.
    if (!written || Platform::replaceFile(temporary.string(), target.string()) != 0)
    {
        // The error_code overload does not throw on a failed removal, so the caller still gets the
        // C_ZarkelException below.
        boost::system::error_code error;
        boost::filesystem::remove(temporary, error);
        throw C_ZarkelException("Error while writing file : " + fileName);
    }
}

// For 0x12345678 the two parts are 0x3456 and 0x12, and the result is 0x3468.
std::uint32_t C_MNTZ_Tile::toMacFormat(std::uint32_t value) { return ((value >> 8) & 0xFFFFu) + (value >> 24); }

template <class Archive> void C_MNTZ_Tile::serialize(Archive& ar, const unsigned int)
{
    ar& boost::serialization::make_nvp("C_Basic_MNT_Tile", boost::serialization::base_object<C_Basic_MNT_Tile>(*this));
}

GEO_INSTANTIATE_XML_SERIALIZE(C_MNTZ_Tile)
} // namespace Geo

// Pairs with BOOST_CLASS_EXPORT_KEY2 in the header: the class is registered under that name so
// that archives can save and load it through a base pointer.
BOOST_CLASS_EXPORT_IMPLEMENT(Geo::C_MNTZ_Tile)
