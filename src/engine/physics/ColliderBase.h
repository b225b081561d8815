#pragma once

#include "engine/physics/ContactHooks.h"
#include "engine/scene/Component.h"

namespace engine {

class Space;
enum class eContact;

/// A contact takes the geometric mean of the two frictions and the greater bounciness.
struct PhysicsMaterial {
    float Friction = 0.6f;
    float Bounciness = 0;  ///< From 0 to 1.
};

/// What 3D and 2D colliders share. A collider follows its object's pose and scale. Its fields and its object's layer
/// are read at the first physics step after it is enabled.
class ColliderBase : public Component {
public:
    const std::string& Tag() const;

    /// Has the colliders on and below the object put into their space anew at the next step; their overlaps go on.
    static void RefitAll(SceneObject& i_Object);

    bool m_IsTrigger = false;  ///< Reports overlaps and stops nothing.
    PhysicsMaterial m_Material;

    /// The collider's presence in its space.
    class Presence {
    public:
        virtual ~Presence() = default;

        /// Joins the space, and answers the object of the collider's body.
        virtual SceneObject* Insert() = 0;
        virtual void Follow() = 0;
        /// Harmless when it is not in the space.
        virtual void Remove() = 0;
        /// Hands the space each collider that it overlaps and may trigger with.
        virtual void FindOverlaps() const = 0;
    };

protected:
    explicit ColliderBase(std::unique_ptr<Presence> i_Presence) : m_Presence(std::move(i_Presence)) {}

private:
    friend class Space;
    friend class ContactList;

    void CreateHook() override;
    void EnableHook() override { refit(); }
    void DisableHook() override;
    void ParentChangedHook() override { refit(); }

    virtual Space& space() const = 0;
    /// Calls the listener's hook with this as the other collider.
    virtual void introduce(Component& i_Listener, eContact i_Contact) = 0;

    void refit();
    void onMoved();

    std::unique_ptr<Presence> m_Presence;
    Ref<SceneObject> m_BodyObject;  ///< Null for scenery.
    uint32_t m_Life = 0;            ///< Counts its disablings: a contact lasts for one life of each collider.
    bool m_NeedsInserting = false;
    bool m_IsQueued = false;
    bool m_HasMoved = false;
};

}  // namespace engine
