#pragma once
// Explicit instantiation of a class's serialize member for the XML archives of
// the Earth model file.

#include "foundation/C_CheckedXmlIArchive.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#define GEO_INSTANTIATE_XML_SERIALIZE(Class)                                                                      \
    template void Class::serialize<C_CheckedXmlIArchive>(C_CheckedXmlIArchive&, const unsigned int);                 \
    template void Class::serialize<boost::archive::xml_iarchive>(boost::archive::xml_iarchive&, const unsigned int); \
    template void Class::serialize<boost::archive::xml_oarchive>(boost::archive::xml_oarchive&, const unsigned int);
