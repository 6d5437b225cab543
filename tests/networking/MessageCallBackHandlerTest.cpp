#include "foundation/widgets/I_CallBackHandler.h"
#include "networking/NetMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// An owner of each variant: the plain one of a client connection and the
// lock-guarded one of the server.
template <bool ThreadSafe>
class Receiver : public I_CallBackHandler<unsigned int, void, C_NetMessage const&, ThreadSafe>
{
public:
    void first(const C_NetMessage& m) { m_Calls.push_back("first " + m.getName()); }
    void second(const C_NetMessage& m) { m_Calls.push_back("second " + m.getName()); }
    std::vector<std::string> m_Calls;
};

template <bool ThreadSafe>
void checkDispatch()
{
    Receiver<ThreadSafe> receiver;
    receiver.setCallBack(0, &Receiver<ThreadSafe>::first);
    receiver.setCallBack(1, &Receiver<ThreadSafe>::first);
    receiver.setCallBack(1, &Receiver<ThreadSafe>::second); // replaces the first binding
    receiver.call(0u, C_SetFederateIdMsg(4u));
    receiver.call(1u, C_TickFederateMsg(1.0));
    const std::vector<std::string> expected = {"first SET_FEDERATE_ID", "second TICK_FEDERATE"};
    EXPECT_EQ(expected, receiver.m_Calls);
    // A type id without a callback has an empty function.
    EXPECT_FALSE(receiver.getCallBack(5u));
}
} // namespace

TEST(MessageCallBackHandler, DispatchesByTypeIdAndALaterBindingReplaces)
{
    checkDispatch<false>();
    checkDispatch<true>();
}
