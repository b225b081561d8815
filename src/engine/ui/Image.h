#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class eFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite over the rectangle, nine-sliced if it has a border. Without a sprite, a plain colour.
class Image final : public Graphic {
public:
    explicit Image(SpritePtr i_Sprite = nullptr, Color i_Color = c_WHITE);

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr i_Sprite) { m_Sprite = std::move(i_Sprite); }
    /// Shown in the sprite's place until it is set to null.
    void SetOverrideSprite(SpritePtr i_Sprite) { m_OverrideSprite = std::move(i_Sprite); }

    /// How much `m_Fill` shows, kept within 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float i_Amount) { m_FillAmount = Clamp01(i_Amount); }

    void Paint(const Brush& i_Brush) const override;

    /// A sliced sprite that is filled from a side keeps both its ends; any other is cut off.
    eFill m_Fill = eFill::None;
    float m_FillStartAngle = 0;     ///< Degrees clockwise from the top.
    bool m_PreserveAspect = false;  ///< Fits the sprite, unsliced, into the middle of the rectangle.
    float m_BorderScale = 1;        ///< Canvas units for a pixel of the sprite's border.

private:
    SpritePtr m_Sprite;
    SpritePtr m_OverrideSprite;
    float m_FillAmount = 1;
};

}  // namespace engine
