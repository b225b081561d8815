#include "engine/base/Errors.h"

#include "engine/base/Log.h"

namespace engine {

void ThrowUsageError(const char* i_Message)
{
    throw UsageError(i_Message);
}

void ReportCurrentException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Write(eLogLevel::Exception, error.what());
    } catch (...) {
        Log::Write(eLogLevel::Exception, "unknown exception");
    }
}

}  // namespace engine
