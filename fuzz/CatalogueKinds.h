#pragma once
// Every catalogue kind, so that a harness serving all of them picks one from
// a byte of its input, and the snapshot that tells whether a failed read
// changed an object.

#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_ElectricalDevice.h"
#include "model/pv/C_ElectricalDeviceUsageProfile.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVField.h"
#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/C_PowerNeedsScenario.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"

#include "FuzzSupport.h"

#include "foundation/portable_binary_oarchive.h"

#include <cstddef>
#include <sstream>
#include <string>

namespace FuzzSupport
{
template <class T> struct Kind
{
    typedef T type;
};

// Calls visit(Kind<T>()) for the kind number n (taken modulo the count).
constexpr std::size_t KIND_COUNT = 14;
template <class Visit> void forKind(std::size_t n, Visit&& visit)
{
    switch (n % KIND_COUNT)
    {
    case 0: visit(Kind<C_PVModule>()); break;
    case 1: visit(Kind<C_Inverter>()); break;
    case 2: visit(Kind<C_Battery>()); break;
    case 3: visit(Kind<C_Regulator>()); break;
    case 4: visit(Kind<C_HVConverter>()); break;
    case 5: visit(Kind<C_EconomicParameters>()); break;
    case 6: visit(Kind<C_ElectricalDevice>()); break;
    case 7: visit(Kind<C_ElectricalDeviceUsageProfile>()); break;
    case 8: visit(Kind<C_PowerNeedsScenario>()); break;
    case 9: visit(Kind<C_PVSite>()); break;
    case 10: visit(Kind<C_MeteoStation>()); break;
    case 11: visit(Kind<C_PVField>()); break;
    case 12: visit(Kind<C_PVFieldsGroup>()); break;
    default: visit(Kind<C_PVProject>()); break;
    }
}

// The object as its portable binary archive writes it: equal snapshots, equal objects.
template <class T> std::string snapshot(const T& object)
{
    std::ostringstream out;
    {
        boost::archive::portable_binary_oarchive ar(out);
        ar << object;
    }
    return out.str();
}

// Reads the file into an object of the kind with load (a member function
// pointer of the kind: the XML or the binary form) and fails the run when a
// read that threw changed the object.
template <class T> void readObjectFile(const std::string& path, void (T::*load)(const std::string&))
{
    T object;
    object.setName("before");
    const std::string before = snapshot(object);
    try
    {
        (object.*load)(path);
    }
    catch (const std::exception&)
    {
        if (snapshot(object) != before)
            fail("a failed read changed the object");
    }
}
} // namespace FuzzSupport
