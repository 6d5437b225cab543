/*
 * Holds a function's points in a map sorted by abscissa and moves them to and from an XML file.
 * Saving and loading both go through serialize(), so one member list fixes the format for the two
 * directions. Both are all or nothing: save() works on a temporary file until it is complete, and
 * load() sets the old points aside until the archive has been read to its end.
 */
#include "foundation/I_DataFunction.h"

#include "foundation/C_CheckedXmlIArchive.h"
#include "platform/FileReplacement.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/filesystem.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>

#include <cstring>
#include <fstream>

BOOST_CLASS_VERSION(Maths::I_DataFunction, 0)
BOOST_CLASS_TRACKING(Maths::I_DataFunction, boost::serialization::track_never)

namespace Maths
{
I_DataFunction::I_DataFunction() {}
I_DataFunction::I_DataFunction(const I_DataFunction& other) = default;
I_DataFunction& I_DataFunction::operator=(const I_DataFunction& other) = default;
I_DataFunction::~I_DataFunction() {}

void I_DataFunction::setData(const std::map<double, double>& data)
{
    // setData(getData()) passes the object its own map, which needs no copy.
    if (&data != &m_Data)
        m_Data = data;
}

const std::map<double, double>& I_DataFunction::getData() const { return m_Data; }

void I_DataFunction::addPoint(const double& x, const double& y) { m_Data.insert(std::make_pair(x, y)); }

template <class Archive> void I_DataFunction::serialize(Archive& archive, const unsigned int /*version*/)
{
    archive& BOOST_SERIALIZATION_NVP(m_Data);
}

void I_DataFunction::save(const std::string& fileName) const
{
    namespace fs = boost::filesystem;
    const fs::path target(fileName);
    // Each % becomes a random hexadecimal digit, so table.xml may give table.xml.3fa2-91bc.tmp.
    // The same folder keeps the rename within one file system.
    const fs::path temporary =
        fs::unique_path(target.parent_path() / (target.filename().string() + ".%%%%-%%%%.tmp"));
    try
    {
        std::ofstream out(temporary.native(), std::ios::out | std::ios::trunc);
        if (!out)
            throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error,
                                                    fileName.c_str());
        {
            // The archive writes its closing tag from its destructor, so this block must end
            // before the stream is closed.
            boost::archive::xml_oarchive archive(out);
            const I_DataFunction& function = *this;
            archive << boost::serialization::make_nvp("Function_Object", function);
        }
        // Closing writes out what is still buffered, so a full disk may show only here, before the
        // target is touched.
        out.close();
        if (out.fail())
            throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error,
                                                    fileName.c_str());
        // Flushed to the disk, renamed over the target, the folder flushed.
        const int error = Platform::replaceFile(temporary.string(), target.string());
        if (error != 0)
            throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error,
                                                    fileName.c_str(), std::strerror(error));
    }
    catch (...)
    {
        // The error code form does not throw for a failed removal, so the original error is the
        // one that leaves.
        boost::system::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void I_DataFunction::load(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::in);
    if (!in)
        throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error,
                                                fileName.c_str());
    // Swapping copies no points and leaves m_Data empty for the read; on failure the second swap
    // drops whatever was partly read.
    std::map<double, double> previous;
    previous.swap(m_Data);
    try
    {
        C_CheckedXmlIArchive archive(in);
        archive >> boost::serialization::make_nvp("Function_Object", *this);
        archive.finish();
    }
    catch (...)
    {
        m_Data.swap(previous);
        throw;
    }
}
} // namespace Maths
