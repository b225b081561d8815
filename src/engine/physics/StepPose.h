#pragma once

#include "engine/base/Math.h"

namespace engine {

class Transform;

/// Shows an object that moves in physics steps between its last two poses.
class StepPose {
public:
    /// Starts from where the object is now.
    void Reset(Transform& io_Object);
    /// Takes the pose that a step has given it.
    void Advance(const Transform& i_Object);
    /// Something else has moved the object since.
    bool IsDisplaced(const Transform& i_Object) const;
    /// Once a frame. A displaced object is drawn where it is.
    void Show(Transform& io_Object) const;

private:
    Vec3 m_FromPosition;
    Vec3 m_ToPosition;
    Quat m_FromRotation;
    Quat m_ToRotation;
};

}  // namespace engine
