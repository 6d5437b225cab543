#pragma once
// A value read from outside (a file, a record) that the model cannot take: not
// a finite number, or outside its physical range. The reader of the file
// reports it again with the file's name.

#include "foundation/C_ZarkelException.h"

#include <string>

class C_ImplausibleValue : public C_ZarkelException
{
public:
    explicit C_ImplausibleValue(const std::string& message) : C_ZarkelException(message) {}
};
