#pragma once
// A web request in flight, as a framework wait observes it. Implemented by the HTTP client.
namespace engine {

class IWebDownload {
public:
    virtual ~IWebDownload() = default;
    // True once the request has finished (answered, failed or aborted).
    virtual bool isDone() const = 0;
};

}  // namespace engine
