/*
 * Runs one blocking HttpGet on a worker thread and turns a std::exception from it into the
 * response's Error, so that waiters are released either way.
 */
#include "engine/media/HttpRequest.h"

#include "engine/media/LazyModule.h"
#include "engine/media/modules/HttpModule.h"

namespace engine {

HttpRequest::HttpRequest(std::string i_Url, HttpLimits i_Limits)
    : m_Worker([this, url = std::move(i_Url), i_Limits](std::stop_token i_Stop) {
          try {
              const auto get = reinterpret_cast<decltype(&HttpGet)>(FindModuleFunction("velvet-http", "HttpGet"));
              get(url, i_Limits, i_Stop, m_Response);
          } catch (const std::exception& error) {
              m_Response.Body.clear();
              m_Response.Error = error.what();
          }
          // The response is complete before this store, and Response() reads it only afterwards,
          // so no lock is needed.
          m_IsDone = true;
          m_IsDone.notify_all();
      })
{}

const HttpResponse& HttpRequest::Response() const
{
    m_IsDone.wait(false);
    return m_Response;
}

}  // namespace engine
