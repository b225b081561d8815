#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace content {

/// Shows, on a picture that every stage shares, the coin that the current stage pays in or its machine's cabinet.
class StageIcon final : public engine::Component {
public:
    enum class eShows { Coin, Machine };

    explicit StageIcon(eShows i_Shows) : m_Shows(i_Shows) {}

private:
    void ValidateHook() override;
    void EnableHook() override;
    void DisableHook() override;
    void show();

    eShows m_Shows;
    engine::Ref<engine::Image> m_Image;
};

}  // namespace content
