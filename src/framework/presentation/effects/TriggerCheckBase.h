#pragma once

#include "engine/base/Describe.h"
#include "engine/physics/ContactHooks.h"
#include "engine/scene/Component.h"

/// A scene object has one of these when its tag is the value's name.
enum class eTags { Door };
BOOST_DESCRIBE_ENUM(eTags, Door)

namespace MirvaneSDKSlim {

/// Tells when a tagged object comes into the trigger on its object, and when one leaves. It keeps a flag, not a count:
/// one that is still inside after another has left sets it again in the next step.
class TriggerCheckBase : public engine::Component, public engine::TriggerHooks {
public:
    /// Raises nothing.
    void Reset();

    std::vector<eTags> TagsToCheck;
    bool IsActive = false;
    engine::Event<> OnIsActive;
    engine::Event<> OnIsNotActive;
    std::vector<engine::Ref<engine::SceneObject>> ObjectsInsideTrigger;  ///< Those that set the flag.

private:
    void TriggerEnterHook(engine::Collider& i_Other) override;
    void TriggerStayHook(engine::Collider& i_Other) override { TriggerEnterHook(i_Other); }
    void TriggerExitHook(engine::Collider& i_Other) override;

    bool CheckTag(std::string_view i_Tag) const;
};

}  // namespace MirvaneSDKSlim
