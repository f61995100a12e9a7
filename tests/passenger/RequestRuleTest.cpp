/*
 * Tests how a request to the passenger page is judged and how far an incoming one has come. Judge
 * gets the facts of a request and the access settings and answers with a status and a resource;
 * its cases are a table run by one parameterised test, with small builders making the requests. A
 * second table feeds raw bytes to passenger::RequestProgress and checks which status would fit if
 * the request were too long at that point. The last test covers the answer TooLongAnswer builds
 * from such a status.
 */
#include <gtest/gtest.h>

#include "passenger/RequestRule.h"

namespace passenger {

// Has to be in the namespace of Verdict, where GoogleTest finds it by argument-dependent lookup; a
// failed case then shows status and resource number instead of raw bytes.
void PrintTo(const Verdict& verdict, std::ostream* out) {
    *out << verdict.status << " resource " << static_cast<int>(verdict.resource);
}

}  // namespace passenger

using passenger::Access;
using passenger::Judge;
using passenger::RequestFacts;
using passenger::Resource;
using passenger::Verdict;

namespace {

struct RuleCase {
    const char* name;
    RequestFacts request;
    bool tokenRequired;
    Verdict expected;
};

void PrintTo(const RuleCase& rule, std::ostream* out) {
    *out << rule.name;
}

// The token cases below spell this value out in their URLs, so a change here has to be made there
// too. TokenWrong differs from it in the last character only, and TokenShort is its first 16 of 32
// characters.
const QByteArray Token = "0123456789abcdef0123456789abcdef";

// Lists the host names the server answers to, each with its port. An empty token stands for access
// without one.
Access access(bool tokenRequired) {
    return {{QStringLiteral("127.0.0.1:7140"), QStringLiteral("localhost:7140"),
             QStringLiteral("192.168.1.20:7140")},
            tokenRequired ? Token : QByteArray()};
}

// The plain request: no origin and no upgrade. The host is a separate argument because the target
// holds just path and query.
RequestFacts get(const char* target, const char* host = "127.0.0.1:7140") {
    return {"GET", QUrl(QString::fromLatin1(target)), host, {}, false};
}

// Takes the request by value, so it can wrap get() or webSocket() in the table and hand back the
// changed copy.
RequestFacts withOrigin(RequestFacts request, const char* origin) {
    request.origin = origin;
    return request;
}

RequestFacts webSocket(const char* target, const char* host = "127.0.0.1:7140") {
    RequestFacts request = get(target, host);
    request.webSocket = true;
    return request;
}

class RequestRule : public testing::TestWithParam<RuleCase> {};

}  // namespace

TEST_P(RequestRule, Decides) {
    const RuleCase& rule = GetParam();
    EXPECT_EQ(Judge(rule.request, access(rule.tokenRequired)), rule.expected);
}

constexpr Verdict Page{200, Resource::Page};
constexpr Verdict State{200, Resource::State};
constexpr Verdict Live{200, Resource::Live};
constexpr Verdict NotFound{404, Resource::None};
constexpr Verdict Forbidden{403, Resource::None};
constexpr Verdict BadHost{400, Resource::None};

// The cases also fix the order of the checks. A right token with an unknown host gives 400, so the
// host is not excused by it; a missing token on /x gives 403 and not 404, so the token is judged
// before the path. Hosts match with their port and in any letter case. Paths are compared decoded,
// so /%73tate is /state, but dot segments are not resolved. A WebSocket may come without an
// origin; if it has one, it must be the page's own, and "null" is not. Names become test names, so
// they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestRule,
    testing::Values(
        RuleCase{"PageOnLoopback", get("/"), false, Page},
        RuleCase{"StateOnLoopback", get("/state"), false, State},
        RuleCase{"LiveOnLoopback", webSocket("/live"), false, Live},
        RuleCase{"LocalhostByName", get("/", "LOCALHOST:7140"), false, Page},
        RuleCase{"OtherPath", get("/index.html"), false, NotFound},
        RuleCase{"PathBelowState", get("/state/x"), false, NotFound},
        RuleCase{"EncodedLettersNameTheSamePath", get("/%73tate"), false, State},
        RuleCase{"DotSegments", get("/../state"), false, NotFound},
        RuleCase{
            "PostToState", {"POST", QUrl("/state"), "127.0.0.1:7140", {}, false}, false, NotFound},
        RuleCase{"HeadOfPage", {"HEAD", QUrl("/"), "127.0.0.1:7140", {}, false}, false, NotFound},
        RuleCase{"LiveWithoutUpgrade", get("/live"), false, NotFound},
        RuleCase{"UpgradeAtPage", webSocket("/"), false, NotFound},
        RuleCase{"RebindingHost", get("/", "attacker.example:7140"), false, BadHost},
        RuleCase{"OtherPort", get("/", "127.0.0.1:80"), false, BadHost},
        RuleCase{"HostWithoutPort", get("/", "127.0.0.1"), false, BadHost},
        RuleCase{"NoHost", get("/", ""), false, BadHost},
        RuleCase{"WebSocketFromOtherSite",
                 withOrigin(webSocket("/live"), "http://attacker.example"), false, Forbidden},
        RuleCase{"WebSocketFromNullOrigin", withOrigin(webSocket("/live"), "null"), false,
                 Forbidden},
        RuleCase{"WebSocketFromOwnPage", withOrigin(webSocket("/live"), "http://127.0.0.1:7140"),
                 false, Live},
        RuleCase{"TokenMissing", get("/", "192.168.1.20:7140"), true, Forbidden},
        RuleCase{"TokenMissingOnOtherPath", get("/x", "192.168.1.20:7140"), true, Forbidden},
        RuleCase{"TokenWrong", get("/?token=0123456789abcdef0123456789abcdee", "192.168.1.20:7140"),
                 true, Forbidden},
        RuleCase{"TokenShort", get("/?token=0123456789abcdef", "192.168.1.20:7140"), true,
                 Forbidden},
        RuleCase{
            "TokenTwice",
            get("/?token=0123456789abcdef0123456789abcdef&token=0123456789abcdef0123456789abcdef",
                "192.168.1.20:7140"),
            true, Forbidden},
        RuleCase{"TokenGiven", get("/?token=0123456789abcdef0123456789abcdef", "192.168.1.20:7140"),
                 true, Page},
        RuleCase{"TokenGivenToState",
                 get("/state?token=0123456789abcdef0123456789abcdef", "192.168.1.20:7140"), true,
                 State},
        RuleCase{"TokenGivenToLive",
                 webSocket("/live?token=0123456789abcdef0123456789abcdef", "192.168.1.20:7140"),
                 true, Live},
        RuleCase{"TokenDoesNotExcuseHost",
                 get("/?token=0123456789abcdef0123456789abcdef", "attacker.example:7140"), true,
                 BadHost},
        RuleCase{"TokenNotAskedOnLoopback", get("/?token=anything"), false, Page}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

namespace {

struct ProgressCase {
    const char* name;
    QByteArray bytes;
    // Whether the request line is complete, and below it whether the empty line after the header
    // has been read; the second implies the first.
    bool lineEnded;
    bool headerEnded;
    int tooLong;
};

void PrintTo(const ProgressCase& progress, std::ostream* out) {
    *out << progress.name;
}

// Shares its name with the class under test, which is why that one is written with its namespace
// in the test body.
class RequestProgress : public testing::TestWithParam<ProgressCase> {};

}  // namespace

// As far as the HTTP server has read a request, in one piece or byte by byte.
TEST_P(RequestProgress, ComesAsFarAsTheServerReads) {
    const ProgressCase& c = GetParam();
    passenger::RequestProgress whole;
    whole.add(c.bytes);
    passenger::RequestProgress bytewise;
    // The view points at the loop variable and ends with this round, so add() must take in what it
    // needs before it returns. Line ends are split between calls here, which the running state has
    // to bridge.
    for (const char byte : c.bytes)
        bytewise.add(QByteArrayView(&byte, 1));
    for (const passenger::RequestProgress* progress : {&whole, &bytewise}) {
        // Counts every byte, body included: BodyGoingOn has 17 for the request line, 19 for the
        // header line, 2 for the empty line and 3 of the body, 41 in all.
        EXPECT_EQ(progress->size(), c.bytes.size());
        EXPECT_EQ(progress->lineEnded(), c.lineEnded);
        EXPECT_EQ(progress->headerEnded(), c.headerEnded);
        EXPECT_EQ(progress->tooLongStatus(), c.tooLong);
    }
}

// The status follows from the two flags: 414 until the request line has ended, 431 until the
// header has, 413 from then on. Blank lines ahead of the request line do not end it, even with a
// space in them. A line may end in LF or CRLF, also mixed, but a CR before CRLF inside a value
// makes no empty line, so CrInAValue is still in its header.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestProgress,
    testing::Values(
        ProgressCase{"Nothing", "", false, false, 414},
        ProgressCase{"PathGoingOn", "GET /aaaa", false, false, 414},
        ProgressCase{"BlankLinesBeforeTheRequestLine", "\r\n \r\nGET /", false, false, 414},
        ProgressCase{"HeaderGoingOn", "GET / HTTP/1.1\r\nHost: x\r\nX-Long: aa", true, false, 431},
        ProgressCase{"CrInAValue", "GET / HTTP/1.1\r\nX: a\r\r\nY: b\r\n", true, false, 431},
        ProgressCase{"LinesEndingInLf", "GET / HTTP/1.1\nHost: x\n", true, false, 431},
        ProgressCase{"BodyGoingOn", "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nabc", true, true,
                     413},
        ProgressCase{"HeaderEndingInLf", "GET / HTTP/1.1\nHost: x\n\nab", true, true, 413},
        ProgressCase{"HeaderEndingInLfCrLf", "GET / HTTP/1.1\r\nHost: x\n\r\n", true, true, 413},
        ProgressCase{"NoHeaderLines", "GET / HTTP/1.1\r\n\r\n", true, true, 413}),
    [](const testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST(TooLongAnswer, SaysWhatIsTooLongAndCloses) {
    // Compared whole, since the empty line at the end and the zero length are what tell the client
    // that the answer is complete without a body.
    EXPECT_EQ(passenger::TooLongAnswer(414),
              "HTTP/1.1 414 URI Too Long\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(passenger::TooLongAnswer(431).startsWith("HTTP/1.1 431 Request Header Fields"));
    EXPECT_TRUE(passenger::TooLongAnswer(413).startsWith("HTTP/1.1 413 Content Too Large\r\n"));
}
