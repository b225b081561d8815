/*
 * Fetches one address with libcurl and blocks until the transfer ends, fails or is stopped.
 * HttpGet starts the library once, then builds a Transfer for the call: its constructor sets the
 * options, Run drives it to the end, and onData gathers the body on the way. Failures leave as
 * exceptions.
 */
#include "engine/media/modules/HttpModule.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* k_Protocols = "http,https";
constexpr long c_MAX_REDIRECTS = 5;
constexpr int c_MILLISECONDS_PER_SECOND = 1000;

/// Runs through curl's multi interface, the only one that another thread can wake at once.
class Transfer {
public:
    // The time limit is at least 1 ms because curl takes 0 as no limit at all, and 0.0004 seconds
    // would be cut down to that. curl keeps the address of this object for onData, so it must stay
    // in place.
    Transfer(const std::string& i_Url, const HttpLimits& i_Limits) : m_MaxBytes(i_Limits.MaxBodyBytes)
    {
        if (!m_Multi || !m_Easy)
            throw std::runtime_error("libcurl cannot start");
        set(CURLOPT_URL, i_Url.c_str());
        set(CURLOPT_PROTOCOLS_STR, k_Protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, k_Protocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, c_MAX_REDIRECTS);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name look-up that was abandoned.
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(i_Limits.TimeoutSeconds * c_MILLISECONDS_PER_SECOND)));
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(m_Multi.get(), m_Easy.get());
    }

    void Run(const std::stop_token& i_Stop, HttpResponse& i_Response)
    {
        const CURLcode result = awaitEnd(i_Stop);
        long status = 0;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Stored before the throw, so a 404 reports its Status as well as an Error.
        i_Response.Status = static_cast<int>(status);
        if (result != CURLE_OK)
            throw std::runtime_error(result == CURLE_WRITE_ERROR ? "The answer is too long"
                                                                 : curl_easy_strerror(result));
        i_Response.Body = std::move(m_Body);
    }

private:
    // curl_easy_setopt is variadic and reads the value as the type that the option expects, hence
    // 1L and not 1.
    template <class T>
    void set(CURLoption i_Option, T i_Value)
    {
        if (const CURLcode result = curl_easy_setopt(m_Easy.get(), i_Option, i_Value); result != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(result));
    }

    CURLcode awaitEnd(const std::stop_token& i_Stop)
    {
        // A stop from another thread cuts the poll below short; without this the loop could notice
        // it up to a second late.
        const std::stop_callback wake(i_Stop, [this] { curl_multi_wakeup(m_Multi.get()); });
        int count = 0;
        while (!i_Stop.stop_requested() && curl_multi_perform(m_Multi.get(), &count) == CURLM_OK) {
            if (const CURLMsg* end = curl_multi_info_read(m_Multi.get(), &count))
                return end->data.result;
            curl_multi_poll(m_Multi.get(), nullptr, 0, c_MILLISECONDS_PER_SECOND, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t onData(char* i_Bytes, std::size_t, std::size_t i_Count, void* i_Transfer)
    {
        auto& transfer = *static_cast<Transfer*>(i_Transfer);
        // The subtraction cannot wrap, as the body never outgrows the limit: with a limit of 10
        // and 7 bytes held, 3 more pass and 4 end the transfer.
        if (i_Count > transfer.m_MaxBytes - transfer.m_Body.size())
            return CURL_WRITEFUNC_ERROR;
        transfer.m_Body.append(i_Bytes, i_Count);
        return i_Count;
    }

    std::size_t m_MaxBytes;
    std::string m_Body;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

void HttpGet(const std::string& i_Url, const HttpLimits& i_Limits, const std::stop_token& i_Stop,
             HttpResponse& i_Response)
{
    // Runs once even when several threads call at the same time; a failure is kept and thrown
    // again on later calls.
    static const CURLcode s_Start = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (s_Start != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(s_Start));
    Transfer(i_Url, i_Limits).Run(i_Stop, i_Response);
}

}  // namespace engine
