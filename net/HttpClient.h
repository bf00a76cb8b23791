// The asynchronous HTTP/1.0 and 1.1 client over the socket: a request is
// started, then name lookup, connection, request, header and body go on as
// the event loop delivers socket events; OnRequestDone tells the end, always
// from the loop, after the state is back to idle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/AsyncSocket.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

class TStream;

enum THttpRequest : uint8_t { httpABORT, httpGET, httpPOST, httpPUT, httpHEAD, httpCLOSE };

enum THttpState : uint8_t
{
    hcIdle,
    hcStarting,
    hcConnected,
    hcResolving,
    hcResolved,
    hcAwaitingHeader,
    hcAwaitingBody,
    hcBodyDone,
    hcAwaitingProxy,
    hcClosing,
    hcAborting,
};

class EHttpException : public Exception
{
public:
    EHttpException(std::string msg, uint16_t code) : Exception(std::move(msg)), ErrorCode(code) {}
    uint16_t ErrorCode;
};

// Request-done error codes of the client's own failures.
enum : uint16_t
{
    httperrBusy = 1,
    httperrNoData = 2,
    httperrAborted = 3,
    httperrLineTooLong = 4,
    httperrVersion = 5,
    httperrBadReply = 6,       // a reply the client refuses (length, chunk, header too large)
    httperrTooLarge = 7,       // the body passes BodyLimit
    httperrRelocations = 8,    // more relocations than MaxRelocations
    httperrProtocol = 9,       // a relocation or tunnel to a protocol without support here
};

// The parts of an address: "proto://user:pass@host:port/path".
struct THttpAddress
{
    std::string Proto, User, Pass, Host, Port, Path;
};
// Splits url; relative forms ("./x", "../x", "x") are resolved against base's path.
THttpAddress SplitAddress(const std::string& url, const std::string& basePath = "/");
// "Mon, 07 Dec 2026 10:20:30" of a date-time (no zone change).
std::string HttpDateText(TDateTime t);
std::string EncodeBase64(const std::string& s);

class THttpClient
{
public:
    THttpClient();
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    // ---- settings
    std::string URL;
    std::string LocalAddr = "0.0.0.0";
    std::string Proxy;
    std::string ProxyPort = "80";
    std::string Sender;
    std::string Agent = "Mozilla/4.0 (compatible; BrivantelHttp)";
    std::string Accept = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
    std::string AcceptLanguage;
    std::string Reference;
    std::string Connection;
    std::string ProxyConnection;
    std::string Username, Password;
    std::string ProxyUsername, ProxyPassword;
    bool NoCache = false;
    TDateTime ModifiedSince = 0;
    std::string Cookie;
    std::string ContentTypePost = "application/x-www-form-urlencoded";
    std::string ContentRangeBegin, ContentRangeEnd;
    bool MultiThreaded = false;
    bool FollowRelocation = true;
    // Caps of a reply: the body, the relocations of one request.
    int64_t BodyLimit = int64_t(1) << 31;
    int MaxRelocations = 10;
    const std::string& RequestVer() const { return requestVer_; }
    void SetRequestVer(const std::string& v);
    // SOCKS settings of the socket.
    TAsyncSocket& Ctrl() { return *socket_; }

    // ---- reply
    int ReplyCode = 0;
    std::string ReplyText;
    TStream* ReplyStream = nullptr;
    TStream* PostStream = nullptr;
    int64_t ReplyLength = -1;
    std::string ReplyType;
    std::string ReplyEncoding;
    int64_t ReplyCount = 0;
    std::string ResponseVer;
    std::string DocumentFile;
    std::string NewLocation;
    std::string AcceptRanges;
    std::vector<std::string> ReplyHeader;
    std::vector<std::string> WWWAuthenticate;
    THttpRequest RequestType = httpGET;
    uint16_t RequestDoneError = 0;
    THttpState State() const { return state_; }
    int64_t SentCount = 0;
    int Relocations() const { return relocations_; }

    // ---- events
    std::function<void(int err)> OnSessionConnected;
    std::function<void(int err)> OnSessionClosed;
    std::function<void()> OnHeaderData;
    std::function<void(std::string& line)> OnCommand;
    std::function<void()> OnHeaderBegin;
    std::function<void()> OnHeaderEnd;
    std::function<void()> OnRequestHeaderBegin;
    std::function<void()> OnRequestHeaderEnd;
    std::function<void()> OnDocBegin;
    std::function<void(const char* data, int len)> OnDocData;
    std::function<void()> OnDocEnd;
    std::function<void()> OnSendBegin;
    std::function<void(const char* data, int len)> OnSendData;
    std::function<void()> OnSendEnd;
    std::function<void()> OnStateChange;
    std::function<void(THttpRequest kind, uint16_t err)> OnRequestDone;
    std::function<void()> OnLocationChange;
    std::function<void(const std::string& value, bool& accept)> OnCookie;
    std::function<void(const std::string& line)> OnDataPush;
    std::function<void(const std::string& line)> OnDataPush2;
    std::function<void(int err)> OnSocksConnected;
    std::function<void(TSocksAuthState)> OnSocksAuthState;
    std::function<void(int err, const std::string& msg)> OnSocksError;
    std::function<void()> OnSocketError;
    std::function<void(const std::string& method, std::vector<std::string>& lines)> OnBeforeHeaderSend;

    // ---- operations
    void StartRequest(THttpRequest kind);
    void RunRequest(THttpRequest kind);
    void CancelRequest();
    void Get() { RunRequest(httpGET); }
    // The reply parser alone: data as if the connection had delivered it
    // (end: the peer closed after it). Tests and the fuzzer use it.
    void FeedReply(const char* data, int len, bool end);
    void GetASync() { StartRequest(httpGET); }

private:
    enum TLineHandler : uint8_t { lhNone, lhHeader, lhBody };

    void ResetReply();
    void OpenConnection();
    void DnsLookupDone(int err);
    void SocketSessionConnected(int err);
    void SocketSessionClosed(int err);
    void SocketDataAvailable(int err);
    void SocketDataSent(int err);
    void SendRequest(const std::string& method);
    void SendConnect();
    void ReadHeaderLine(const std::string& line);
    void EndOfHeader();
    void ProxyLine(const std::string& line);
    void ProcessHeld();
    void DeliverHeldBody();
    void DeliverBody(const char* data, int len);
    void GetBodyLineNext(const char* data, int len);
    void DocumentComplete();
    void StartRelocation();
    void RelocationClosed();
    void WorkLocation(const std::string& value);
    void SetState(THttpState s);
    void SetStateSilently(THttpState s) { state_ = s; }
    void Fail(uint16_t err, const std::string& text);
    void CloseLaterSocket();
    void Later(std::function<void()> f);
    void SendPostBlock();
    void SetTarget(const THttpAddress& a);

    std::unique_ptr<TAsyncSocket> socket_;
    std::string requestVer_ = "1.0";
    THttpState state_ = hcIdle;
    TLineHandler handler_ = lhNone;
    char buffer_[8193] = {};
    std::vector<char> corps_;   // a block of the body as read
    bool chunked_ = false;      // the body comes in chunks (set at its first block)
    int held_ = 0;
    int headerLines_ = 0;
    size_t headerBytes_ = 0;
    int bodyCalls_ = 0;
    bool closeFlag_ = false;
    bool relocationPending_ = false;
    bool sendingAllowed_ = false;
    int relocations_ = 0;
    int cookies_ = 0;
    bool failed_ = false;
    // Target of the request and the open connection.
    std::string target_, host_, port_, proto_, path_;
    std::string connHost_, connPort_, connProto_;
    bool tunnel_ = false;
    // Chunk state: 0 digits, 1 to the LF, 2 data, 3 to the LF, 4 done.
    int chunkState_ = 0;
    int64_t chunkLength_ = 0;
    int64_t chunkCount_ = 0;
    int chunkDigits_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
