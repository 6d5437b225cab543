/*
 * Collects the characters lost while reading, per thread, in the innermost living scope. Scopes
 * are chained through m_Outer.
 */
#include "foundation/LostCharacters.h"

#include <algorithm>

namespace LostCharacters
{
namespace
{
thread_local C_Scope* g_Current = nullptr;

template <class T> void addOnce(std::vector<T>& list, const T& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}
} // namespace

C_Scope::C_Scope() : m_Outer(g_Current) { g_Current = this; }

// Scopes must end in reverse order of creation, or g_Current would be left pointing to a destroyed
// one.
C_Scope::~C_Scope() { g_Current = m_Outer; }

void lost(const std::vector<unsigned int>& characters, const std::string& kept)
{
    C_Scope* const scope = g_Current;
    if (scope == nullptr || characters.empty())
        return;
    for (const unsigned int character : characters)
        addOnce(scope->m_Characters, character);
    addOnce(scope->m_Texts, kept);
}
} // namespace LostCharacters
