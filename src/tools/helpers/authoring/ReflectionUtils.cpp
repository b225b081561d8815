#include "tools/helpers/authoring/ReflectionUtils.h"

#include <cstdio>
#include <unistd.h>

using namespace engine;

namespace MirvaneSDKSlim {

/// The console of the authoring tools: the terminal, where the log goes to one.
struct LogEntries {
    static void Clear()
    {
        constexpr const char* k_EraseAll = "\033[H\033[2J\033[3J";
        if (isatty(STDERR_FILENO))
            std::fputs(k_EraseAll, stderr);
    }

    BOOST_DESCRIBE_CLASS(LogEntries, (), (Clear), (), ())
};

namespace Utils {
namespace {

constexpr std::string_view k_InstanceMember = "afInstance";

const TypeInfo& s_LogEntries = TypeRegistry::Add<LogEntries>("Authoring");

std::any staticValue(const TypeInfo& i_Type, std::string_view i_Name)
{
    for (const auto* members : {&i_Type.StaticProperties, &i_Type.StaticFields})
        if (const auto member = members->find(i_Name); member != members->end())
            return member->second();
    return {};
}

}  // namespace

const TypeInfo* GetTypeByString(const std::vector<std::string>& i_Types)
{
    for (const TypeRegistry::Module& module : TypeRegistry::Modules())
        for (const std::string& name : i_Types)
            if (const TypeInfo* type = module.Find(name))
                return type;
    return nullptr;
}

const TypeInfo* GetTypeByName(const std::string& i_TypeName)
{
    return GetTypeByString({i_TypeName});
}

bool TypeExists(const std::vector<std::string>& i_Types)
{
    return GetTypeByString(i_Types) != nullptr;
}

std::any GetFieldValue(const std::string& i_TypeName, std::string_view i_FieldName)
{
    const TypeInfo* type = GetTypeByName(i_TypeName);
    if (!type)
        return {};
    const auto method = type->Methods.find(i_FieldName);
    if (method == type->Methods.end())
        return staticValue(*type, i_FieldName);
    const std::any instance = staticValue(*type, k_InstanceMember);
    return instance.has_value() ? method->second(instance) : std::any();
}

void ClearConsole()
{
    GetFieldValue(s_LogEntries.Name, "Clear");
}

}  // namespace Utils
}  // namespace MirvaneSDKSlim
