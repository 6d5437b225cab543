#pragma once
// Accepts the objects whose manufacturer id equals the filter's.

#include "catalogue/C_ObjectFilter.h"

template <class T>
class C_ObjectManufacturerFilter : public C_ObjectFilter<T>
{
public:
    explicit C_ObjectManufacturerFilter(unsigned int manufacturerId) : m_ManufacturerId(manufacturerId) {}
    bool operator()(T* object) const override { return object->getManufacturerId() == m_ManufacturerId; }

private:
    unsigned int m_ManufacturerId;
};
