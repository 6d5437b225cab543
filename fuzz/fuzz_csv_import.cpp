// Records of the older CSV databases (loadFromCSVDatabase) of every kind that
// has one. The first byte picks the kind; the first records of the file are
// read. A record the import takes is saved in the kind's file form and must
// read back: the import never makes an object that its own file refuses.

#include "CatalogueKinds.h"

#include "foundation/C_CSVFileParser.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace
{
template <class T> void importRecords(const std::string& path)
{
    std::unique_ptr<C_CSVFileParser> parser;
    try
    {
        parser.reset(new C_CSVFileParser(path));
    }
    catch (const std::exception&)
    {
        return;
    }
    const int records = std::min(4, std::max(parser->getNbLines(), parser->getNbCols()));
    for (int record = 0; record < records; ++record)
    {
        T object;
        try
        {
            object.loadFromCSVDatabase(*parser, record);
        }
        catch (const std::exception&)
        {
            continue;
        }
        const std::string saved = FuzzSupport::folder() + "/imported" + T::ms_FileExtension;
        C_GenericDatabaseObject<T>::saveObjectFile(object, saved);
        T reread;
        try
        {
            C_GenericDatabaseObject<T>::loadObjectFile(reread, saved);
        }
        catch (const std::exception& e)
        {
            FuzzSupport::fail(std::string("an imported record does not read back: ") + e.what());
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data + 1, size - 1, "database.csv");
    switch (data[0] % 8)
    {
    case 0: importRecords<C_Battery>(path); break;
    case 1: importRecords<C_MeteoStation>(path); break;
    case 2: importRecords<C_PVModule>(path); break;
    case 3: importRecords<C_Inverter>(path); break;
    case 4: importRecords<C_Regulator>(path); break;
    case 5: importRecords<C_PVSite>(path); break;
    case 6: importRecords<C_EconomicParameters>(path); break;
    default: importRecords<C_HVConverter>(path); break;
    }
    return 0;
}
