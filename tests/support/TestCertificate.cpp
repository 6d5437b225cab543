/*
 * Makes a self-signed certificate on a fresh P-256 key with OpenSSL and writes both as PEM files
 * in a folder of the object's own. The flaw chosen changes either the validity dates or the host
 * name, and the rest is built the same way. Key and certificate are held by owning pointers, so a
 * step that throws through check() leaks neither.
 */
#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace TestSupport
{
namespace
{
// The free function is part of the type, so the pointers built on it need no deleter passed at run
// time.
template <class T, void (*Free)(T*)>
struct Deleter
{
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

void addExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject here, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    // X509_add_ext stores a copy, so the extension made here is still freed on return; -1 appends
    // it after the others.
    check(extension != nullptr && X509_add_ext(certificate, extension.get(), -1) == 1, "extension");
}

template <class Write>
void writePem(const std::string& path, Write write)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    check(file != nullptr, "cannot write a PEM file");
    const bool ok = write(file);
    // The file is closed first, whether or not the write went well, and a failure that shows only
    // at closing counts too.
    check(std::fclose(file) == 0 && ok, "cannot write a PEM file");
}
} // namespace

TestCertificate::TestCertificate(Flaw flaw)
    : m_CertificateFile(m_Folder.file("certificate.pem")), m_KeyFile(m_Folder.file("key.pem"))
{
    const Key key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key");

    const Certificate certificate(X509_new());
    check(certificate != nullptr, "certificate");
    // The field counts from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a day before now for ten years: no test meets its edges.
    const bool expired = flaw == Flaw::Expired;
    // Offsets are in seconds from now. Normally they run from -86400 to 315360000; for an expired
    // certificate from -172800 to -86400, so that it ended a day ago.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), (expired ? -48L : -24L) * 3600L);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), expired ? -24L * 3600L : 10L * 365L * 24L * 3600L);
    const char* host = flaw == Flaw::OtherHost ? "data.example.invalid" : "127.0.0.1";
    // Must come before the subject key identifier is added, since "hash" derives it from this key.
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1,
                               0);
    // Issuer and subject are the same name, so a client that is given this certificate as its
    // authority can verify it against itself.
    X509_set_issuer_name(certificate.get(), name);
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(certificate.get(), NID_subject_key_identifier, "hash");
    // Clients match the host against these names when they are present, so the flaw has to change
    // them as well as the common name.
    addExtension(certificate.get(), NID_subject_alt_name,
                 flaw == Flaw::OtherHost ? "DNS:data.example.invalid" : "IP:127.0.0.1,DNS:localhost");
    // The signature covers all the fields set above, so signing comes last: a later change would
    // make it invalid.
    check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    writePem(m_KeyFile, [&](FILE* f) {
        // No cipher is given, so the key is written unencrypted and loads without a passphrase.
        return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    writePem(m_CertificateFile, [&](FILE* f) { return PEM_write_X509(f, certificate.get()) == 1; });
}

TestCertificate::~TestCertificate() = default;
} // namespace TestSupport
