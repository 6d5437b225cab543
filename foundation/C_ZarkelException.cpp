/*
 * Carries a failure's message text to the code that catches it, with a stock text when none is
 * given.
 */
#include "foundation/C_ZarkelException.h"

C_ZarkelException::C_ZarkelException() : m_Message("Unknown Exception") {}

C_ZarkelException::C_ZarkelException(const std::string& message) : m_Message(message) {}

C_ZarkelException::C_ZarkelException(const C_ZarkelException& other)
    : std::exception(other), m_Message(other.m_Message)
{
}

C_ZarkelException& C_ZarkelException::operator=(const C_ZarkelException& other)
{
    if (this != &other)
        m_Message = other.m_Message;
    return *this;
}

C_ZarkelException::~C_ZarkelException() noexcept = default;

// The pointer is valid only until this exception is assigned to or destroyed.
const char* C_ZarkelException::what() const noexcept { return m_Message.c_str(); }
