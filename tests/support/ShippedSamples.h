#pragma once
// The sample equipment a build ships in Data/Samples, read as the program reads it.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_GenericDatabaseObject.h"

#include <gtest/gtest.h>

#include <string>

namespace TestSupport
{
// The first object of the shipped sample bundle of its kind whose name holds
// the text.
template <class T> T shippedSample(const std::string& kindFolder, const std::string& nameHolds)
{
    C_CommercialDatabaseBundle<T> bundle;
    bundle.loadFromFile("../Data/Samples/" + kindFolder + "/OrventaSamples" +
                        C_GenericDatabaseObject<T>::ms_BundleFileExtension);
    for (const T& object : bundle.m_Objects)
        if (object.getName().find(nameHolds) != std::string::npos)
            return object;
    ADD_FAILURE() << "no sample named like " << nameHolds;
    return T();
}
} // namespace TestSupport
