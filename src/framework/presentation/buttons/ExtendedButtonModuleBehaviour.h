#pragma once

#include "framework/presentation/buttons/ExtendedButton.h"

namespace MirvaneSDKSlim {

enum class eExtendedButtonModuleType { ColorMultiply, ColorSet, SpriteSwap };

/// Gives one graphic inside an ExtendedButton a disabled look of its own.
class ExtendedButtonModuleBehaviour final : public engine::Component {
public:
    /// Takes what it is set to copy; true if that changed anything.
    bool SetData(const std::shared_ptr<engine::Material>& i_Material, const engine::ColorBlock& i_ColorBlock);
    void SetState(eButtonState i_State);

    eExtendedButtonModuleType m_Type = eExtendedButtonModuleType::ColorMultiply;
    bool m_CopyColorStatesFromParent = true;
    engine::ColorBlock m_ColorStates;
    engine::SpriteState m_SpriteState;
    bool m_CopyImageMaterialFromParent = true;
    // With none of the three set, it takes the graphic on its own object.
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Text> m_TextsZarn;                        ///< Its outline is tinted too.
    std::shared_ptr<const engine::Sprite> m_ImageOriginalSprite;  ///< Unless set, the image's as it was built.

private:
    void ValidateHook() override;

    void captureColors();
    void multiplyColors(engine::Color i_Tint);
    void setColors(engine::Color i_Color);

    eButtonState m_CurrState = eButtonState::Normal;
    engine::Color m_ImageOriginalColor;
    engine::Color m_TextOriginalColor;
    engine::Color m_TextsZarnOriginalColor;
    engine::Color m_TextsZarnOutlineOriginalColor;
};

}  // namespace MirvaneSDKSlim
