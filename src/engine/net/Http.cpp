/*
 * Runs a GET through curl's multi interface, so that it can move on in small steps without
 * blocking. Transfer's constructor sets the exchange up and starts it, Advance carries it further,
 * and Finish or Fail ends it; Wait repeats Advance with pauses until then. HttpCall chooses
 * between stepping and waiting by whether the app runs in lockstep, while Http::Get waits in any
 * case.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr long MostRedirects = 3;
constexpr int PollMilliseconds = 100;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Uses curl's own parser, so that the host judged here is the one the transfer goes to:
// "localhost" as a user name or in the path does not count. An address that cannot be parsed
// counts as remote.
bool IsOnThisDevice(const std::string& address) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    char* host = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK)
        curl_url_get(url.get(), CURLUPART_HOST, &host, 0);
    const Owned<char, curl_free> owned(host);
    const std::string_view name = host ? host : "";
    return name == "127.0.0.1" || name == "[::1]" || name == "localhost";
}

}  // namespace

/// One exchange with the library.
class HttpCall::Transfer {
public:
    explicit Transfer(const HttpRequest& request) : _maxBytes(request.maxBytes) {
        // Static, so that the library is set up once, at the first request, and later ones reuse
        // the result.
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (!App::IsOnline()) {
            Fail("There is no network");
            return;
        }
        _easy.reset(curl_easy_init());
        _multi.reset(curl_multi_init());
        if (started != CURLE_OK || !_easy || !_multi) {
            Fail("The network cannot be used");
            return;
        }
        Configure(request);
        curl_multi_add_handle(_multi.get(), _easy.get());
        Advance();
    }

    ~Transfer() {
        // An easy handle must leave its multi handle before either is cleaned up.
        if (_multi && _easy) curl_multi_remove_handle(_multi.get(), _easy.get());
    }

    /// Does whatever can be done without waiting; true at the end.
    bool Advance() {
        // Also keeps the null handles of a failed start away from curl.
        if (_done) return true;
        int left = 0;
        if (const CURLMcode code = curl_multi_perform(_multi.get(), &left); code != CURLM_OK) {
            Fail(curl_multi_strerror(code));
        } else if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            Finish(message->data.result);
        }
        return _done;
    }

    const HttpResponse& Wait() {
        while (!Advance()) curl_multi_poll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        return _response;
    }

private:
    void Configure(const HttpRequest& request) {
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); };
        const bool local = IsOnThisDevice(request.address);
        set(CURLOPT_URL, request.address.c_str());
        set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
        if (local) set(CURLOPT_PROXY, "");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_MAXREDIRS, MostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // To the library, a time-out of 0 means none.
        set(CURLOPT_TIMEOUT_MS, std::max(1L, long(request.timeoutSeconds * 1000)));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, this);
        if (request.contentType.empty()) return;
        // Curl copies the string but only points to the list, so the list has to stay in _headers
        // until the transfer is over.
        _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        set(CURLOPT_HTTPHEADER, _headers.get());
    }

    // Curl calls this for each piece that arrives, with the pointer given as CURLOPT_WRITEDATA.
    // Returning less than `count` makes it stop with CURLE_WRITE_ERROR, which Finish words as too
    // large. With a limit of 1000 and 900 bytes held, a piece of 100 still fits and one of 101 is
    // refused.
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self._response.body.size() + count > self._maxBytes) return 0;
        self._response.body.append(bytes, count);
        return count;
    }

    // The status is stored before the result is judged, and Fail leaves it alone, so a failed
    // response can still carry one.
    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = int(status);
        _done = true;
        if (code == CURLE_WRITE_ERROR) return Fail("The answer is too large");
        if (code == CURLE_UNSUPPORTED_PROTOCOL) return Fail("The address is not https");
        if (code != CURLE_OK) return Fail(curl_easy_strerror(code));
        // Whole division: 204 gives 2 and passes, 404 gives 4 and fails.
        if (status / 100 != 2) Fail(fmt::format("The server answered with status {}", status));
    }

    void Fail(std::string error) {
        _response.body.clear();
        _response.error = std::move(error);
        _done = true;
    }

    // Members are destroyed from the last to the first, so the easy handle goes before the list it
    // points to.
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURLM, curl_multi_cleanup> _multi;
    Owned<CURL, curl_easy_cleanup> _easy;
    HttpResponse _response;
    size_t _maxBytes;
    bool _done = false;
};

HttpCall::HttpCall(const HttpRequest& request)
    : _transfer(std::make_unique<Transfer>(request)), _startFrame(Time::Frame()) {}

HttpCall::~HttpCall() = default;

bool HttpCall::IsDone() {
    if (!App::IsLockstep()) return _transfer->Advance();
    if (Time::Frame() == _startFrame) return false;
    _transfer->Wait();
    return true;
}

const HttpResponse& HttpCall::Response() {
    return _transfer->Wait();
}

HttpResponse Http::Get(const HttpRequest& request) {
    return HttpCall(request).Response();
}

std::string Http::Escape(std::string_view text) {
    if (text.empty()) return {};  // The library would take a length of 0 for "up to the terminator".
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())));
    return escaped ? escaped.get() : "";
}

bool Http::IsIpAddress(std::string_view text) {
    // inet_pton stops at the first NUL, so a valid address with a NUL and more text after it would
    // otherwise pass.
    if (text.find('\0') != text.npos) return false;
    const std::string terminated(text);
    in6_addr parsed;
    return inet_pton(AF_INET, terminated.c_str(), &parsed) == 1 ||
           inet_pton(AF_INET6, terminated.c_str(), &parsed) == 1;
}

}  // namespace engine
