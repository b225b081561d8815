#include "tools/helpers/diagnostics/ExceptionExtensions.h"

#include "engine/base/Format.h"

using engine::Format;

namespace {

constexpr std::string_view k_LineEnd = "\r\n";
constexpr std::string_view k_Indent = "   ";

// "void a::B<T, U>::c(int) const" gives a, B and c.
std::vector<std::string> scopesOf(std::string_view i_Signature)
{
    std::vector<std::string> scopes(1);
    int templateDepth = 0;
    for (const char character : i_Signature) {
        if (character == '<' || character == '>')
            templateDepth += character == '<' ? 1 : -1;
        else if (templateDepth > 0)
            continue;
        else if (character == '(')
            break;
        else if (character == ' ')
            scopes.assign(1, "");
        else if (character != ':')
            scopes.back() += character;
        else if (!scopes.back().empty())
            scopes.emplace_back();
    }
    return scopes;
}

ExceptionOrigin originOf(const std::exception& i_Exception)
{
    const auto* origin = dynamic_cast<const ExceptionOrigin*>(&i_Exception);
    return origin ? *origin : ExceptionOrigin{engine::FullTypeName(typeid(i_Exception))};
}

std::string describeInner(std::string_view i_Message, const ExceptionOrigin& i_Origin)
{
    return Format("{1}{0}Inner Exception Info:{0}", k_LineEnd, k_Indent) +
           Format("{2}{2}Message: {0}{1}", i_Message, k_LineEnd, k_Indent) +
           Format("{2}{2}Source: {0}{1}", i_Origin.Source, k_LineEnd, k_Indent) +
           Format("{2}{2}Stack Trace: {0}{1}", i_Origin.StackTrace, k_LineEnd, k_Indent);
}

std::string describeInnerOf(const std::exception& i_Exception)
{
    const auto* nesting = dynamic_cast<const std::nested_exception*>(&i_Exception);
    if (!nesting || !nesting->nested_ptr())
        return {};
    try {
        nesting->rethrow_nested();
    } catch (const std::exception& inner) {
        return describeInner(inner.what(), originOf(inner));
    } catch (...) {
        return describeInner("unknown exception", {});
    }
}

}  // namespace

StackFrame StackFrame::Here(std::source_location i_Place)
{
    std::vector<std::string> scopes = scopesOf(i_Place.function_name());
    StackFrame frame;
    for (std::string* name : {&frame.MethodName, &frame.ClassName}) {
        if (scopes.empty())
            break;
        *name = scopes.back();
        scopes.pop_back();
    }
    for (const std::string& scope : scopes)
        frame.Namespace += (frame.Namespace.empty() ? "" : ".") + scope;
    return frame;
}

namespace ExceptionExtensions {

std::string ToLogString(const std::exception& i_Exception, const StackFrame& i_Frame)
{
    const ExceptionOrigin origin = originOf(i_Exception);
    return Format("Exception Location:{0}", k_LineEnd) +
           Format("{0}Namespace: {1}{2}", k_Indent, i_Frame.Namespace, k_LineEnd) +
           Format("{0}Class Name: {1}{2}", k_Indent, i_Frame.ClassName, k_LineEnd) +
           Format("{0}Method Name: {1}{2}", k_Indent, i_Frame.MethodName, k_LineEnd) +
           Format("Exception Information:{0}", k_LineEnd) +
           Format("{2}Message: {0}{1}", i_Exception.what(), k_LineEnd, k_Indent) +
           Format("{2}Source: {0}{1}{1}", origin.Source, k_LineEnd, k_Indent) +
           Format("Stack Trace: {1} {0}{1}{1}", origin.StackTrace, k_LineEnd) + describeInnerOf(i_Exception);
}

std::string detail::describeInfo(const std::string& i_Dump)
{
    return Format("Additional Object Info{0}", k_LineEnd) + Format("{0}{1}{2}", k_Indent, i_Dump, k_LineEnd);
}

}  // namespace ExceptionExtensions
