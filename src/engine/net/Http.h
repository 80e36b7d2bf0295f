#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A GET request. The address must be https, with a certificate that checks out; plain http reaches only this device.
struct HttpRequest {
    std::string address;
    float timeoutSeconds = 10;  ///< Real time, for the whole exchange.
    size_t maxBytes = 256 << 10;
    std::string contentType;  ///< Sent as a header when given.
};

/// What came of a request.
struct HttpResponse {
    int status = 0;    ///< 0 when no server answered.
    std::string body;  ///< Empty after a failure.
    std::string
        error;  ///< Empty for a whole answer with a status of 2xx. Fit for the log: it never quotes the address.

    bool Succeeded() const { return error.empty(); }
};

/// A request under way, which never holds up a frame. Destroying it cancels it. Main thread only.
///
///     HttpCall call({.address = address});
///     co_await Until([&] { return call.IsDone(); });
///     if (call.Response().Succeeded()) ...
class HttpCall {
public:
    /// While the app is offline it fails without trying.
    explicit HttpCall(const HttpRequest& request);
    ~HttpCall();

    /// Moves the exchange on, so ask once a frame. In lockstep it answers false in the frame of the request and true
    /// from the next, waiting if it must.
    bool IsDone();
    /// Waits for the end, if need be.
    const HttpResponse& Response();

private:
    class Transfer;
    std::unique_ptr<Transfer> _transfer;
    int64_t _startFrame;
};

namespace Http {

/// Blocks until there is an answer or the time is up.
HttpResponse Get(const HttpRequest& request);
/// Makes a text safe to stand in an address's path or query.
std::string Escape(std::string_view text);
/// Whether the whole text is an IPv4 or IPv6 address.
bool IsIpAddress(std::string_view text);

}  // namespace Http
}  // namespace engine
