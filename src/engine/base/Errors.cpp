/*
 * Throws usage errors, and reports a caught exception to the log first and then to
 * OnExceptionCaught.
 */
#include "engine/base/Errors.h"

#include "engine/base/CaughtExceptions.h"
#include "engine/base/Log.h"

namespace engine {

void ThrowUsageError(const char* i_Message)
{
    throw UsageError(i_Message);
}

void ReportCurrentException()
{
    std::string message = "unknown exception";
    try {
        // Rethrows the current exception to learn its type. Outside a catch block this would end
        // the program.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    Log::Write(eLogLevel::Exception, message);
    OnExceptionCaught(message);
}

}  // namespace engine
