#pragma once
// Numbers read from a file that are not finite (NaN, an infinity). The
// archives refuse such a number (C_ImplausibleValue) unless a reader of files
// has opened a C_Tolerance around its read. The number is then passed on as
// a NaN that carries a ticket of its own in its payload bits, and the
// tolerance keeps the ticket: the check of the number's field takes the
// number in hand (a value that is not a number costs only that value, as a
// value outside its range does) and hands its ticket back. A ticket that no
// check handed back is refused by the reader once the file is read: no
// unchecked number reaches the model. The ticket travels with the number
// itself, through every copy the load makes of it, so that a check matches
// the very number it took, never another one that happens to be left over.
//
// A text file may also hold, where a number should be, a text that is no
// number at all ("abc", "344,95", nothing): under a tolerance it is passed on
// the same way, as a number that is not a number, its ticket keeping the text
// as the file writes it, so that the check tells it.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NonFiniteNumbers
{
// The innermost tolerance of this thread keeps the tickets of the numbers it
// passed on.
class C_Tolerance
{
public:
    C_Tolerance();
    ~C_Tolerance();
    C_Tolerance(const C_Tolerance&) = delete;
    C_Tolerance& operator=(const C_Tolerance&) = delete;

    // Numbers passed on that no check has taken in hand yet.
    std::size_t unclaimed() const { return m_Tickets.size(); }

private:
    friend bool admitNotFinite(double& value);
    friend bool admitText(double& value, const std::string& written);
    friend std::optional<std::string> claim(double value);
    struct C_Ticket
    {
        std::uint64_t m_Number;
        // The text the file holds in place of a number, if any.
        std::optional<std::string> m_Written;
    };
    C_Tolerance* m_Outer;
    std::vector<C_Ticket> m_Tickets;
};

// Called by an archive for a number it read that is not finite: true when a
// tolerance passes it on, value then holding the NaN of its ticket; false
// when the archive refuses it.
bool admitNotFinite(double& value);

// Called by an archive for every number it read: true at once for a finite
// one.
inline bool admit(double& value) { return std::isfinite(value) || admitNotFinite(value); }

// Called by an archive that read written where a number should be, a text
// that is no number: true when a tolerance passes it on, value then holding
// the NaN of its ticket, which keeps written; false when the archive refuses it.
bool admitText(double& value, const std::string& written);

// Called by a check that took a number that is not finite in hand: its
// ticket, when it carries one, is handed back, with the text it kept (none
// for a number that is not finite as written). Claiming a number twice, or a
// number that no archive passed on, hands back nothing else.
std::optional<std::string> claim(double value);
} // namespace NonFiniteNumbers
