/*
 * Lets values that are not finite numbers pass through a read and matches each with the check that
 * later takes it. Tolerances form a per-thread stack linked through m_Outer: the admit functions
 * add a ticket to the innermost one, while the claim functions search from the innermost outwards
 * and erase the ticket they hand back. A ticket is found by the payload bits of a NaN or, for
 * narrow whole numbers, by the address of their variable.
 */
#include "foundation/ToleratedValues.h"

#include <algorithm>
#include <cstring>

namespace ToleratedValues
{
namespace
{
thread_local C_Tolerance* g_Current = nullptr;
// Tickets are unique on a thread, whatever tolerance gives them.
thread_local std::uint64_t g_LastTicket = 0;

// A quiet NaN: exponent all ones, the quiet bit set. The 51 bits below the
// quiet bit carry the ticket.
constexpr std::uint64_t QUIET_NAN = 0x7FF8000000000000ull;
constexpr std::uint64_t PAYLOAD = 0x0007FFFFFFFFFFFFull;

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double withTicket(std::uint64_t ticket)
{
    // Ticket 5 gives the bits 0x7FF8000000000005.
    const std::uint64_t bits = QUIET_NAN | (ticket & PAYLOAD);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The address of a ticket whose variable the archive has read a number into
// since: no variable of the program lies at address 1, so no check claims it.
const void* const RETIRED = reinterpret_cast<const void*>(1);
} // namespace

C_Tolerance::C_Tolerance() : m_Outer(g_Current) { g_Current = this; }

// Tolerances must end in reverse order of their creation, on the same thread. Tickets still held
// vanish here, so unclaimed() has to be read before.
C_Tolerance::~C_Tolerance() { g_Current = m_Outer; }

std::optional<std::string> C_Tolerance::unclaimedText() const
{
    for (const C_Ticket& ticket : m_Tickets)
        if (ticket.m_Written)
            return ticket.m_Written;
    return std::nullopt;
}

bool admitNotFinite(double& value)
{
    if (g_Current == nullptr)
        return false;
    // Ticket 0 would be the plain quiet NaN, which any computation makes.
    g_LastTicket = g_LastTicket % PAYLOAD + 1;
    // The modulo wraps the counter from PAYLOAD back to 1, so a ticket fits in the 51 payload
    // bits.
    value = withTicket(g_LastTicket);
    g_Current->m_Tickets.push_back(C_Tolerance::C_Ticket{g_LastTicket, std::nullopt});
    return true;
}

bool admitText(double& value, const std::string& written)
{
    if (!admitNotFinite(value))
        return false;
    // admitNotFinite has just pushed the ticket, so back() is the one that value carries.
    g_Current->m_Tickets.back().m_Written = written;
    return true;
}

std::optional<std::string> claim(double value)
{
    if (!std::isnan(value))
        return std::nullopt;
    const std::uint64_t ticket = bitsOf(value) & PAYLOAD;
    for (C_Tolerance* tolerance = g_Current; tolerance != nullptr; tolerance = tolerance->m_Outer)
    {
        std::vector<C_Tolerance::C_Ticket>& tickets = tolerance->m_Tickets;
        // A ticket with an address is skipped: its NaN was dropped on admission, and only the
        // address can claim it.
        const auto found = std::find_if(tickets.begin(), tickets.end(), [ticket](const C_Tolerance::C_Ticket& kept) {
            return kept.m_Number == ticket && kept.m_Address == nullptr;
        });
        if (found != tickets.end())
        {
            // The text is moved out first, since erase destroys the ticket that holds it.
            std::optional<std::string> written = std::move(found->m_Written);
            tickets.erase(found);
            return written;
        }
    }
    return std::nullopt;
}

bool admitWholeText(std::int64_t& value, const std::string& written)
{
    double carrier = 0.0;
    if (!admitText(carrier, written))
        return false;
    // The integer takes the NaN's bits unchanged: ticket 5 reads as 9221120237041090565.
    std::memcpy(&value, &carrier, sizeof value);
    return true;
}

std::optional<std::string> claimWhole(std::int64_t value)
{
    double carried = 0.0;
    std::memcpy(&carried, &value, sizeof carried);
    // Only a ticket keeps a text: a number that merely has the bits of a NaN
    // hands back nothing.
    if (!std::isnan(carried))
        return std::nullopt;
    // Comparing all 64 bits rejects an integer that shares a ticket's payload but differs above
    // it, for instance in the sign bit, which claim would mask away.
    for (C_Tolerance* tolerance = g_Current; tolerance != nullptr; tolerance = tolerance->m_Outer)
        for (const C_Tolerance::C_Ticket& ticket : tolerance->m_Tickets)
            if (ticket.m_Number == (bitsOf(carried) & PAYLOAD) && ticket.m_Address == nullptr && ticket.m_Written &&
                bitsOf(withTicket(ticket.m_Number)) == bitsOf(carried))
                return claim(carried);
    return std::nullopt;
}

bool admitWholeTextAt(const void* address, const std::string& written)
{
    double carrier = 0.0;
    if (address == nullptr || !admitText(carrier, written))
        return false;
    // Older tickets at this address are retired before the new one takes it, so at most one live
    // ticket answers for a variable. In the reverse order the new ticket would be retired too.
    readWholeAt(address);
    g_Current->m_Tickets.back().m_Address = address;
    return true;
}

void readWholeAt(const void* address)
{
    for (C_Tolerance* tolerance = g_Current; tolerance != nullptr; tolerance = tolerance->m_Outer)
        for (C_Tolerance::C_Ticket& ticket : tolerance->m_Tickets)
            if (ticket.m_Address == address)
                ticket.m_Address = RETIRED;
}

std::optional<std::string> claimWholeAt(const void* address)
{
    // Null marks the tickets carried by value and RETIRED is shared by the retired ones, so
    // searching for either could hand back an unrelated ticket.
    if (address == nullptr || address == RETIRED)
        return std::nullopt;
    for (C_Tolerance* tolerance = g_Current; tolerance != nullptr; tolerance = tolerance->m_Outer)
    {
        std::vector<C_Tolerance::C_Ticket>& tickets = tolerance->m_Tickets;
        const auto found = std::find_if(tickets.begin(), tickets.end(), [address](const C_Tolerance::C_Ticket& kept) {
            return kept.m_Address == address;
        });
        if (found != tickets.end())
        {
            std::optional<std::string> written = std::move(found->m_Written);
            tickets.erase(found);
            return written;
        }
    }
    return std::nullopt;
}

bool passedOnAt(const void* address)
{
    if (address == nullptr || address == RETIRED)
        return false;
    // The search matches that of claimWholeAt but leaves the ticket in place, so it still counts
    // as unclaimed.
    for (C_Tolerance* tolerance = g_Current; tolerance != nullptr; tolerance = tolerance->m_Outer)
        for (const C_Tolerance::C_Ticket& ticket : tolerance->m_Tickets)
            if (ticket.m_Address == address)
                return true;
    return false;
}
} // namespace ToleratedValues
