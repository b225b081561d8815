#pragma once

namespace engine {

/// Which layers touch and trigger each other, in 3D and in 2D. At the start of a run all do. Fill it before the
/// colliders become active.
class LayerTable {
public:
    static bool Meet(int i_LayerA, int i_LayerB);
    static void SetMeet(int i_LayerA, int i_LayerB, bool i_DoMeet);
    /// From now on the layer meets none, not even itself, until `SetMeet` says otherwise.
    static void Isolate(int i_Layer);
};

}  // namespace engine
