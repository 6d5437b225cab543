#pragma once
// A net message with a payload of type T. Still abstract: the concrete
// classes are the C_GenericNetMessage<N, T> of NetMessages.h.

#include "foundation/ArchiveLayout.h"
#include "networking/C_NetMessage.h"

#include <boost/mpl/int.hpp>
#include <boost/serialization/base_object.hpp>

template <class T>
class C_BaseNetMessage : public C_NetMessage
{
public:
    C_BaseNetMessage() : C_NetMessage(), m_Data() {}
    explicit C_BaseNetMessage(const T& data) : C_NetMessage(), m_Data(data) {}
    C_BaseNetMessage(const C_BaseNetMessage&) = default;
    C_BaseNetMessage& operator=(const C_BaseNetMessage&) = default;
    ~C_BaseNetMessage() override = default;

    T m_Data;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::make_nvp("C_NetMessage", boost::serialization::base_object<C_NetMessage>(*this));
        ar& boost::serialization::make_nvp("m_Data", m_Data);
    }
};

// Messages are never tracked: every record carries the whole message.
namespace boost
{
namespace serialization
{
template <class T>
struct tracking_level<C_BaseNetMessage<T>>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = tracking_level::type::value);
};
} // namespace serialization
} // namespace boost
