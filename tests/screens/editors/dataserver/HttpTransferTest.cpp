// The data-server client's transfers against servers started on 127.0.0.1 by
// the tests, and its small text helpers.

#include "screens/editors/dataserver/HttpTransfer.h"

#include "DataServerTestSupport.h"
#include "platform/Platform.h"
#include "support/LocalHttpServer.h"
#include "support/TestCertificate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

using namespace DataServer;
using DataServerTest::ShortTimeouts;
using DataServerTest::TrustedAuthority;
using TestSupport::LocalHttpServer;
using TestSupport::TestCertificate;

namespace
{
using Fields = std::vector<std::string>;

// "Basic " + base64 of "user:secret"
const std::string USER_SECRET_AUTHORIZATION = "Basic dXNlcjpzZWNyZXQ=";

// An answer whose header announces more body bytes than are sent.
std::string cutAnswer(const std::string& sentBody, std::size_t announced)
{
    // Nothing here compares the two sizes: the caller has to pass a count larger than
    // sentBody.size(), or the answer is complete. With "9.5\n" and 100, 4 bytes are sent and 96
    // stay missing when the connection ends.
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(announced) + "\r\nConnection: close\r\n\r\n" +
           sentBody;
}

// Measured on the steady clock, so a change of the computer's time during a transfer cannot make
// an upper bound pass or fail.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The port is looked up at each call and nothing here listens on it, so a connection to the
// address should find no server.
std::string absentServerUrl(const std::string& scheme = "http")
{
    return scheme + "://127.0.0.1:" + std::to_string(TestSupport::unusedLocalPort()) + "/";
}
} // namespace

// A text with n delimiters gives n + 1 fields, empty ones included: "a\n" gives "a" and "", and
// the empty text gives one empty field. Each character of the second argument splits on its own,
// so "a b\nc" at " \n" gives three fields. Without delimiters the text comes back whole. A
// carriage return is kept, so a caller that reads "\r\n" lines finds it at the end of a field.
TEST(SplitString, EveryDelimiterClosesOneField)
{
    struct Case
    {
        std::string text;
        std::string delimiters;
        Fields expected;
    };
    const Case cases[] = {
        {"a\n\nb", "\n", {"a", "", "b"}},
        {"a\n", "\n", {"a", ""}},
        {"", "\n", {""}},
        {"abc", "", {"abc"}},
        {"x y", " ", {"x", "y"}},
        {"x  y", " ", {"x", "", "y"}},
        {"\n", "\n", {"", ""}},
        {"9.5\nnotes\nhttp://h/p", "\n", {"9.5", "notes", "http://h/p"}},
        {"a b\nc", " \n", {"a", "b", "c"}},
        {"a\r\nb", "\n", {"a\r", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitString(c.text, c.delimiters), c.expected) << "[" << c.text << "] at [" << c.delimiters << "]";
}

TEST(IsOlderVersion, ComparesMajorThenMinorAsIntegers)
{
    struct Case
    {
        const char* version;
        const char* other;
        bool older;
    };
    const Case cases[] = {
        {"9.4", "9.10", true},   {"9.4", "9.4", false},  {"10.0", "9.9", false}, {"9.4", "10.0", true},
        {"9.4", "9.5", true},    {"9.4", "9.3", false},  {"9.04", "9.4", false}, {"9.4", "9.04", false},
        {"9", "9.10", true},     {"9", "9.1", false},    {"9.4.2", "9.5", true}, {"9.4", "9.4.2", false},
        {"9.4", "9.4\r", false}, {"9.4", "9.5\r", true}, {"9.4", "", false},     {"", "9.4", true},
        {"abc", "def", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOlderVersion(c.version, c.other), c.older) << c.version << " / " << c.other;
}

// Leading white space is skipped, one sign may touch the digits, and reading stops at the first
// other character: "- 3" gives 0 because a space follows the sign. Digits are decimal even after
// zeros, so "0042" is 42 and not the octal 34. Values out of range are held at INT_MAX or INT_MIN.
// A result of 0 does not tell "0" from a text without a number.
TEST(StringToInt, ReadsTheIntegerAtTheStart)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"12abc", 12}, {" 7", 7},  {"5\r", 5},       {"-3", -3},         {"+8", 8},
        {"0042", 42},  {"", 0},    {"abc", 0},       {"4.2", 4},         {"\t\n 19 20", 19},
        {"- 3", 0},    {"x12", 0}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stringToInt(c.text), c.expected) << "[" << c.text << "]";
}

// Both callbacks report how much they took, and a smaller count stops the transfer. They count
// differently: the string one returns bytes (2 * 2 = 4), the file one returns blocks as fwrite
// does (2 blocks of 3 bytes). The two agree when the block size is 1.
TEST(WriteCallbacks, KeepTheBlockOrStopTheTransfer)
{
    std::string body = "ab";
    EXPECT_EQ(writeToStringCallback("cdef", 2, 2, &body), 4u);
    EXPECT_EQ(body, "abcdef");
    // Without a target nothing can be kept, so the count is 0 and the transfer stops instead of
    // dropping the body unnoticed.
    EXPECT_EQ(writeToStringCallback("cdef", 1, 4, nullptr), 0u);

    TestSupport::TemporaryDirectory folder;
    FILE* file = std::fopen(folder.file("out.bin").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeToFileCallback("123456", 3, 2, file), 2u);
    // The file has to be closed before it is read back: until then the six bytes may still sit in
    // the stream's buffer.
    std::fclose(file);
    EXPECT_EQ(TestSupport::readFile(folder.file("out.bin")), "123456");
    EXPECT_EQ(writeToFileCallback("123456", 3, 2, nullptr), 0u);

    // A file that takes nothing: the short count ends the transfer.
    FILE* readOnly = std::fopen(folder.file("out.bin").c_str(), "rb");
    ASSERT_NE(readOnly, nullptr);
    EXPECT_EQ(writeToFileCallback("123456", 3, 2, readOnly), 0u);
    std::fclose(readOnly);
}

// An HTTP error is still an answer: 404 or 500 comes back as the status with its body, unlike a
// transfer that fails, which gives NO_ANSWER. Empty credentials and empty fields make a GET
// without an Authorization header.
TEST(HttpRequest, ReturnsTheStatusAndBodyOfEveryAnswer)
{
    struct Case
    {
        int status;
        std::string body;
    };
    // The last body is built with its length, 7, because the zero byte would otherwise end it
    // after "bin". It shows that a body is kept by its size and not as a C string.
    const Case cases[] = {{200, "9.5\nnotes\nhttp://example.invalid/download"},
                          {200, ""},
                          {401, "denied"},
                          {404, "<html>not found</html>"},
                          {500, "oops"},
                          {200, std::string("bin\0ary", 7)}};
    for (const Case& c : cases)
    {
        // A new server for each case keeps the request count at exactly one per round.
        LocalHttpServer server(LocalHttpServer::response(c.status, c.body));
        const std::pair<long, std::string> answer = httpRequest(server.url("/gestion/version.php?plateforme=WIN32"), "", "");
        EXPECT_EQ(answer.first, c.status);
        EXPECT_EQ(answer.second, c.body);
        EXPECT_EQ(server.firstRequestLine(), "GET /gestion/version.php?plateforme=WIN32 HTTP/1.1");
        // An ASSERT and not an EXPECT, because the next line reads element 0 and must not run on
        // an empty list.
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0].header("Authorization"), "");
    }
}

// A third argument that is not empty turns the request into a POST. The space, the lone percent
// sign and the byte E9 arrive as given, so any encoding of the fields is up to the caller.
TEST(HttpRequest, PostsTheFieldsUnchanged)
{
    LocalHttpServer server(LocalHttpServer::response(200, "ok"));
    const std::string fields = "a=1&b=x y%&c=\xE9";
    const std::pair<long, std::string> answer = httpRequest(server.url("/post"), "", fields);
    EXPECT_EQ(answer.first, 200);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].line(), "POST /post HTTP/1.1");
    EXPECT_EQ(server.requests()[0].m_Body, fields);
}

TEST(HttpRequest, FollowsRedirectionsToTheFinalAnswer)
{
    // The target is started first because its port goes into the second redirection's address. The
    // chain covers both forms of a redirection: a path on the same server, then a full address on
    // another port. The other server's 404 by default would show a step that went astray.
    LocalHttpServer target(LocalHttpServer::response(200, "final page"));
    LocalHttpServer server(LocalHttpServer::response(404, "not here"));
    server.setReply("/first", LocalHttpServer::redirect("/second"));
    server.setReply("/second", LocalHttpServer::redirect(target.url("/third")));
    const std::pair<long, std::string> answer = httpRequest(server.url("/first"), "", "");
    EXPECT_EQ(answer.first, 200);
    EXPECT_EQ(answer.second, "final page");
    EXPECT_EQ(target.firstRequestLine(), "GET /third HTTP/1.1");
}

// Whatever keeps a complete answer from coming, be it the network, the protocol or the address
// itself, gives the one status NO_ANSWER, within a bounded time.
TEST(HttpRequest, NoCompleteAnswerGivesNoStatus)
{
    const ShortTimeouts timeouts(300, 300, 300);
    LocalHttpServer silent("", true);
    // The stalled and the cut server send the same 4 of 100 bytes. They differ in the flag of the
    // reply: the stalled one leaves the client waiting until a time limit ends the transfer, the
    // cut one ends the connection early.
    LocalHttpServer stalled("");
    stalled.setReply("/", LocalHttpServer::Reply{cutAnswer("9.5\n", 100), true});
    LocalHttpServer cut(cutAnswer("9.5\n", 100));
    LocalHttpServer garbage("this is no HTTP answer\r\n\r\n");
    struct Case
    {
        const char* name;
        std::string url;
    };
    // The last two rows are well-formed addresses of other protocols. A client that accepted file
    // addresses could return a local file's text as if a server had sent it.
    const Case cases[] = {
        {"absent server", absentServerUrl()},
        {"silent server", silent.url("/")},
        {"server stalled in the body", stalled.url("/")},
        {"answer cut before its end", cut.url("/")},
        {"not an HTTP answer", garbage.url("/")},
        {"empty address", ""},
        {"not a URL", "no address at all"},
        {"another protocol", "file:///etc/hostname"},
        {"ftp", "ftp://127.0.0.1:" + std::to_string(TestSupport::unusedLocalPort()) + "/"},
    };
    for (const Case& c : cases)
    {
        const auto start = std::chrono::steady_clock::now();
        const std::pair<long, std::string> answer = httpRequest(c.url, "", "");
        EXPECT_EQ(answer.first, NO_ANSWER) << c.name;
        EXPECT_LT(secondsSince(start), 10.0) << c.name;
        // In these two cases 4 body bytes came before the failure, and the text is left unchecked.
        // A caller must therefore look at the status before it uses the text; in the other cases
        // the text is empty.
        const bool partOfABodyArrived =
            std::string(c.name) == "server stalled in the body" || std::string(c.name) == "answer cut before its end";
        if (!partOfABodyArrived)
        {
            EXPECT_EQ(answer.second, "") << c.name;
        }
    }
}

// The limits are in milliseconds: at most 10 seconds to connect and 30 for a request. A download
// only has to have some limit, since a large file may rightly take longer.
TEST(HttpRequest, DefaultTimeLimitsAreSet)
{
    const C_HttpTimeouts defaults;
    EXPECT_GT(defaults.m_ConnectMs, 0);
    EXPECT_GT(defaults.m_RequestMs, 0);
    EXPECT_GT(defaults.m_DownloadMs, 0);
    EXPECT_LE(defaults.m_ConnectMs, 10000);
    EXPECT_LE(defaults.m_RequestMs, 30000);
}

// The order of the blocks matters, because each server keeps its requests until the end of the
// test. The plain server must be found empty before the last block reaches it, and the secure one
// before the block that expects exactly one request. The braces also end each TrustedAuthority
// before the next step begins.
TEST(HttpRequest, CredentialsGoOnlyToAVerifiedHttpsServer)
{
    const ShortTimeouts timeouts(2000, 2000, 2000);
    const TestCertificate certificate;
    LocalHttpServer plain(LocalHttpServer::response(200, "plain"));
    LocalHttpServer secure(LocalHttpServer::response(200, "secure"), certificate);

    {
        // Not over http: refused before any connection.
        const std::pair<long, std::string> answer = httpRequest(plain.url("/account"), "user:secret", "");
        EXPECT_EQ(answer.first, NO_ANSWER);
        EXPECT_TRUE(plain.requests().empty());
    }
    {
        // A certificate that nobody vouches for: the handshake fails, nothing is sent.
        const TrustedAuthority other(TestCertificate().certificateFile());
        const std::pair<long, std::string> answer = httpRequest(secure.url("/account"), "user:secret", "");
        EXPECT_EQ(answer.first, NO_ANSWER);
        EXPECT_TRUE(secure.requests().empty());
    }
    {
        const TrustedAuthority trusted(certificate.certificateFile());
        const std::pair<long, std::string> answer = httpRequest(secure.url("/account"), "user:secret", "");
        EXPECT_EQ(answer.first, 200);
        EXPECT_EQ(answer.second, "secure");
        ASSERT_EQ(secure.requests().size(), 1u);
        EXPECT_EQ(secure.requests()[0].line(), "GET /account HTTP/1.1");
        EXPECT_EQ(secure.requests()[0].header("Authorization"), USER_SECRET_AUTHORIZATION);
    }
    {
        // Without credentials plain http is fine.
        const std::pair<long, std::string> answer = httpRequest(plain.url("/version"), "", "");
        EXPECT_EQ(answer.first, 200);
    }
}

// Credentials belong to one origin, that is scheme, host and port together. A redirection inside
// it keeps them; one to another port or host name is followed without them; one to plain http ends
// the transfer.
TEST(HttpRequest, RedirectionsNeverCarryCredentialsElsewhere)
{
    const ShortTimeouts timeouts(2000, 2000, 2000);
    const TestCertificate certificate;
    const TrustedAuthority trusted(certificate.certificateFile());
    LocalHttpServer plain(LocalHttpServer::response(200, "plain"));
    LocalHttpServer otherPort(LocalHttpServer::response(200, "other port"), certificate);
    // The 404 by default makes a request to a path without a reply of its own visible.
    LocalHttpServer server(LocalHttpServer::response(404, ""), certificate);
    server.setReply("/same", LocalHttpServer::redirect("/final"));
    server.setReply("/final", LocalHttpServer::response(200, "same server"));
    server.setReply("/to-plain", LocalHttpServer::redirect(plain.url("/stolen")));
    server.setReply("/to-other-port", LocalHttpServer::redirect(otherPort.url("/stolen")));
    // This leads back to the same server and port, but under the name localhost instead of
    // 127.0.0.1. Hosts are compared by their text, so it counts as elsewhere.
    server.setReply("/to-other-host",
                    LocalHttpServer::redirect("https://localhost:" + std::to_string(server.port()) + "/final"));

    {
        const std::pair<long, std::string> answer = httpRequest(server.url("/same"), "user:secret", "");
        EXPECT_EQ(answer.first, 200);
        EXPECT_EQ(answer.second, "same server");
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 2u);
        // Element 1 is the request for /final, after the redirection; it has to carry the header
        // again.
        EXPECT_EQ(requests[1].header("Authorization"), USER_SECRET_AUTHORIZATION);
    }
    {
        const std::pair<long, std::string> answer = httpRequest(server.url("/to-plain"), "user:secret", "");
        // The caller gets NO_ANSWER and not the redirection's own status, so a refused step cannot
        // pass for a reply.
        EXPECT_EQ(answer.first, NO_ANSWER);
        EXPECT_TRUE(plain.requests().empty());
    }
    {
        // The result is ignored on purpose: what counts is the request that reached the other
        // port, and that it had no Authorization header.
        httpRequest(server.url("/to-other-port"), "user:secret", "");
        const auto requests = otherPort.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].header("Authorization"), "");
    }
    {
        // The server already holds the requests of the blocks above: two for /same and one each
        // for /to-plain and /to-other-port, 4 in all. This block adds the redirection and /final,
        // which makes 6.
        const std::size_t before = server.requests().size();
        httpRequest(server.url("/to-other-host"), "user:secret", "");
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 2);
        EXPECT_EQ(requests.back().header("Host"), "localhost:" + std::to_string(server.port()));
        EXPECT_EQ(requests.back().header("Authorization"), "");
    }
}

// The caller opens and closes the file; the function only writes into it. Whatever body arrives is
// written, even a 404 page or the first 4 of 50 bytes of a cut answer, so the status has to be
// checked before the file is used.
TEST(HttpDownload, WritesTheBodyIntoTheCallersFile)
{
    const ShortTimeouts timeouts(300, 300, 300);
    struct Case
    {
        const char* name;
        std::string answer;
        long status;
        std::string written;
    };
    // The length 8 is given because the fifth byte is zero. That byte and the last one, FF, would
    // show a body handled as text.
    const std::string bytes("BZh9\0\x01\x02\xff", 8);
    const Case cases[] = {
        {"file", LocalHttpServer::response(200, bytes), 200, bytes},
        {"error page", LocalHttpServer::response(404, "missing"), 404, "missing"},
        {"cut", cutAnswer("BZh9", 50), NO_ANSWER, "BZh9"},
    };
    TestSupport::TemporaryDirectory folder;
    for (const Case& c : cases)
    {
        LocalHttpServer server(c.answer);
        const std::string path = folder.file("download.bin");
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // Plain http is accepted here because no credentials are passed. fetchToFile, tested
        // further down, refuses such an address in any case.
        EXPECT_EQ(httpDownload(server.url("/Modules/a.modules.bundle"), file, "", ""), c.status) << c.name;
        std::fclose(file);
        EXPECT_EQ(TestSupport::readFile(path), c.written) << c.name;
    }
    FILE* file = std::fopen(folder.file("absent.bin").c_str(), "wb");
    EXPECT_EQ(httpDownload(absentServerUrl(), file, "", ""), NO_ANSWER);
    std::fclose(file);
}

TEST(HttpDownload, SlowServerEndsWithinTheTimeLimit)
{
    // Only the download limit is short. Had the request or the connection limit ended the
    // transfer, it would have taken 5 seconds, so a time under 4.5 shows that the 300 ms limit was
    // the one applied.
    const ShortTimeouts timeouts(5000, 300, 5000); // request, download, connect
    LocalHttpServer slow("");
    slow.setReply("/big.bundle", LocalHttpServer::Reply{cutAnswer("BZh9", 1000000), true});
    TestSupport::TemporaryDirectory folder;
    FILE* file = std::fopen(folder.file("big.bin").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(httpDownload(slow.url("/big.bundle"), file, "", ""), NO_ANSWER);
    EXPECT_LT(secondsSince(start), 4.5);
    std::fclose(file);
}

TEST(HttpDownload, CredentialsFollowTheSameRuleAsRequests)
{
    const ShortTimeouts timeouts(2000, 2000, 2000);
    const TestCertificate certificate;
    const TrustedAuthority trusted(certificate.certificateFile());
    LocalHttpServer plain(LocalHttpServer::response(200, "plain"));
    LocalHttpServer secure(LocalHttpServer::response(200, "secure"), certificate);
    TestSupport::TemporaryDirectory folder;
    FILE* file = std::fopen(folder.file("f.bin").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The refused download must leave the file untouched: the same open file serves the next call,
    // and at the end it has to hold "secure" and nothing before it.
    EXPECT_EQ(httpDownload(plain.url("/f"), file, "user:secret", ""), NO_ANSWER);
    EXPECT_TRUE(plain.requests().empty());
    EXPECT_EQ(httpDownload(secure.url("/f"), file, "user:secret", ""), 200);
    std::fclose(file);
    ASSERT_EQ(secure.requests().size(), 1u);
    EXPECT_EQ(secure.requests()[0].header("Authorization"), USER_SECRET_AUTHORIZATION);
    EXPECT_EQ(TestSupport::readFile(folder.file("f.bin")), "secure");
}

TEST(OpenUrl, HandsTheTextToThePlatformOpener)
{
    std::vector<std::string> opened;
    // The opener is shared by the whole program. The replacement records the text instead of
    // opening anything, and holds a reference to the local list.
    Platform::setDocumentOpener([&](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    // The quotes, the semicolon and the spaces must reach the opener as one unchanged text;
    // nothing on the way may split or interpret them.
    openUrl("https://example.invalid/download?v=9.5&x=\"'; rm -rf /");
    // The empty opener is put back before the list goes out of scope, or a later call would write
    // through a dangling reference.
    Platform::setDocumentOpener(Platform::DocumentOpener());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/download?v=9.5&x=\"'; rm -rf /"});
}

TEST(WebUrls, SchemesHostsAndOrigins)
{
    struct Case
    {
        const char* url;
        bool web;
        bool secure;
    };
    const Case cases[] = {
        {"http://h/p", true, false},
        {"https://h/p", true, true},
        {"HTTPS://H:8443/p?q", true, true},
        {"https://", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"-h", false, false},
        {"/home/user/page.html", false, false},
        {"ftp://h/p", false, false},
        {"", false, false},
        {"mailto:a@b.c", false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(isWebUrl(c.url), c.web) << c.url;
        EXPECT_EQ(isSecureUrl(c.url), c.secure) << c.url;
    }

    struct Pair
    {
        const char* a;
        const char* b;
        bool same;
    };
    const Pair pairs[] = {
        {"https://h/a", "https://h/b/c?d", true},
        {"https://h/a", "https://H:443/b", true},
        {"https://h/a", "http://h/a", false},
        {"https://h/a", "https://h:8443/a", false},
        {"https://h/a", "https://g/a", false},
        {"https://h/a", "https://h.evil/a", false},
        {"https://h/a", "modules.bundle", false},
        {"", "", false},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(isSameOrigin(p.a, p.b), p.same) << p.a << " / " << p.b;
}

TEST(HttpRequest, LimitsEndTheTransferWithTheirReason)
{
    const ShortTimeouts timeouts(1000, 1000, 2000);
    // An answer's body may have 4096 bytes here, a download 8192, and a request may follow 5
    // redirections. The replies lie around the first limit: 5000 bytes are too many, exactly 4096
    // still pass.
    const DataServerTest::SmallLimits limits(4096, 8192, 5);
    LocalHttpServer server(LocalHttpServer::response(404, "missing"));
    // A body without end, one announced too long, a slow trickle, a loop of redirections.
    server.setReply("/endless", LocalHttpServer::streamed(std::string(1024, 'x'), 100000, 0, -1));
    // All 5000 announced bytes are really sent, so the size is the one reason for this transfer to
    // fail.
    server.setReply("/announced", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" +
                                      std::string(5000, 'y'));
    // The bytes come one by one and never quite stop, so a limit on silence alone would not end
    // this. The limit on the whole request does, long before 4096 bytes have come.
    server.setReply("/trickle", LocalHttpServer::streamed("z", 100000, 100, -1));
    server.setReply("/loop", LocalHttpServer::redirect("/loop"));
    server.setReply("/small", LocalHttpServer::response(200, std::string(4096, 'a')));
    struct Case
    {
        const char* target;
        TransferFailure failure;
        long status;
    };
    const Case cases[] = {
        {"/endless", TransferFailure::TooLarge, NO_ANSWER},
        {"/announced", TransferFailure::TooLarge, NO_ANSWER},
        {"/trickle", TransferFailure::TimedOut, NO_ANSWER},
        {"/loop", TransferFailure::TooManyRedirects, NO_ANSWER},
        {"/small", TransferFailure::None, 200},
    };
    for (const Case& c : cases)
    {
        // The server serves every case and its count keeps growing, so each case looks at the
        // difference.
        const std::size_t before = server.requests().size();
        const auto start = std::chrono::steady_clock::now();
        std::string body;
        const C_TransferResult result = fetchAnswer(server.url(c.target), "", "", body);
        EXPECT_EQ(result.m_Failure, c.failure) << c.target;
        EXPECT_EQ(result.m_Status, c.status) << c.target;
        EXPECT_LT(secondsSince(start), 10.0) << c.target;
        if (c.failure == TransferFailure::TooLarge)
        {
            EXPECT_EQ(body, "") << c.target; // nothing of it is kept
        }
        EXPECT_LE(body.size(), 4096u) << c.target;
        // The first request and five redirections at most.
        EXPECT_LE(server.requests().size() - before, 6u) << c.target;
    }
}

// The three ways a download to a file can be stopped or watched: a size limit per call, the
// general size limit when the call passes 0, and a progress function whose result decides whether
// to go on.
TEST(HttpDownload, LimitsProgressAndCancel)
{
    const ShortTimeouts timeouts(2000, 5000, 2000);
    const DataServerTest::SmallLimits limits(4096, 64 * 1024);
    const TestCertificate certificate;
    const TrustedAuthority trusted(certificate.certificateFile());
    LocalHttpServer server(LocalHttpServer::response(404, "missing"), certificate);
    server.setReply("/endless", LocalHttpServer::streamed(std::string(4096, 'x'), 100000, 0, -1));
    // The pieces add up to the announced size: 20 times 1000 bytes is 20000. The unsized reply
    // sends 5 times 1000 and announces nothing, which -1 stands for.
    server.setReply("/sized", LocalHttpServer::streamed(std::string(1000, 's'), 20, 20, 20000));
    server.setReply("/unsized", LocalHttpServer::streamed(std::string(1000, 'u'), 5, 20, -1));
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("download.bin");

    {
        // Beyond the limit: the transfer ends, with no more bytes than the limit.
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // The limit of 10000 is no multiple of the 4096-byte pieces: two make 8192, a third would
        // make 12288. The file must stay within 10000 even so. An empty progress function is
        // allowed.
        const C_TransferResult result = fetchToFile(server.url("/endless"), file, "", 10000, TransferProgress());
        std::fclose(file);
        EXPECT_EQ(result.m_Failure, TransferFailure::TooLarge);
        EXPECT_EQ(result.m_Status, NO_ANSWER);
        EXPECT_LE(TestSupport::readFile(path).size(), 10000u);
        // 0 takes the limits' download size.
        file = std::fopen(path.c_str(), "wb");
        EXPECT_EQ(fetchToFile(server.url("/endless"), file, "", 0, TransferProgress()).m_Failure,
                  TransferFailure::TooLarge);
        std::fclose(file);
        EXPECT_LE(TestSupport::readFile(path).size(), 64u * 1024u);
    }
    for (const bool announced : {true, false})
    {
        // Progress: bytes so far and the announced size (0 when none), growing to the whole body.
        std::vector<std::pair<long long, long long>> told;
        // Opening with "wb" empties the file left by the step before, so the size read below is
        // this transfer's alone.
        FILE* file = std::fopen(path.c_str(), "wb");
        const C_TransferResult result =
            fetchToFile(server.url(announced ? "/sized" : "/unsized"), file, "", 0,
                        [&](long long received, long long expected) {
                            told.emplace_back(received, expected);
                            return true;
                        });
        std::fclose(file);
        const long long size = announced ? 20000 : 5000;
        EXPECT_EQ(result.m_Failure, TransferFailure::None);
        EXPECT_EQ(result.m_Status, 200);
        EXPECT_EQ(TestSupport::readFile(path).size(), static_cast<std::size_t>(size));
        // At least three reports are required, so one call at the end would not do. It also makes
        // the reads of told.back() below valid.
        ASSERT_GE(told.size(), 3u) << "the caller is told while the body comes";
        // Two reports may carry the same count, but the count may never go back.
        for (std::size_t i = 1; i < told.size(); ++i)
            EXPECT_GE(told[i].first, told[i - 1].first);
        EXPECT_LE(told.back().first, size);
        EXPECT_EQ(told.back().second, announced ? size : 0);
    }
    {
        // The progress function stops the transfer at once.
        FILE* file = std::fopen(path.c_str(), "wb");
        int calls = 0;
        const auto start = std::chrono::steady_clock::now();
        const C_TransferResult result =
            fetchToFile(server.url("/sized"), file, "", 0, [&](long long received, long long) {
                ++calls;
                // Returning false cancels: the first report of 3000 bytes or more ends the
                // transfer. The body comes in 20 spaced pieces, so the file must end up shorter
                // than 20000 bytes.
                return received < 3000;
            });
        std::fclose(file);
        EXPECT_EQ(result.m_Failure, TransferFailure::Cancelled);
        EXPECT_EQ(result.m_Status, NO_ANSWER);
        EXPECT_LT(TestSupport::readFile(path).size(), 20000u);
        EXPECT_LT(secondsSince(start), 5.0);
    }
}

// The share is cut and not rounded: 12.3 of 45.6 is 26.97 %, shown as 26. One byte short of the
// end still shows 99 % although both sizes read 45.6, so 100 % means that everything came. An
// unknown size gives the fraction 0 and no share, and more bytes than announced are held at 1.
TEST(TransferProgressText, BytesThenShareOnceTheSizeIsKnown)
{
    struct Case
    {
        long long received, expected;
        double fraction;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0.0, "0.0 MB"},
        {1234567, 0, 0.0, "1.2 MB"},
        {0, 45600000, 0.0, "0.0 / 45.6 MB (0 %)"},
        {12300000, 45600000, 12300000.0 / 45600000.0, "12.3 / 45.6 MB (26 %)"},
        {45599999, 45600000, 45599999.0 / 45600000.0, "45.6 / 45.6 MB (99 %)"},
        {45600000, 45600000, 1.0, "45.6 / 45.6 MB (100 %)"},
        {50000000, 45600000, 1.0, "50.0 / 45.6 MB (100 %)"},
    };
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(transferFraction(c.received, c.expected), c.fraction) << c.text;
        EXPECT_EQ(transferProgressText(c.received, c.expected, 1.0e6, "MB"), c.text);
    }
}

// A file under a megabyte shows in kilobytes, a larger one in megabytes: a
// small file's line never reads "0.0 / 0.0 MB".
TEST(TransferProgressText, ASmallFileShowsInKilobytes)
{
    struct Case
    {
        long long received;
        long long expected;
        const char* text;
    };
    // The announced size picks the unit for both numbers, and the received bytes do when none is
    // announced: 250000 of 1000000 is in megabytes, 700 of an unknown size in kilobytes. The
    // change comes at exactly 1000000, so 999999 still shows as 1000.0 kB.
    const Case cases[] = {
        {0, 1500, "0.0 / 1.5 kB (0 %)"},
        {500, 1500, "0.5 / 1.5 kB (33 %)"},
        {999999, 999999, "1000.0 / 1000.0 kB (100 %)"},
        {250000, 1000000, "0.2 / 1.0 MB (25 %)"},
        {2500000, 0, "2.5 MB"},
        {700, 0, "0.7 kB"},
        {0, 0, "0.0 kB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transferProgressText(c.received, c.expected, "kB", "MB"), c.text) << c.received << "/" << c.expected;
}

// A download travels over https only, its redirections included, whatever
// the origin; a plain-http address is refused before any connection.
TEST(HttpDownload, OnlyHttpsAddressesAndRedirections)
{
    const ShortTimeouts timeouts(2000, 2000, 2000);
    const TestCertificate certificate;
    const TrustedAuthority trusted(certificate.certificateFile());
    // This server must stay without a request through all the cases; the check after the loop
    // covers both the direct address and the redirected one.
    LocalHttpServer plain(LocalHttpServer::response(200, "plain body"));
    LocalHttpServer other(LocalHttpServer::response(200, "other origin"), certificate);
    LocalHttpServer server(LocalHttpServer::response(200, "secure body"), certificate);
    server.setReply("/to-plain", LocalHttpServer::redirect(plain.url("/file")));
    server.setReply("/to-other", LocalHttpServer::redirect(other.url("/file")));
    struct Case
    {
        const char* name;
        std::string url;
        TransferFailure failure;
        std::string body;
    };
    // Another origin is allowed because no credentials travel with these downloads; only the
    // scheme decides. A refused redirection leaves the file empty, so not even the redirecting
    // answer's own body is written.
    const Case cases[] = {
        {"https", server.url("/file"), TransferFailure::None, "secure body"},
        {"https of another origin", server.url("/to-other"), TransferFailure::None, "other origin"},
        {"plain http", plain.url("/file"), TransferFailure::Refused, ""},
        {"redirected to plain http", server.url("/to-plain"), TransferFailure::Refused, ""},
    };
    TestSupport::TemporaryDirectory folder;
    for (const Case& c : cases)
    {
        const std::string path = folder.file("download.bin");
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const C_TransferResult result = fetchToFile(c.url, file, "", 0, TransferProgress());
        std::fclose(file);
        EXPECT_EQ(result.m_Failure, c.failure) << c.name;
        EXPECT_EQ(TestSupport::readFile(path), c.body) << c.name;
    }
    EXPECT_TRUE(plain.requests().empty());
}

// A failure says what it is: a certificate that fails verification is named
// so, with the TLS library's reason; headers beyond their limit make an
// answer too large, as a body beyond its limit does.
TEST(HttpRequest, FailuresSayWhatTheyAre)
{
    // The limits are wide, so that each case ends for its own reason and not because time ran out.
    const ShortTimeouts timeouts(3000, 3000, 3000);
    const TestCertificate trustedCertificate;
    const TestCertificate expired(TestCertificate::Flaw::Expired);
    const TestCertificate otherHost(TestCertificate::Flaw::OtherHost);
    // 200 headers of a little over 1000 bytes make more than 200000 bytes together, though none is
    // long by itself; the next answer has the same bulk in a single header. Both bodies are just
    // "ok", so TooLarge can only come from the headers.
    const std::string manyHeaders = [] {
        std::string head = "HTTP/1.1 200 OK\r\n";
        for (int i = 0; i < 200; ++i)
            head += "X-Filler-" + std::to_string(i) + ": " + std::string(1000, 'h') + "\r\n";
        return head + "Content-Length: 2\r\nConnection: close\r\n\r\nok";
    }();
    const std::string oneLongHeader =
        "HTTP/1.1 200 OK\r\nX-Long: " + std::string(200000, 'l') + "\r\nContent-Length: 2\r\n\r\nok";
    // The certificates are held by reference, so they must be declared before the cases and
    // outlive them.
    struct Case
    {
        const char* name;
        const TestCertificate& certificate;
        const TestCertificate& trusted;
        std::string answer;
        TransferFailure failure;
        const char* reasonHolds; // a word of the library's reason; empty: none checked
    };
    // The expired and the other host's certificate are each vouched for by themselves, so the
    // issuer is accepted and the date or the host name remains as the fault found. The third case
    // is the reverse: a sound certificate checked against a different authority.
    const Case cases[] = {
        {"expired", expired, expired, LocalHttpServer::response(200, "x"), TransferFailure::Certificate, "expired"},
        {"another host's", otherHost, otherHost, LocalHttpServer::response(200, "x"), TransferFailure::Certificate,
         "host"},
        {"self-signed, vouched for by nobody", trustedCertificate, otherHost, LocalHttpServer::response(200, "x"),
         TransferFailure::Certificate, "certificate"},
        {"many headers", trustedCertificate, trustedCertificate, manyHeaders, TransferFailure::TooLarge, ""},
        {"one header too long", trustedCertificate, trustedCertificate, oneLongHeader, TransferFailure::TooLarge, ""},
    };
    for (const Case& c : cases)
    {
        const TrustedAuthority trusted(c.trusted.certificateFile());
        LocalHttpServer server(c.answer, c.certificate);
        std::string body;
        const C_TransferResult answer = fetchAnswer(server.url("/account"), "user:secret", "", body);
        EXPECT_EQ(answer.m_Failure, c.failure) << c.name << ": " << answer.m_Detail;
        EXPECT_EQ(answer.m_Status, NO_ANSWER) << c.name;
        // The word is looked for inside the TLS library's own message, so a library with other
        // wording would need other words here. An empty word skips the check.
        if (*c.reasonHolds != '\0')
        {
            EXPECT_NE(answer.m_Detail.find(c.reasonHolds), std::string::npos) << c.name << ": " << answer.m_Detail;
        }

        // A download through the same server fails the same way.
        TestSupport::TemporaryDirectory folder;
        FILE* file = std::fopen(folder.file("f").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // No credentials are passed here, yet the same failure is expected: the certificate and
        // the headers are checked for every download, not just for requests that carry an account.
        EXPECT_EQ(fetchToFile(server.url("/f"), file, "", 0, TransferProgress()).m_Failure, c.failure) << c.name;
        std::fclose(file);
    }
}
