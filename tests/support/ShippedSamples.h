#pragma once
// The sample equipment a build ships in Data/Samples, read as the program reads it.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_GenericDatabaseObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport
{
// Every object of the shipped sample bundle of its kind.
template <class T> std::vector<T> shippedSamples(const std::string& kindFolder)
{
    C_CommercialDatabaseBundle<T> bundle;
    bundle.loadFromFile("../Data/Samples/" + kindFolder + "/OrventaSamples" +
                        C_GenericDatabaseObject<T>::ms_BundleFileExtension);
    return std::vector<T>(bundle.m_Objects.begin(), bundle.m_Objects.end());
}

// The first object of the shipped sample bundle of its kind whose name holds
// the text.
template <class T> T shippedSample(const std::string& kindFolder, const std::string& nameHolds)
{
    for (const T& object : shippedSamples<T>(kindFolder))
        if (object.getName().find(nameHolds) != std::string::npos)
            return object;
    ADD_FAILURE() << "no sample named like " << nameHolds;
    return T();
}
} // namespace TestSupport
