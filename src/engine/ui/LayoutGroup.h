#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

enum class eLayout { Row, Column };

/// Lines up its active children's rectangles, left to right or top to bottom, and closes the gaps of hidden ones. They
/// keep their sizes; one that stretches across the line goes on doing so.
class LayoutGroup final : public Widget {
public:
    explicit LayoutGroup(eLayout i_Direction = eLayout::Column, float i_Spacing = 0)
        : m_Direction(i_Direction), m_Spacing(i_Spacing)
    {}

    /// Happens by itself, on being enabled and late in each frame.
    void Arrange();

    eLayout m_Direction;
    float m_Spacing;
    float m_Padding = 0;                  ///< Before the first child and after the last.
    Vec2 m_Alignment = anchor::c_CENTER;  ///< Where in its rectangle the line stands.
    bool m_FitsContent = false;           ///< Makes its own rectangle as long as the line.

private:
    void EnableHook() override { Arrange(); }
    void LateFrameHook() override { Arrange(); }
};

}  // namespace engine
