#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

/// Fills an empty object with components and children.
using Builder = std::function<void(SceneObject*)>;

/// A recipe for a scene object, to make copies from. An empty one is false.
class Template {
public:
    Template() = default;
    Template(std::string i_Name, Builder i_Build) : m_Name(std::move(i_Name)), m_Build(std::move(i_Build)) {}

    explicit operator bool() const { return static_cast<bool>(m_Build); }
    const std::string& Name() const { return m_Name; }

    /// Builds a copy whole, validates it, and then lets it become active. No parent means the scene's top level.
    SceneObject* Instantiate(SceneObject* i_Parent = nullptr) const;
    /// The same with its own flag off, so that no creation hook runs yet.
    SceneObject* InstantiateInactive(SceneObject* i_Parent = nullptr) const;

private:
    std::string m_Name;
    Builder m_Build;
};

}  // namespace engine
