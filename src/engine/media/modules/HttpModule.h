#pragma once

#include "engine/media/HttpRequest.h"

namespace engine {

/// The entry of the module velvet-http. Blocks until the answer is whole; throws std::runtime_error on any failure.
extern "C" [[gnu::visibility("default")]] void HttpGet(const std::string& i_Url, const HttpLimits& i_Limits,
                                                       const std::stop_token& i_Stop, HttpResponse& i_Response);

}  // namespace engine
