/*
 * Runs HTTP work as coroutines over one shared set of transfers: text requests, images with a disk
 * cache, and file uploads. Each public call builds and configures a request, passes it to a
 * routine and returns it to the caller. The routine sends it, waits for it, hands the outcome to
 * the callback and disposes of it through RequestScope, so callbacks must read the request while
 * they run. Update passes the frame on to the transfers, and the destructor aborts them.
 */
#include "framework/net/NetWorkHttp.h"

#include "framework/ui/Loading.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "framework/core/GameDebug.h"
#include "framework/net/ImageCache.h"

namespace Module {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLoadingKey = "Http";

// Disposes of the request when the routine ends, however it ends.
struct RequestScope {
    HttpRequestPtr request;
    // Runs on return, on an exception and when a suspended routine is destroyed, because the scope
    // lives in the coroutine's frame.
    ~RequestScope() {
        if (request) request->Dispose();
    }
};

// Runs the close action once: at Close(), or when the scope ends without it.
struct CloseOnce {
    std::function<void()> close;
    void Close() {
        // The action is taken out before it runs, so a second Close(), even one made from inside
        // the action, does nothing.
        if (auto c = std::exchange(close, nullptr)) c();
    }
    ~CloseOnce() {
        // An exception leaving a destructor would end the program, so it stops here. A direct
        // Close() lets it through to the caller.
        try {
            Close();
        } catch (const std::exception& e) {
            GameDebug::LogError(std::string("NetWorkHttp: closing the loading screen failed: ") + e.what());
        } catch (...) {
        }
    }
};

void SetHeaders(HttpRequest& request, const HttpHeader& header) {
    for (const auto& [name, value] : header) request.SetRequestHeader(name, value);
}

// Needs a non-null pointer, since rethrowing a null one is undefined; callers pass an exception
// they have just caught.
std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The image of a 2xx answer; none (logged) otherwise.
WebImagePtr TakeImage(const HttpRequest& request) {
    // Null covers two cases, an unsuccessful result and data that does not decode, and both are
    // logged with the same message.
    WebImagePtr image = request.result().IsSuccess() ? WebImage::Decode(request.data()) : nullptr;
    if (!image) GameDebug::LogErrorFormat("Get: {0}图片为null", request.url());
    return image;
}

// A text shorter than the prefix gives a shorter piece and compares unequal, so no length check is
// needed.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

// Returns a reference, so the two functions can be replaced for all instances; by default they go
// to Loading.
NetWorkHttp::LoadingSeam& NetWorkHttp::LoadingScreen() {
    static LoadingSeam seam{[](const std::string& style, const std::string& key) { Loading::Open(style, key); },
                            [](const std::string& style, const std::string& key) { Loading::Close(style, key); }};
    return seam;
}

std::function<void(const std::string& url)>& NetWorkHttp::WebOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

NetWorkHttp::NetWorkHttp() : transfers_(std::make_shared<HttpTransfers>()) {}

NetWorkHttp::~NetWorkHttp() { transfers_->AbortAll(); }

void NetWorkHttp::Update() { transfers_->Update(); }

// Works byte by byte, so a UTF-8 character becomes several escapes: é (C3 A9) gives "%C3%A9". A
// space gives "%20", not "+".
std::string NetWorkHttp::EscapeDataString(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Must be unsigned: with a signed char, bytes from 0x80 up would be negative and c >> 4 would
    // index before the table.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Appends the arguments as a query: "u" with a=1 and b="x y" gives "u?a=1&b=x%20y". The first
// separator is a fixed '?', so the url has to come without a query of its own.
std::string NetWorkHttp::CombineGetUrl(std::string_view url, const HttpArgs& args) {
    std::string out(url);
    if (args.Length() == 0) return out;
    char separator = '?';
    for (const auto& [name, value] : args.Paramaters()) {
        out += separator;
        out += EscapeDataString(name);
        out += '=';
        out += EscapeDataString(value.Text());
        separator = '&';
    }
    return out;
}

void NetWorkHttp::OpenWeb(const std::string& url) {
    if (auto& opener = WebOpener()) opener(url);
    else engine::Log::Info("OpenWeb: " + url);
}

HttpRequestPtr NetWorkHttp::Get(std::string url, const HttpArgs& args, HttpTextCallback callBack, int32_t timeOut, const HttpHeader& header) {
    auto request = HttpRequest::Create(transfers_, "GET", CombineGetUrl(url, args));
    request->SetTimeout(timeOut);
    SetHeaders(*request, header);
    GetRequest(request, std::move(callBack));
    return request;
}

HttpRequestPtr NetWorkHttp::Post(std::string url, const HttpArgs& args, HttpTextCallback callBack, int32_t timeOut, const HttpHeader& header) {
    auto request = HttpRequest::Create(transfers_, "POST", std::move(url));
    std::string form;
    for (const auto& [name, value] : args.Paramaters()) {
        // The form is empty only before the first pair, as each pair adds at least "=", so the
        // separator falls between pairs only: "a=1&b=2".
        if (!form.empty()) form += '&';
        // Values are sent in their GetJson form here, whereas a GET query uses their Text().
        form += EscapeDataString(name) + '=' + EscapeDataString(GetJson(value));
    }
    request->SetFormBody(std::move(form));
    request->SetTimeout(timeOut);
    SetHeaders(*request, header);
    PostRequest(request, std::move(callBack));
    return request;
}

engine::Routine NetWorkHttp::GetRequest(HttpRequestPtr request, HttpTextCallback callBack) {
    return TextRequest(std::move(request), std::move(callBack), "Get: {0} \n回调出现错误:{1}");
}

engine::Routine NetWorkHttp::PostRequest(HttpRequestPtr request, HttpTextCallback callBack) {
    return TextRequest(std::move(request), std::move(callBack), "Post访问{0} \n回调出现错误:{1}");
}

// The shared body of GET and POST. The request and the callback are taken by value because the
// routine outlives the call that started it; errorFormat is a bare pointer, so it must be text
// that lives on, such as a literal.
engine::Routine NetWorkHttp::TextRequest(HttpRequestPtr request, HttpTextCallback callBack, const char* errorFormat) {
    RequestScope scope{request};
    request->Send();
    co_await engine::WaitEnumerator(request);
    // The callback runs for failed requests too and tells them apart by the result it receives.
    if (!callBack) co_return;
    std::exception_ptr failure;
    try {
        callBack(request->text(), request->result());
    } catch (...) {
        // What the callback throws is kept for the log line below and goes no further.
        failure = std::current_exception();
    }
    if (failure) GameDebug::LogErrorFormat(errorFormat, request->url(), ErrorText(failure));
}

HttpRequestPtr NetWorkHttp::DownloadPicWith(std::string url, const HttpHeader& header, ImageCallback callBack) {
    ImageCache::EnsureFolder();
    // A cached image is read from disk through a local-file request, so the caller gets a request
    // either way; the headers play no part then.
    if (ImageCache::Holds(url)) {
        auto request = HttpRequest::CreateLocalFile(transfers_, ImageCache::FilePath(url).string());
        LoadLocalImage(request, url, std::move(callBack));
        return request;
    }
    // The url is copied here because it is moved into the routine below, where it names the cache
    // entry.
    auto request = HttpRequest::Create(transfers_, "GET", url);
    request->SetStallTimeout(stallTimeout_);
    DownloadImage(request, std::move(url), header, std::move(callBack));
    return request;
}

HttpRequestPtr NetWorkHttp::LoadLocalPicWith(std::string path, ImageCallback callBack) {
    HttpRequestPtr request;
    if (StartsWith(path, "http://") || StartsWith(path, "https://")) {
        request = HttpRequest::Create(transfers_, "GET", path);
        request->SetStallTimeout(stallTimeout_);
    } else {
        std::string local = path;
        if (StartsWith(local, "file://")) local.erase(0, 7);
        // "file:///C:/x" names "C:/x"; "file:///data/x" names "/data/x".
        if (local.size() > 3 && local[0] == '/' && local[2] == ':') local.erase(0, 1);
        request = HttpRequest::CreateLocalFile(transfers_, std::move(local));
    }
    LoadLocalImage(request, std::move(path), std::move(callBack));
    return request;
}

engine::Routine NetWorkHttp::DownloadImage(HttpRequestPtr request, std::string path, HttpHeader header, ImageCallback callBack) {
    RequestScope scope{request};
    SetHeaders(*request, header);
    request->Send();
    co_await engine::WaitEnumerator(request);
    WebImagePtr image = TakeImage(*request);
    // Without an image the routine ends here, so the callback is not called and the log entry from
    // TakeImage is the only notice.
    if (!image) co_return;
    // `path` is the url, the key under which ImageCache::Holds looks next time. The image is
    // stored as PNG whatever format arrived, and a failed encoding costs only the cache entry: the
    // callback still gets the image.
    if (auto png = image->EncodeToPNG()) ImageCache::Store(path, *png);
    else GameDebug::LogError("NetWorkHttp: cannot encode the image of " + request->url() + " as PNG");
    if (callBack) callBack(std::move(image));
}

engine::Routine NetWorkHttp::LoadLocalImage(HttpRequestPtr request, std::string path, ImageCallback callBack) {
    (void)path;
    RequestScope scope{request};
    request->Send();
    co_await engine::WaitEnumerator(request);
    WebImagePtr image = TakeImage(*request);
    if (!image) co_return;
    if (callBack) callBack(std::move(image));
}

HttpRequestPtr NetWorkHttp::UploadFileWith(std::string url, const std::vector<std::string>& filesPath, const HttpArgs& args, const HttpHeader& header,
                                           UploadReply reply, bool RunInBackGround) {
    // Covers the time until the routine takes over: if reading a file throws below, the loading
    // screen is still closed.
    CloseOnce loading;
    if (!RunInBackGround) {
        // A copy, so the screen is closed by the partner of the function that opened it even if
        // the seam is replaced during the upload.
        LoadingSeam seam = LoadingScreen();
        if (seam.open) seam.open("", kLoadingKey);
        loading.close = [close = seam.close] {
            if (close) close("", kLoadingKey);
        };
    }
    auto request = HttpRequest::Create(transfers_, "POST", url);
    request->SetStallTimeout(stallTimeout_);
    for (const std::string& path : filesPath) {
        std::error_code ec;
        // The error_code form reports a bad path as false instead of throwing, so such a file is
        // skipped and the rest are still sent.
        if (!fs::is_regular_file(path, ec)) {
            GameDebug::LogErrorFormat("无法找到{0}下的文件", url);
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Unlike a missing file, one that exists but cannot be read ends the whole upload before
        // anything is sent.
        if (!in.is_open() || in.bad()) throw std::runtime_error("Cannot read the file " + path);
        // "a/b.png" gives "b.png". Without a slash find_last_of returns npos, and npos + 1 wraps
        // to 0, so the whole path is the name.
        const std::string name = path.substr(path.find_last_of('/') + 1);
        request->AddMultipartFile(name, name, bytes);
    }
    for (const auto& [name, value] : args.Paramaters()) request->AddMultipartField(name, GetJson(value));
    // Hands the close action to the routine and empties the local one; otherwise the screen would
    // close as soon as this function returns.
    UploadData(request, header, std::move(reply), RunInBackGround, std::exchange(loading.close, nullptr));
    return request;
}

engine::Routine NetWorkHttp::UploadData(HttpRequestPtr request, HttpHeader header, UploadReply reply, bool RunInBackGround, std::function<void()> closeLoading) {
    (void)RunInBackGround;
    RequestScope scope{request};
    // Now owns the close action, so the screen also goes away if the routine throws or is
    // destroyed while waiting.
    CloseOnce loading{std::move(closeLoading)};
    SetHeaders(*request, header);
    request->Send();
    co_await engine::WaitEnumerator(request);
    // Closed before the reply runs, so a slow or throwing reply does not keep the screen open.
    loading.Close();
    if (reply) reply(request->url(), request->text(), request->result());
}

// False means there is nothing to use: the body is not valid JSON (logged; an empty body counts as
// this) or it is the JSON value null (not logged). After a parse error `out` should not be read.
bool NetWorkHttp::ParseReply(const std::string& url, const std::string& body, nlohmann::json& out) {
    try {
        out = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception& e) {
        LogReplyError(url, e.what());
        return false;
    }
    return !out.is_null();
}

void NetWorkHttp::LogReplyError(const std::string& url, std::string_view what) {
    GameDebug::LogError("Upload: the reply of " + url + " cannot be read: " + std::string(what));
}

void NetWorkHttp::RunUploadCallback(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        GameDebug::LogErrorFormat("回调出现错误：{0}", ErrorText(std::current_exception()));
        // Passes the same exception on after logging it, so the caller still has to deal with it,
        // unlike in TextRequest.
        throw;
    }
}

}  // namespace Module
