#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades and switches the UI on and below its object as a whole. Groups inside groups combine.
class CanvasGroup final : public Component {
public:
    /// What is faded out still takes pointers.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float i_Alpha) { m_Alpha = Clamp01(i_Alpha); }
    /// Off, its controls still catch presses but do not act on them, nor later on those that began meanwhile.
    bool Interactable() const { return m_IsInteractable; }
    void SetInteractable(bool i_IsInteractable) { m_IsInteractable = i_IsInteractable; }
    /// Off, presses pass through to what lies behind.
    bool BlocksPointers() const { return m_BlocksPointers; }
    void SetBlocksPointers(bool i_Blocks) { m_BlocksPointers = i_Blocks; }

private:
    float m_Alpha = 1;
    bool m_IsInteractable = true;
    bool m_BlocksPointers = true;
};

}  // namespace engine
