#pragma once

#include "engine/base/Describe.h"
#include "engine/base/Object.h"

#include <any>
#include <boost/mp11/algorithm.hpp>
#include <deque>
#include <functional>
#include <map>

namespace engine {

/// What can be read of a described type by name, public or not. A function without a result gives an empty value.
struct TypeInfo {
    template <class... Args>
    using Members = std::map<std::string, std::function<std::any(Args...)>, std::less<>>;

    std::string Name;            ///< As FullTypeName gives it.
    Members<> StaticProperties;  ///< The static functions without arguments.
    Members<> StaticFields;
    /// Those without arguments. Each takes a pointer to an instance, and throws std::bad_any_cast for anything else.
    Members<const std::any&> Methods;
};

/// The types that can be looked up by name, grouped in modules. They outlast a run: add each once, from a static.
class TypeRegistry {
public:
    struct Module {
        std::string Name;
        std::deque<TypeInfo> Types;

        /// Null when the module has no such type.
        const TypeInfo* Find(std::string_view i_TypeName) const;
    };

    template <DescribedRecord T>
    static const TypeInfo& Add(std::string_view i_Module);

    /// In the order in which they were first named.
    static const std::deque<Module>& Modules() { return modules(); }

private:
    static std::deque<Module>& modules();
    static TypeInfo& add(std::string_view i_Module, std::string i_TypeName);

    template <class T, unsigned Kind, class Visit>
    static void forEachMember(Visit i_Visit)
    {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited | Kind>>(i_Visit);
    }

    template <class... Call>
    static std::any resultOf(Call... i_Call)
    {
        if constexpr (std::is_void_v<decltype(std::invoke(i_Call...))>) {
            std::invoke(i_Call...);
            return {};
        } else {
            return std::invoke(i_Call...);
        }
    }
};

template <DescribedRecord T>
const TypeInfo& TypeRegistry::Add(std::string_view i_Module)
{
    using boost::describe::mod_function;
    using boost::describe::mod_static;

    TypeInfo& type = add(i_Module, FullTypeName(typeid(T)));
    forEachMember<T, mod_static>(
        [&]<class Field>(Field) { type.StaticFields[Field::name] = [] { return std::any(*Field::pointer); }; });
    forEachMember<T, mod_static | mod_function>([&]<class Function>(Function) {
        if constexpr (std::is_invocable_v<decltype(Function::pointer)>)
            type.StaticProperties[Function::name] = [] { return resultOf(Function::pointer); };
    });
    forEachMember<T, mod_function>([&]<class Method>(Method) {
        if constexpr (std::is_invocable_v<decltype(Method::pointer), T*>)
            type.Methods[Method::name] = [](const std::any& i_Instance) {
                T* instance = std::any_cast<T*>(i_Instance);
                return instance ? resultOf(Method::pointer, instance) : std::any();
            };
    });
    return type;
}

}  // namespace engine
