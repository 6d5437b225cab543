// Label files and the language list (I_StringsLocalizer). The first byte
// picks the file; a language list that fails leaves the languages as they were.

#include "FuzzSupport.h"

#include "foundation/I_StringsLocalizer.h"

#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    FuzzSupport::start();
    if (data[0] % 2 == 0)
    {
        const std::string path = FuzzSupport::writeInput(data + 1, size - 1, "Labels.xml");
        try
        {
            I_StringsLocalizer localizer(path);
        }
        catch (const std::exception&)
        {
        }
        return 0;
    }
    FuzzSupport::writeInput(data + 1, size - 1, "language_list.xml");
    const std::vector<std::string> before = I_StringsLocalizer::getLanguageList();
    try
    {
        I_StringsLocalizer::initialize(FuzzSupport::folder());
    }
    catch (const std::exception&)
    {
        if (I_StringsLocalizer::getLanguageList() != before)
            FuzzSupport::fail("a failed language list changed the languages");
        return 0;
    }
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    return 0;
}
