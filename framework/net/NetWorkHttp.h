#pragma once
// NetWorkHttp: the framework's HTTP client on libcurl. GET with a query built from an argument
// bag, form POST, multipart upload of local files with a JSON reply, and images downloaded
// through a file cache (ImageCache.h).
//
// Frame contract. Every operation starts its request at once and hands it back; a routine of the
// client waits on it and runs the callback on the main thread in the frame the request ends; the
// routine disposes of the request when it ends, so the caller may only watch or abort it until
// then. The transfers move only inside NetWorkHttp::Instance().Update(), which never blocks:
// the entry component calls it once per frame from its OnGameUpdate hook:
//   OnGameUpdate.Add([] { if (NetWorkHttp::HasInstance()) NetWorkHttp::Instance().Update(); }); The routines wait with the
// engine's WaitEnumerator (each request is an engine::IEnumerator and has isDone()), so they
// need a running World, and its destruction ends them (disposing of their requests).
//
// Results. Every callback runs in every case the client promises, and is also told
// how the request ended (HttpResult): a text callback gets the body of a 4xx/5xx answer or of a
// failed request as well, with a result that is not IsSuccess(). An image is taken only from a
// 2xx answer. Only http and https addresses are fetched; certificate checks stay on.
//
// Limits: a response body is at most HttpRequest::MaxBodyBytes (after decoding), an image at most
// WebImage::MaxPixels (refused from its header, before it is decoded). Image and upload requests,
// which have no time-out of their own, end with a time-out once they stall (less than one byte a
// second) for StallTimeout() seconds.
//
// Seams for the hosting application:
// - LoadingScreen(): open and close of the loading screen a foreground upload shows (Loading::Open
//   and Loading::Close by default), called with the style "" and the key "Http"; the client closes
//   it when the request ends (also when its routine is ended early or the upload cannot start).
// - WebOpener(): what OpenWeb hands its address to (the system browser; none until set).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/net/HttpArgs.h"
#include "framework/net/HttpRequest.h"
#include "framework/net/ReturnValueJson.h"
#include "framework/net/WebImage.h"

namespace Module {

using HttpHeader = std::map<std::string, std::string>;
using HttpRequestPtr = std::shared_ptr<HttpRequest>;
// The body as text and how the request ended.
using HttpTextCallback = std::function<void(const std::string& text, const HttpResult& result)>;
template <class T>
using HttpPicCallback = std::function<void(T id, WebImagePtr sprite)>;
// The reply read from the body's JSON and how the request ended.
template <class T>
using HttpUploadCallback = std::function<void(const ReturnValueArray<T>& reply, const HttpResult& result)>;

class NetWorkHttp : public Singleton<NetWorkHttp> {
public:
    using ImageCallback = std::function<void(WebImagePtr sprite)>;
    // Reads the reply of an upload and runs the caller's callback: (address, body, result).
    using UploadReply = std::function<void(const std::string& url, const std::string& body, const HttpResult& result)>;

    struct LoadingSeam {
        std::function<void(const std::string& style, const std::string& key)> open;
        std::function<void(const std::string& style, const std::string& key)> close;
    };
    static LoadingSeam& LoadingScreen();
    static std::function<void(const std::string& url)>& WebOpener();

    NetWorkHttp();
    ~NetWorkHttp() override;

    static constexpr int32_t DefaultStallTimeout = 30;  // seconds

    // Moves every running request; call once per frame (see the frame contract above).
    void Update();
    // The stall time-out of the image and upload requests started from now on (<= 0: none).
    void SetStallTimeout(int32_t seconds) { stallTimeout_ = seconds; }
    int32_t StallTimeout() const { return stallTimeout_; }
    // The requests of this client (Update, the running count).
    HttpTransfers& transfers() { return *transfers_; }

    // GET of CombineGetUrl(url, args); timeOut > 0 is the request's time-out in seconds, else
    // none; each header pair is set on the request.
    HttpRequestPtr Get(std::string url, const HttpArgs& args, HttpTextCallback callBack, int32_t timeOut = 0, const HttpHeader& header = {});
    // POST of a form with one field per argument, the value written by GetJson.
    HttpRequestPtr Post(std::string url, const HttpArgs& args, HttpTextCallback callBack, int32_t timeOut = 0, const HttpHeader& header = {});
    // The address Get requests: url unchanged for an empty bag, else url + "?" + the pairs in the
    // order they were added, "name=value" joined by "&", both percent-encoded, values by their
    // own text.
    static std::string CombineGetUrl(std::string_view url, const HttpArgs& args);
    // The text of one argument value in a form or an upload (HttpValue.h lists the kinds).
    static std::string GetJson(const HttpValue& args) { return args.JsonText(); }
    // Percent-encoding of the UTF-8 bytes; the RFC 3986 unreserved characters stay as they are.
    static std::string EscapeDataString(std::string_view text);
    // Hands the address to WebOpener().
    void OpenWeb(const std::string& url);

    // An image through the cache: a cached copy of exactly this address is read from disk (the
    // headers are not used); otherwise the address is fetched with the headers, and a decoded
    // image is stored in the cache as PNG. callBack(id, sprite) only for an image; otherwise the
    // error "Get: {0}图片为null" is logged.
    template <class T>
    HttpRequestPtr DownloadPic(std::string url, const HttpHeader& header, T id, std::type_identity_t<HttpPicCallback<T>> callBack) {
        return DownloadPicWith(std::move(url), header, BindId(std::move(id), std::move(callBack)));
    }
    // The image at `path` without caching: a local path or a "file://" address is read from
    // disk, an http(s) address fetched.
    template <class T>
    HttpRequestPtr LoadLocalPic(std::string path, T arg, std::type_identity_t<HttpPicCallback<T>> callBack) {
        return LoadLocalPicWith(std::move(path), BindId(std::move(arg), std::move(callBack)));
    }
    // Multipart POST of the files that exist (each missing one logs "无法找到{0}下的文件" with
    // the address and is left out; one that cannot be read throws std::runtime_error) and one
    // text field per argument (GetJson). A foreground upload (RunInBackGround false) opens the
    // loading screen and closes it when the request ends. The body's JSON is read into a
    // ReturnValueArray<T>: a body that is not a reply logs a parse error and skips the callback;
    // a failing callback logs "回调出现错误：{0}" and its error ends the routine.
    template <class T>
    HttpRequestPtr UploadFile(std::string url, const std::vector<std::string>& filesPath, const HttpArgs& args, const HttpHeader& header,
                              std::type_identity_t<HttpUploadCallback<T>> callBack, bool RunInBackGround) {
        UploadReply reply = [callBack = std::move(callBack)](const std::string& address, const std::string& body, const HttpResult& result) {
            nlohmann::json json;
            if (!ParseReply(address, body, json)) return;
            ReturnValueArray<T> value;
            try {
                value = json.get<ReturnValueArray<T>>();
            } catch (const nlohmann::json::exception& e) {
                LogReplyError(address, e.what());
                return;
            }
            if (callBack) RunUploadCallback([&] { callBack(value, result); });
        };
        return UploadFileWith(std::move(url), filesPath, args, header, std::move(reply), RunInBackGround);
    }

    // ---- the routines behind the operations; each disposes of its request when it ends ----
    static engine::Routine GetRequest(HttpRequestPtr request, HttpTextCallback callBack);
    static engine::Routine PostRequest(HttpRequestPtr request, HttpTextCallback callBack);
    // `path` is the address the image is cached under.
    static engine::Routine DownloadImage(HttpRequestPtr request, std::string path, HttpHeader header, ImageCallback callBack);
    static engine::Routine LoadLocalImage(HttpRequestPtr request, std::string path, ImageCallback callBack);
    // `closeLoading` runs once the request has ended (or the routine is ended early).
    static engine::Routine UploadData(HttpRequestPtr request, HttpHeader header, UploadReply reply, bool RunInBackGround, std::function<void()> closeLoading);

private:
    template <class T>
    static ImageCallback BindId(T id, HttpPicCallback<T> callBack) {
        return [id = std::move(id), callBack = std::move(callBack)](WebImagePtr sprite) {
            if (callBack) callBack(id, std::move(sprite));
        };
    }
    HttpRequestPtr DownloadPicWith(std::string url, const HttpHeader& header, ImageCallback callBack);
    HttpRequestPtr LoadLocalPicWith(std::string path, ImageCallback callBack);
    HttpRequestPtr UploadFileWith(std::string url, const std::vector<std::string>& filesPath, const HttpArgs& args, const HttpHeader& header, UploadReply reply,
                                  bool RunInBackGround);
    static bool ParseReply(const std::string& url, const std::string& body, nlohmann::json& out);
    static void LogReplyError(const std::string& url, std::string_view what);
    static void RunUploadCallback(const std::function<void()>& call);
    static engine::Routine TextRequest(HttpRequestPtr request, HttpTextCallback callBack, const char* errorFormat);

    std::shared_ptr<HttpTransfers> transfers_;
    int32_t stallTimeout_ = DefaultStallTimeout;
};

}  // namespace Module
