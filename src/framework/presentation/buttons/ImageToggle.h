#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace MirvaneSDKSlim {

/// Shows one of two images, each on an object of its own.
class ImageToggle final : public engine::Component {
public:
    void Set(bool i_State);
    void Toggle() { Set(!m_State); }

    engine::Ref<engine::Image> OnImage;
    engine::Ref<engine::Image> OffImage;

private:
    bool m_State = false;
};

}  // namespace MirvaneSDKSlim
