#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace MV::Game::UI {

/// A label for a countdown.
class HoursMinutesTime final : public engine::Component {
public:
    void SetText(std::string_view i_String);
    /// As "02:05"; whole hours are dropped.
    void SetSeconds(int i_Seconds);

    engine::Ref<engine::Text> m_Text;  ///< Unless set, the first on or below its object.

private:
    void ValidateHook() override;
};

}  // namespace MV::Game::UI
