#pragma once
// HttpRequest: one request of the HTTP client, on libcurl's multi interface, and HttpTransfers,
// the multi handle that drives every request of a client from the main thread.
//
// Life of a request: made by the client (NetWorkHttp), configured (headers, time-out, body),
// Send() adds it to the transfers, HttpTransfers::Update() (once per frame, never blocking)
// moves the bytes and marks it done, and the client's routine, which waits on it, disposes of it
// when it ends. Until then the caller may watch it (isDone, result) or Abort() it.
//
// It is an engine::IEnumerator (MoveNext is true until it is done), so a routine waits on it
// with `co_await engine::WaitEnumerator(request)`; isDone() is the asynchronous-operation test
// the framework's waits ask.
//
// Only http and https addresses are fetched (also after redirects); any other address ends the
// request with an error and reads nothing. Certificate checks stay on.
//
// A response body (after decoding a compressed one) or a local file of more than MaxBodyBytes
// ends the request with the error "Response body larger than ... bytes" and an empty body.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IEnumerator.h"

namespace Module {

class HttpTransfers;

// How a request ended.
struct HttpResult {
    // HTTP status of the final response; 0 when no response arrived.
    int64_t responseCode = 0;
    // Why no usable response arrived (refused address, connection failure, time-out, abort);
    // empty when the server answered.
    std::string error;

    // The server answered with a 2xx status.
    bool IsSuccess() const { return error.empty() && responseCode >= 200 && responseCode < 300; }
    // The server answered with a 4xx or 5xx status.
    bool IsHttpError() const { return error.empty() && responseCode >= 400; }
};

class HttpRequest final : public engine::IEnumerator {
public:
    static constexpr size_t MaxBodyBytes = 16 << 20;  // bytes of a response body at most


    // A request to an address, sent over HTTP(S) by the transfers.
    static std::shared_ptr<HttpRequest> Create(std::shared_ptr<HttpTransfers> transfers, std::string method, std::string url);
    // A request whose body is the local file at `path`, read at Send(); it ends at the next
    // Update, like a network request. Its url() is "file:///" + path.
    static std::shared_ptr<HttpRequest> CreateLocalFile(std::shared_ptr<HttpTransfers> transfers, std::string path);
    ~HttpRequest() override;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const;
    const std::string& method() const;
    // Time-out of the whole request in seconds; 0 is none.
    int32_t timeout() const;
    // Time-out of a stalled request in seconds; 0 is none.
    int32_t stallTimeout() const;

    // ---- before Send ----
    // Values <= 0 mean no time-out.
    void SetTimeout(int32_t seconds);
    // Ends the request with a time-out when it moves less than one byte a second for this many
    // seconds (sending or receiving); values <= 0 mean none.
    void SetStallTimeout(int32_t seconds);
    // Sets a header; a name that is not an HTTP token or a value holding a line break or NUL is
    // refused (logged by name only, false).
    bool SetRequestHeader(std::string_view name, std::string_view value);
    // A body sent as "application/x-www-form-urlencoded".
    void SetFormBody(std::string body);
    // Parts of a multipart body, in the order added.
    void AddMultipartField(std::string_view name, std::string_view value);
    void AddMultipartFile(std::string_view name, std::string_view fileName, std::span<const uint8_t> bytes);

    // Starts the request (once; later calls do nothing).
    void Send();
    // Ends a request that is still running, with the error "Request aborted".
    void Abort();
    // Frees the transfer; the result stays readable. Aborts a request that is still running.
    void Dispose();

    bool isSent() const;
    bool isDone() const;
    bool disposed() const;
    const HttpResult& result() const;
    int64_t responseCode() const { return result().responseCode; }
    const std::string& error() const { return result().error; }
    // The response body (empty once disposed).
    const std::vector<uint8_t>& data() const;
    std::string text() const;

    bool MoveNext() override { return !isDone(); }

    struct Impl;

private:
    friend class HttpTransfers;
    explicit HttpRequest(std::unique_ptr<Impl> impl);
    void Finish(HttpResult result);
    std::unique_ptr<Impl> impl_;
};

// The multi handle of a client and the requests it is moving. Main thread only.
class HttpTransfers {
public:
    HttpTransfers();
    ~HttpTransfers();
    HttpTransfers(const HttpTransfers&) = delete;
    HttpTransfers& operator=(const HttpTransfers&) = delete;

    // Moves the bytes of every running request without blocking, and marks the ones that ended
    // as done. Call once per frame.
    void Update();
    // Ends every running request with the error "Request aborted".
    void AbortAll();
    // Requests sent and not done yet.
    size_t RunningCount() const { return running_.size(); }

private:
    friend class HttpRequest;
    void Add(HttpRequest* request);
    void Remove(HttpRequest* request);
    void* multi_ = nullptr;
    std::vector<HttpRequest*> running_;
};

}  // namespace Module
