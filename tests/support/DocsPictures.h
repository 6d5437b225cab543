#pragma once
// The README and the user manual show pictures that the suite draws of the
// sample project. scripts/images/docs-pictures.txt lists which suite picture
// each committed copy comes from; a copy that no longer shows what the suite
// draws is a failure, so that the documentation cannot drift from the program.

#include <string>

namespace TestSupport
{
// The list of the README's and the manual's pictures.
extern const std::string DOCS_PICTURES_LIST;

// Checks every committed documentation picture taken from the suite's picture
// <name>.png, or from the pages <name>-<n>.png that pdftoppm renders, as the
// list names them. A list that cannot be read, or names no picture, is a
// failure of its own.
void expectDocsPicturesCurrent(const std::string& name, const std::string& list = DOCS_PICTURES_LIST);
} // namespace TestSupport
