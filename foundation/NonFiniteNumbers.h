#pragma once
// Numbers read from a file that are not finite (NaN, an infinity). The
// archives refuse such a number (C_ImplausibleValue) unless a reader of files
// has opened a C_Tolerance around its read: the number is then passed on and
// counted, so that the check of its field takes it in hand (a value that is
// not a number costs only that value, as a value outside its range does) and
// claims it. A number that no check claimed is refused by the reader once the
// file is read, as before: no unchecked value reaches the model.

#include <cstddef>

namespace NonFiniteNumbers
{
// The innermost tolerance of this thread counts the numbers passed on.
class C_Tolerance
{
public:
    C_Tolerance();
    ~C_Tolerance();
    C_Tolerance(const C_Tolerance&) = delete;
    C_Tolerance& operator=(const C_Tolerance&) = delete;

    // Numbers passed on that no check has claimed yet.
    std::size_t unclaimed() const { return m_Unclaimed; }

private:
    friend bool admit(double value);
    friend void claim();
    C_Tolerance* m_Outer;
    std::size_t m_Unclaimed;
};

// Called by an archive for a number it read: true when it is finite or a
// tolerance passes it on (and counts it); false when the archive refuses it.
bool admit(double value);
// Called by a check that took a number that is not finite in hand.
void claim();
} // namespace NonFiniteNumbers
