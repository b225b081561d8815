#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace MirvaneSDKSlim {

class ProgressBar : public engine::Component {
public:
    virtual void Open();
    virtual void Close();
    /// From 0 to 1.
    virtual void SetProgress(float i_Progress);

    bool InvertProgress = false;
    engine::Ref<engine::Image> ProgressBarImage;
};

}  // namespace MirvaneSDKSlim
