#pragma once
// Accepts the objects whose type id equals the filter's.

#include "catalogue/C_ObjectFilter.h"

template <class T>
class C_ObjectTypeFilter : public C_ObjectFilter<T>
{
public:
    explicit C_ObjectTypeFilter(unsigned int typeId) : m_TypeId(typeId) {}
    bool operator()(T* object) const override { return object->getTypeId() == m_TypeId; }

private:
    unsigned int m_TypeId;
};
