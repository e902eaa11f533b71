/*
 * Runs HTTP requests and local file reads without blocking on the network, on libcurl's multi
 * interface. A request is set up, then Send registers it with its HttpTransfers, and repeated
 * HttpTransfers::Update calls move the data and finish what has ended. Requests that fail early or
 * read a local file store a pending result, so they too end in Update and not inside Send. Finish
 * is the single way from Sent to Done, and Dispose releases the libcurl handles. There are no
 * locks here, so the requests and their HttpTransfers must not be used from several threads at
 * once.
 */
#include "framework/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "framework/core/GameDebug.h"

namespace Module {

namespace {

constexpr const char* kAborted = "Request aborted";
constexpr const char* kWebProtocols = "http,https";

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// The characters allowed in an HTTP header name. Setting bit 0x20 folds upper case onto lower, 'A'
// (0x41) to 'a' (0x61).
bool IsTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsWebAddress(std::string_view url) {
    auto starts = [url](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (static_cast<char>(url[i] | 0x20) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

std::string TooLarge() { return "Response body larger than " + std::to_string(HttpRequest::MaxBodyBytes) + " bytes"; }

}  // namespace

struct HttpRequest::Impl {
    // Moves forward only. Settings are accepted in Created, and Disposed can be reached from each
    // other state.
    enum class State { Created, Sent, Done, Disposed };

    // Shared ownership keeps the multi handle alive until this request has left it.
    std::shared_ptr<HttpTransfers> transfers;
    std::string method;
    std::string url;
    bool local = false;
    std::string localPath;
    int32_t timeout = 0;
    // Null for a local file, after Dispose, or when libcurl could not create one; Send reports the
    // last case.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    std::optional<std::string> formBody;
    std::vector<uint8_t> body;
    // The body went past MaxBodyBytes: the transfer was ended and the body dropped.
    bool bodyTooLarge = false;
    int32_t stallTimeout = 0;
    // libcurl writes here through a raw pointer during the transfer, so the buffer lives in the
    // heap-allocated Impl beside the handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    State state = State::Created;
    // True only while the easy handle is attached to the multi handle; tells Finish whether to
    // detach it.
    bool inMulti = false;
    // The end of a request that needs no transfer (refused, local), taken at the next Update.
    std::optional<HttpResult> pending;
    // Meaningful once the request is Done or Disposed; Dispose leaves it readable.
    HttpResult result;

    void AddHeaderLine(const std::string& line) {
        // On failure curl_slist_append returns null and leaves the old list intact, so the pointer
        // is replaced only on success.
        if (curl_slist* grown = curl_slist_append(headers, line.c_str())) headers = grown;
    }

    // libcurl hands over the body as it arrives, already decoded when it was compressed, so the
    // cap holds for the inflated size too. Taking fewer bytes than offered ends the transfer.
    static size_t WriteBody(char* data, size_t size, size_t count, void* context) {
        auto* m = static_cast<Impl*>(context);
        const size_t n = size * count;
        // The body never exceeds the cap, so this subtraction cannot wrap, whereas adding n to the
        // size could.
        if (n > MaxBodyBytes - m->body.size()) {
            m->bodyTooLarge = true;
            m->body = {};
            return 0;
        }
        m->body.insert(m->body.end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + n);
        return n;
    }
};

std::shared_ptr<HttpRequest> HttpRequest::Create(std::shared_ptr<HttpTransfers> transfers, std::string method, std::string url) {
    auto impl = std::make_unique<Impl>();
    impl->transfers = std::move(transfers);
    impl->method = std::move(method);
    impl->url = std::move(url);
    // Created this early because multipart parts need the handle before Send.
    impl->easy = curl_easy_init();
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(impl)));
}

std::shared_ptr<HttpRequest> HttpRequest::CreateLocalFile(std::shared_ptr<HttpTransfers> transfers, std::string path) {
    auto impl = std::make_unique<Impl>();
    impl->transfers = std::move(transfers);
    impl->method = "GET";
    // The address is for display and error messages; the file itself is opened through localPath.
    impl->url = "file:///" + path;
    impl->local = true;
    impl->localPath = std::move(path);
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(impl)));
}

HttpRequest::HttpRequest(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Dropping the last reference to a running request aborts it, so running_ is not left with a
// dangling pointer.
HttpRequest::~HttpRequest() { Dispose(); }

const std::string& HttpRequest::url() const { return impl_->url; }
const std::string& HttpRequest::method() const { return impl_->method; }
int32_t HttpRequest::timeout() const { return impl_->timeout; }
// Also true once disposed, even if never sent, so the setters guarded by it do not touch freed
// handles.
bool HttpRequest::isSent() const { return impl_->state != Impl::State::Created; }
bool HttpRequest::isDone() const { return impl_->state == Impl::State::Done || impl_->state == Impl::State::Disposed; }
bool HttpRequest::disposed() const { return impl_->state == Impl::State::Disposed; }
const HttpResult& HttpRequest::result() const { return impl_->result; }
const std::vector<uint8_t>& HttpRequest::data() const { return impl_->body; }
std::string HttpRequest::text() const { return std::string(impl_->body.begin(), impl_->body.end()); }

void HttpRequest::SetTimeout(int32_t seconds) {
    // Zero or less means no limit on the total time.
    if (!isSent()) impl_->timeout = seconds > 0 ? seconds : 0;
}

void HttpRequest::SetStallTimeout(int32_t seconds) {
    if (!isSent()) impl_->stallTimeout = seconds > 0 ? seconds : 0;
}

int32_t HttpRequest::stallTimeout() const { return impl_->stallTimeout; }

bool HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    bool valid = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
    // CR or LF would begin a new header line, and NUL would cut the line short, since it is handed
    // to libcurl as a C string.
    valid = valid && value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    if (!valid) {
        // Logs at most 64 characters of the name and leaves the value out.
        GameDebug::LogError("HttpRequest: header refused (bad name or value): " + std::string(name.substr(0, 64)));
        return false;
    }
    if (isSent()) return false;
    // "Name;" sends a header with an empty value; "Name:" would remove it.
    impl_->AddHeaderLine(std::string(name) + (value.empty() ? ";" : ": " + std::string(value)));
    return true;
}

void HttpRequest::SetFormBody(std::string body) {
    if (!isSent()) impl_->formBody = std::move(body);
}

void HttpRequest::AddMultipartField(std::string_view name, std::string_view value) {
    if (isSent() || impl_->easy == nullptr) return;
    // The form is created with its first part and belongs to this request's easy handle.
    if (impl_->mime == nullptr) impl_->mime = curl_mime_init(impl_->easy);
    curl_mimepart* part = curl_mime_addpart(impl_->mime);
    curl_mime_name(part, std::string(name).c_str());
    // libcurl copies the bytes, so the caller's buffer may go away after this call; with the
    // length given, NUL bytes are kept.
    curl_mime_data(part, value.data(), value.size());
}

void HttpRequest::AddMultipartFile(std::string_view name, std::string_view fileName, std::span<const uint8_t> bytes) {
    if (isSent() || impl_->easy == nullptr) return;
    if (impl_->mime == nullptr) impl_->mime = curl_mime_init(impl_->easy);
    curl_mimepart* part = curl_mime_addpart(impl_->mime);
    curl_mime_name(part, std::string(name).c_str());
    curl_mime_data(part, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The file name makes the receiver treat the part as an upload.
    curl_mime_filename(part, std::string(fileName).c_str());
    curl_mime_type(part, "application/octet-stream");
}

// Starts the request once; later calls do nothing. A local file is read right here, on the calling
// thread, though its result still waits for Update.
void HttpRequest::Send() {
    Impl& m = *impl_;
    if (m.state != Impl::State::Created) return;
    // Both steps come before anything can fail: Finish acts only on a Sent request, and Update
    // looks for pending results only in running_.
    m.state = Impl::State::Sent;
    m.transfers->Add(this);
    if (m.local) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(m.localPath, ec);
        // If the size cannot be read, the open below decides the outcome.
        if (!ec && size > MaxBodyBytes) {
            m.pending = HttpResult{0, TooLarge()};
            return;
        }
        std::ifstream in(m.localPath, std::ios::binary);
        m.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The size is tested again because the file may have grown, or its size may have been
        // unavailable above.
        if (in.bad() || !in.is_open() || m.body.size() > MaxBodyBytes) {
            // The message depends on the body's size, so it is built before the body is dropped.
            m.pending = HttpResult{0, m.body.size() > MaxBodyBytes ? TooLarge() : "Cannot read " + m.url};
            m.body = {};
        } else {
            // A file that was read reports 200, like a successful HTTP answer.
            m.pending = HttpResult{200, {}};
        }
        return;
    }
    if (!IsWebAddress(m.url)) {
        GameDebug::LogError("HttpRequest: only http and https addresses are fetched: " + m.url);
        m.pending = HttpResult{0, "Unsupported address"};
        return;
    }
    if (m.easy == nullptr) {
        m.pending = HttpResult{0, "Cannot create the transfer"};
        return;
    }
    CURL* e = m.easy;
    curl_easy_setopt(e, CURLOPT_URL, m.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
    // Checks the certificate chain here and, on the next line, that the certificate matches the
    // host name.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Impl::WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &m);
    // A declared length past the cap is refused before the body comes.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxBodyBytes));
    // Update gets only the easy handle from libcurl and finds the request again through this
    // pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    // Limits the whole transfer, connecting included, whereas the stall limit below lets a slow
    // but moving download run on.
    if (m.timeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(m.timeout));
    if (m.stallTimeout > 0) {
        // Below 1 byte per second for stallTimeout seconds, libcurl ends the transfer as timed
        // out.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m.stallTimeout));
    }
    if (m.method == "POST") {
        // Removes the "Expect: 100-continue" header, which would otherwise make larger posts wait
        // for the server's go-ahead.
        m.AddHeaderLine("Expect:");
        // Multipart parts win over a form body when both were set; with neither, an empty body is
        // posted.
        if (m.mime != nullptr) {
            curl_easy_setopt(e, CURLOPT_MIMEPOST, m.mime);
        } else {
            const std::string& form = m.formBody ? *m.formBody : std::string();
            // The size must be set before the copy: libcurl copies that many bytes, and without it
            // would stop at the first NUL.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, form.c_str());
        }
    }
    // libcurl keeps the pointer and does not copy the list, so it is set after the last header is
    // added and freed only in Dispose.
    if (m.headers != nullptr) curl_easy_setopt(e, CURLOPT_HTTPHEADER, m.headers);
    // Only attaches the handle; the transfer is driven by curl_multi_perform in Update. A missing
    // multi handle is refused here as well and becomes a pending failure.
    if (curl_multi_add_handle(Multi(m.transfers->multi_), e) != CURLM_OK) {
        m.pending = HttpResult{0, "Cannot start the transfer"};
        return;
    }
    m.inMulti = true;
}

// The first outcome stands: an Abort after completion, or a second Finish, finds a state other
// than Sent and changes nothing.
void HttpRequest::Finish(HttpResult result) {
    Impl& m = *impl_;
    if (m.state != Impl::State::Sent) return;
    if (m.inMulti) {
        // Detached before the state becomes Done, so no libcurl callback can add to the body of a
        // finished request.
        curl_multi_remove_handle(Multi(m.transfers->multi_), m.easy);
        m.inMulti = false;
    }
    m.transfers->Remove(this);
    m.pending.reset();
    m.result = std::move(result);
    m.state = Impl::State::Done;
}

void HttpRequest::Abort() {
    if (impl_->state == Impl::State::Sent) Finish(HttpResult{0, kAborted});
}

// Can be called in any state and more than once. Afterwards the body is empty, while the result
// and the address stay readable.
void HttpRequest::Dispose() {
    Impl& m = *impl_;
    if (m.state == Impl::State::Disposed) return;
    if (m.state == Impl::State::Created) m.result = HttpResult{0, "Request disposed before it was sent"};
    // Must precede the cleanup below, because a running easy handle has to leave the multi handle
    // before it is freed.
    Abort();
    if (m.mime != nullptr) curl_mime_free(m.mime);
    if (m.easy != nullptr) curl_easy_cleanup(m.easy);
    if (m.headers != nullptr) curl_slist_free_all(m.headers);
    m.mime = nullptr;
    m.easy = nullptr;
    m.headers = nullptr;
    m.body = {};
    m.formBody.reset();
    m.state = Impl::State::Disposed;
}

HttpTransfers::HttpTransfers() {
    static std::once_flag once;
    // libcurl's global setup is done once per process, ahead of the first multi handle, however
    // many HttpTransfers are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpTransfers::~HttpTransfers() {
    // Easy handles must be detached before the multi handle is cleaned up.
    AbortAll();
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

void HttpTransfers::Add(HttpRequest* request) { running_.push_back(request); }

void HttpTransfers::Remove(HttpRequest* request) {
    auto it = std::find(running_.begin(), running_.end(), request);
    if (it != running_.end()) running_.erase(it);
}

void HttpTransfers::AbortAll() {
    // Loops over a copy, since each Abort removes its request from running_.
    for (HttpRequest* r : std::vector<HttpRequest*>(running_)) r->Abort();
}

// Has to be called repeatedly for transfers to progress. It first collects everything that has
// ended and only then finishes it, because Finish changes running_ and detaches handles, which
// would upset the loops that read them.
void HttpTransfers::Update() {
    if (running_.empty()) return;
    std::vector<std::pair<HttpRequest*, HttpResult>> ended;
    if (multi_ != nullptr) {
        int stillRunning = 0;
        // WriteBody runs inside this call, so bodies grow on the thread that calls Update.
        curl_multi_perform(Multi(multi_), &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            HttpRequest* request = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
            if (request == nullptr) continue;
            HttpResult result;
            long code = 0;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
            result.responseCode = code;
            // Two ways to exceed the cap: WriteBody sets the flag when the arriving bytes pass it,
            // and libcurl reports CURLE_FILESIZE_EXCEEDED for a declared length. Both get the same
            // message, and the response code is kept.
            if (request->impl_->bodyTooLarge || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
                result.error = TooLarge();
                request->impl_->body = {};
            } else if (msg->data.result != CURLE_OK) {
                // The buffer's text names details such as the host; the generic text is used when
                // libcurl left it empty.
                const char* detail = request->impl_->errorBuffer;
                result.error = detail[0] != '\0' ? detail : curl_easy_strerror(msg->data.result);
            }
            ended.emplace_back(request, std::move(result));
        }
    }
    // A request with a pending result was never attached to the multi handle, so it cannot already
    // be in the list from the loop above.
    for (HttpRequest* r : running_)
        if (r->impl_->pending) ended.emplace_back(r, *r->impl_->pending);
    for (auto& [request, result] : ended) request->Finish(std::move(result));
}

}  // namespace Module
