#pragma once
// The system's own exception: a message text, shown by the screens through what().

#include <exception>
#include <string>

class C_ZarkelException : public std::exception
{
public:
    C_ZarkelException();
    explicit C_ZarkelException(const std::string& message);
    C_ZarkelException(const C_ZarkelException& other);
    C_ZarkelException& operator=(const C_ZarkelException& other);
    ~C_ZarkelException() noexcept override;

    const char* what() const noexcept override;

private:
    std::string m_Message;
};
