#pragma once
// Numbers as a text file writes them, where the program's own figures would
// name them in another form. A number written with an exponent ("1e300",
// "2.5E-7") is named by the program's figures otherwise ("1e+300"): while a
// reader of files reads a file (C_Scope), the XML archive keeps the text of
// such a number, by the variable it read it into, so that a message about
// the value quotes it as the file writes it and the designer finds it there.
// Any other number is named in the figures of the designer's language, as
// the program writes it.

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace WrittenNumbers
{
// The innermost scope of this thread keeps the texts read while it lives.
class C_Scope
{
public:
    C_Scope();
    ~C_Scope();
    C_Scope(const C_Scope&) = delete;
    C_Scope& operator=(const C_Scope&) = delete;

private:
    friend void read(const void* address, double value, const std::string& text);
    friend std::optional<std::string> textAt(const void* address, double value);
    C_Scope* m_Outer;
    // By the variable read into: the value read there and its text.
    std::map<const void*, std::pair<double, std::string>> m_Texts;
};

// Called by an archive for each finite number it read, from text, into the
// variable at address: the text of a number written with an exponent is
// kept; a number read there since replaces it.
void read(const void* address, double value, const std::string& text);

// The text the file writes of the number that the variable at address holds,
// when the archive read that very value there from a text it keeps; nothing
// otherwise.
std::optional<std::string> textAt(const void* address, double value);
} // namespace WrittenNumbers
