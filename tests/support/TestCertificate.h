#pragma once
// A self-signed certificate for test servers on 127.0.0.1: a new key and a
// certificate for the IP address 127.0.0.1 and the name "localhost", made when
// the object is built, written as PEM files into a temporary folder that is
// removed with the object. Clients trust it by taking certificateFile() as
// their only certificate authority.

#include "support/TestSupport.h"

#include <string>

namespace TestSupport
{
class TestCertificate
{
public:
    // What is wrong with a certificate, for the tests of its refusal.
    enum class Flaw
    {
        None,
        Expired,  // its validity ended yesterday
        OtherHost // made for "data.example.invalid", not for 127.0.0.1
    };
    explicit TestCertificate(Flaw flaw = Flaw::None);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    const std::string& certificateFile() const { return m_CertificateFile; }
    const std::string& keyFile() const { return m_KeyFile; }

private:
    TemporaryDirectory m_Folder;
    std::string m_CertificateFile;
    std::string m_KeyFile;
};
} // namespace TestSupport
