/*
 * Checks how C_BaseSocket turns host text into an IPv4 address, starts its service on demand and
 * closes its handle. The address cases go through addressOf, which fills a sockaddr_in and gives
 * it back as dotted text, so that the table can compare plain strings.
 */
#include "networking/C_BaseSocket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
std::string addressOf(const std::string& host, unsigned short port, unsigned short* portOut = nullptr)
{
    sockaddr_in address{};
    address.sin_addr.s_addr = htonl(0x01020304); // overwritten
    C_BaseSocket::fillAddress(address, host, port);
    EXPECT_EQ(AF_INET, address.sin_family);
    if (portOut)
        *portOut = address.sin_port;
    char text[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}
} // namespace

TEST(BaseSocket, FillAddress)
{
    struct Case
    {
        const char* host;
        const char* address;
    };
    const Case cases[] = {
        {"", "0.0.0.0"},
        {"<broadcast>", "255.255.255.255"},
        {"10.1.2.3", "10.1.2.3"},
        {"127.0.0.1", "127.0.0.1"},
        // Only the whole text means broadcast; the rest is looked up as a
        // host name, and a failed look-up gives 0.0.0.0.
        {"<broadcast>x", "0.0.0.0"},
        {"<broadcast", "0.0.0.0"},
        {"<broad", "0.0.0.0"},
        {"no host.invalid", "0.0.0.0"},
        {"localhost", "127.0.0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.address, addressOf(c.host, 80)) << c.host;

    // The two bytes of 0x1234 differ, so a port stored in host order on a little-endian machine
    // would show.
    unsigned short port = 0;
    addressOf("", 0x1234, &port);
    EXPECT_EQ(htons(0x1234), port); // network byte order
}

TEST(BaseSocket, LocalAddressIsDottedAndServiceStarts)
{
    // Shut down first, so that getLocalAddress itself has to bring the service up, whatever ran
    // before.
    C_BaseSocket::shutDown();
    const std::string local = C_BaseSocket::getLocalAddress();
    EXPECT_TRUE(C_BaseSocket::isStarted());
    in_addr parsed{};
    EXPECT_EQ(1, inet_pton(AF_INET, local.c_str(), &parsed)) << local;
    C_BaseSocket::startUp(); // further calls do nothing
    EXPECT_TRUE(C_BaseSocket::isStarted());
}

TEST(BaseSocket, CloseIsIdempotent)
{
    // Deriving gives the test access to m_Socket, which it fills directly without connecting.
    struct Socket : C_BaseSocket
    {
        Socket() { m_Socket = Platform::createTcpSocket(); }
        int handle() const { return m_Socket; }
    } socket;
    ASSERT_NE(-1, socket.handle());
    socket.setBlocking(false);
    socket.close();
    EXPECT_EQ(-1, socket.handle());
    socket.close();
    EXPECT_EQ(-1, socket.handle());
}
