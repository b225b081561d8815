/*
 * Keeps modules and types in deques, whose growth at the back leaves earlier elements in place, so
 * references handed out stay valid.
 */
#include "engine/base/TypeRegistry.h"

#include <algorithm>

namespace engine {

const TypeInfo* TypeRegistry::Module::Find(std::string_view i_TypeName) const
{
    const auto type = std::ranges::find(Types, i_TypeName, &TypeInfo::Name);
    return type == Types.end() ? nullptr : &*type;
}

std::deque<TypeRegistry::Module>& TypeRegistry::modules()
{
    // Built on first use, so statics in other source files can register before main.
    static std::deque<Module> s_Modules;
    return s_Modules;
}

TypeInfo& TypeRegistry::add(std::string_view i_Module, std::string i_TypeName)
{
    const auto known = std::ranges::find(modules(), i_Module, &Module::Name);
    Module& home = known != modules().end() ? *known : modules().emplace_back(Module{std::string(i_Module)});
    return home.Types.emplace_back(TypeInfo{std::move(i_TypeName)});
}

}  // namespace engine
