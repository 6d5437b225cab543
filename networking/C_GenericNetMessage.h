#pragma once
// The concrete net message of type id N with a payload of type T. Every
// constructor sets the type id to N. A record read from a connection must
// carry the type id of its class: a record whose header names another type
// is refused, so that a message is always handled as what it is.

#include "foundation/C_ZarkelException.h"
#include "networking/C_BaseNetMessage.h"

#include <string>

// Name of the message kind of a type id, "" beyond the eleven kinds.
const std::string& netMessageName(unsigned int typeId);

template <unsigned int N, class T>
class C_GenericNetMessage : public C_BaseNetMessage<T>
{
public:
    C_GenericNetMessage() : C_BaseNetMessage<T>() { this->m_TypeId = N; }
    explicit C_GenericNetMessage(const T& data) : C_BaseNetMessage<T>(data) { this->m_TypeId = N; }
    C_GenericNetMessage(const C_GenericNetMessage& other) : C_BaseNetMessage<T>(other) { this->m_TypeId = N; }
    C_GenericNetMessage& operator=(const C_GenericNetMessage&) = default;
    ~C_GenericNetMessage() override = default;

    C_NetMessage* clone() const override { return new C_GenericNetMessage(*this); }
    const std::string& getName() const override { return getMessageName(); }
    static const std::string& getMessageName()
    {
        static const std::string name = netMessageName(N);
        return name;
    }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::make_nvp("C_BaseNetMessage",
                                           boost::serialization::base_object<C_BaseNetMessage<T>>(*this));
        if (Archive::is_loading::value && this->m_TypeId != N)
            throw C_ZarkelException("A " + getMessageName() + " record carries the type id " +
                                    std::to_string(this->m_TypeId));
    }
};

namespace boost
{
namespace serialization
{
template <unsigned int N, class T>
struct tracking_level<C_GenericNetMessage<N, T>>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = tracking_level::type::value);
};
} // namespace serialization
} // namespace boost
