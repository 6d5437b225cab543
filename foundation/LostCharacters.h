#pragma once
// The characters of a file that the program's texts cannot keep. A UTF-8 file
// may hold characters that Windows-1252 lacks ("Ł", "ź", an emoji), and any
// file may hold control characters that XML 1.0 cannot hold (U+0001): its
// reading keeps each as "?". While a reader of files reads a file
// (C_Scope), the XML and binary archives tell here each text they read so,
// so that the load tells the designer which characters were lost and in
// which texts: saving the object again would make the loss permanent, and it
// never happens without a word.

#include <string>
#include <vector>

namespace LostCharacters
{
// The innermost scope of this thread keeps what is lost while it lives.
class C_Scope
{
public:
    C_Scope();
    ~C_Scope();
    C_Scope(const C_Scope&) = delete;
    C_Scope& operator=(const C_Scope&) = delete;

    bool empty() const { return m_Characters.empty(); }
    // The characters lost, as code points, each once, in the order first read.
    const std::vector<unsigned int>& characters() const { return m_Characters; }
    // The texts that lost them, as kept ("?" in their place), each once, in
    // the order read.
    const std::vector<std::string>& texts() const { return m_Texts; }

private:
    friend void lost(const std::vector<unsigned int>& characters, const std::string& kept);
    C_Scope* m_Outer;
    std::vector<unsigned int> m_Characters;
    std::vector<std::string> m_Texts;
};

// Called by an archive that read a text holding characters (code points)
// that the texts cannot keep, kept as the text kept ("?" in their place).
// Nothing is kept outside a scope.
void lost(const std::vector<unsigned int>& characters, const std::string& kept);
} // namespace LostCharacters
