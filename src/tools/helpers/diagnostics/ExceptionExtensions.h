#pragma once

#include "tools/helpers/diagnostics/ObjectDumper.h"

#include <source_location>

/// A method, by its names. Namespaces are joined by dots.
struct StackFrame {
    std::string Namespace;
    std::string ClassName;
    std::string MethodName;

    /// The method that calls this.
    static StackFrame Here(std::source_location i_Place = std::source_location::current());
};

/// A second base for an exception that is to say where it came from.
struct ExceptionOrigin {
    std::string Source;
    std::string StackTrace;
};

namespace ExceptionExtensions {

/// A report of several lines. The inner exception is the one that std::throw_with_nested attached.
/// An exception without an ExceptionOrigin has its type as its source, and no stack trace.
std::string ToLogString(const std::exception& i_Exception, const StackFrame& i_Frame);

namespace detail {
std::string describeInfo(const std::string& i_Dump);
}

/// The same with a dump of the information, unless that is null.
template <class Info>
std::string ToLogString(const std::exception& i_Exception, const StackFrame& i_Frame, const Info& i_AdditionalInfo)
{
    if constexpr (requires { *i_AdditionalInfo; } && !std::is_array_v<Info>)
        if (!i_AdditionalInfo)
            return ToLogString(i_Exception, i_Frame);
    return ToLogString(i_Exception, i_Frame) + detail::describeInfo(ObjectDumper::GetObjectValue(i_AdditionalInfo));
}

}  // namespace ExceptionExtensions
