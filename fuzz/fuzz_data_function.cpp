// Data function files (I_DataFunction::load); a file that fails leaves the
// function as it was.

#include "FuzzSupport.h"

#include "foundation/C_BasicDataFunction.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    const std::string path = FuzzSupport::writeInput(data, size, "function.xml");
    Maths::C_BasicDataFunction function;
    function.addPoint(1.0, 2.0);
    const std::map<double, double> before = function.getData();
    try
    {
        function.load(path);
    }
    catch (const std::exception&)
    {
        if (function.getData() != before)
            FuzzSupport::fail("a failed read changed the function");
    }
    return 0;
}
