#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace engine {

struct HttpLimits {
    float TimeoutSeconds = 30;                    ///< Real seconds for the whole exchange.
    std::size_t MaxBodyBytes = 32 * 1024 * 1024;  ///< A longer answer is an error.
};

struct HttpResponse {
    int Status = 0;     ///< 0 when no answer came.
    std::string Body;   ///< Empty after an error.
    std::string Error;  ///< Empty on success. A status of 400 or more is an error too.

    bool IsSuccess() const { return Error.empty(); }
};

/// One GET of an http or https address, on a thread of its own. Destroying the request abandons it.
///
///     engine::HttpRequest request(url);
///     while (!request.IsDone())
///         co_await engine::NextFrame();
class HttpRequest {
public:
    explicit HttpRequest(std::string i_Url, HttpLimits i_Limits = {});

    bool IsDone() const { return m_IsDone; }
    /// Blocks until the request is done.
    const HttpResponse& Response() const;

private:
    HttpResponse m_Response;
    std::atomic<bool> m_IsDone = false;
    std::jthread m_Worker;
};

}  // namespace engine
