/*
 * Keeps a per-thread chain of scopes and stores exponent-written texts in the innermost one; with
 * no scope open, read keeps nothing and textAt finds nothing.
 */
#include "foundation/WrittenNumbers.h"

namespace WrittenNumbers
{
namespace
{
thread_local C_Scope* g_Current = nullptr;
} // namespace

C_Scope::C_Scope() : m_Outer(g_Current) { g_Current = this; }

// Scopes must end in reverse order of their opening, on the same thread, or g_Current would point
// to a dead one.
C_Scope::~C_Scope() { g_Current = m_Outer; }

void read(const void* address, double value, const std::string& text)
{
    C_Scope* const scope = g_Current;
    if (scope == nullptr)
        return;
    if (text.find_first_of("eE") != std::string::npos)
        scope->m_Texts[address] = {value, text};
    else if (!scope->m_Texts.empty())
        scope->m_Texts.erase(address);
}

std::optional<std::string> textAt(const void* address, double value)
{
    C_Scope* const scope = g_Current;
    if (scope == nullptr)
        return std::nullopt;
    const auto kept = scope->m_Texts.find(address);
    // The variable may have changed since the read: its text counts only while the value still
    // compares equal.
    if (kept == scope->m_Texts.end() || !(kept->second.first == value))
        return std::nullopt;
    return kept->second.second;
}
} // namespace WrittenNumbers
