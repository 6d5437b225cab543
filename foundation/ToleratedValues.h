#pragma once
// The values a file holds where a finite number should be, let through to
// their checks under a tolerance: a number that is not finite (NaN, an
// infinity), a text that is no number, and a whole number written as a text
// that is none; each passed on with a ticket that its check hands back.
//
// A number read from a file that is not finite: the archives refuse it
// (C_ImplausibleValue) unless a reader of files has opened a C_Tolerance
// around its read. The number is then passed on as a NaN that carries a ticket
// of its own in its payload bits, and the tolerance keeps the ticket: the
// check of the number's field takes the number in hand (a value that is not a
// number costs only that value, as a value outside its range does) and hands
// its ticket back. A ticket that no check handed back is refused by the reader
// once the file is read: no unchecked number reaches the model. The ticket
// travels with the number itself, through every copy the load makes of it, so
// that a check matches the very number it took, never another one that happens
// to be left over.
//
// A text file may also hold, where a number should be, a text that is no
// number at all ("abc", "344,95", nothing): under a tolerance it is passed on
// the same way, as a number that is not a number, its ticket keeping the text
// as the file writes it, so that the check tells it.
//
// A whole number (a count, a code) can carry no NaN. A 64-bit signed one
// read as a text that is no whole number carries the bits of its ticket's
// NaN as its value, a number beyond any count of the system's files; a
// narrower one is 0, its ticket kept with its address, which its check
// names to claim it. The address is that of the very variable the archive
// read into: a whole number read later at the same address ends the claim
// of a ticket left there (the ticket stays unclaimed, and refuses its file).

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ToleratedValues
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

    // The text of the first ticket not handed back that keeps one.
    std::optional<std::string> unclaimedText() const;

private:
    friend bool admitNotFinite(double& value);
    friend bool admitText(double& value, const std::string& written);
    friend bool admitWholeTextAt(const void* address, const std::string& written);
    friend void readWholeAt(const void* address);
    friend std::optional<std::string> claim(double value);
    friend std::optional<std::string> claimWholeAt(const void* address);
    friend std::optional<std::string> claimWhole(std::int64_t value);
    friend bool passedOnAt(const void* address);
    struct C_Ticket
    {
        std::uint64_t m_Number;
        // The text the file holds in place of a number, if any.
        std::optional<std::string> m_Written;
        // The variable of a narrow whole number that the ticket stands for
        // (null: the ticket travels in the number's value).
        const void* m_Address = nullptr;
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

// Called by an archive that read written where a 64-bit whole number should
// be: true when a tolerance passes it on, value then holding the bits of the
// NaN of its ticket; false when the archive refuses it.
bool admitWholeText(std::int64_t& value, const std::string& written);
// Called by the check of a 64-bit whole number: the text its ticket kept,
// when value carries one, handed back; nothing for any other value.
std::optional<std::string> claimWhole(std::int64_t value);

// Called by an archive that read written where a narrower whole number
// should be, into the variable at address: true when a tolerance passes it
// on (the archive stores 0 there); false when the archive refuses it.
bool admitWholeTextAt(const void* address, const std::string& written);
// Called by an archive for every narrow whole number it read as a number:
// a ticket left at address is not claimed through it then.
void readWholeAt(const void* address);
// Called by the check of a narrow whole number, naming the variable the
// archive read into: the text of its ticket, handed back; nothing when the
// archive read a number there.
std::optional<std::string> claimWholeAt(const void* address);
// Whether claimWholeAt(address) would hand back a text: a check asks it
// before it makes the words it tells one with.
bool passedOnAt(const void* address);
} // namespace ToleratedValues
