#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears for sources that have a range. The one enabled last hears; without one, ranges are ignored.
class AudioListener final : public Component {
public:
    /// Null when none is live.
    static AudioListener* Current() { return *s_Current && (*s_Current)->IsLive() ? s_Current->Get() : nullptr; }

private:
    void EnableHook() override { s_Current = this; }

    static inline PerRun<Ref<AudioListener>> s_Current;
};

}  // namespace engine
