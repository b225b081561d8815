/*
 * Switches the graphics of one module between their normal and disabled looks. SetData brings in
 * the parent button's material and colours, and SetState then applies the look that the module
 * type asks for. Colours are captured on leaving the normal state, so changes made by the game
 * while the button looks normal survive a round trip.
 */
#include "framework/presentation/buttons/ExtendedButtonModuleBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MirvaneSDKSlim {

using namespace engine;

bool ExtendedButtonModuleBehaviour::SetData(const std::shared_ptr<Material>& i_Material, const ColorBlock& i_ColorBlock)
{
    // The material is compared by pointer, so handing over the same one again counts as no change.
    const bool takesMaterial = m_Image && m_CopyImageMaterialFromParent && m_Image->SharedMaterial() != i_Material;
    const bool takesColors = m_CopyColorStatesFromParent && m_ColorStates != i_ColorBlock;
    if (takesMaterial)
        m_Image->SetSharedMaterial(i_Material);
    // Only stored here: new colours show at the next SetState, whereas a new material shows at
    // once.
    if (takesColors)
        m_ColorStates = i_ColorBlock;
    return takesMaterial || takesColors;
}

void ExtendedButtonModuleBehaviour::SetState(eButtonState i_State)
{
    // Captures only when coming from Normal. From Disabled, the graphics carry the tint already,
    // and capturing it would make the grey permanent.
    if (std::exchange(m_CurrState, i_State) == eButtonState::Normal)
        captureColors();
    const bool isDisabled = i_State == eButtonState::Disabled;
    switch (m_Type) {
        using enum eExtendedButtonModuleType;
    case ColorMultiply: return multiplyColors(isDisabled ? m_ColorStates.DisabledColor : c_WHITE);
    // Ignores the captured colours: going back to normal gives the block's NormalColor, not what
    // the graphic had before.
    case ColorSet: return setColors(isDisabled ? m_ColorStates.DisabledColor : m_ColorStates.NormalColor);
    case SpriteSwap: return m_Image->SetSprite(isDisabled ? m_SpriteState.DisabledSprite : m_ImageOriginalSprite);
    }
}

void ExtendedButtonModuleBehaviour::ValidateHook()
{
    if (!m_Image && !m_Text && !m_TextsZarn) {
        m_Image = Get<Image>();
        m_TextsZarn = Get<Text>();
    }
    if (m_Image && !m_ImageOriginalSprite)
        m_ImageOriginalSprite = m_Image->GetSprite();
}

void ExtendedButtonModuleBehaviour::captureColors()
{
    if (m_Image)
        m_ImageOriginalColor = m_Image->GetColor();
    if (m_Text)
        m_TextOriginalColor = m_Text->GetColor();
    if (m_TextsZarn) {
        m_TextsZarnOriginalColor = m_TextsZarn->GetColor();
        m_TextsZarnOutlineOriginalColor = m_TextsZarn->OutlineColor();
    }
}

void ExtendedButtonModuleBehaviour::multiplyColors(Color i_Tint)
{
    // Starts from the captured colour, not the present one, so repeated calls do not darken it
    // further; white gives the original back.
    if (m_Image)
        m_Image->SetColor(i_Tint * m_ImageOriginalColor);
    if (m_Text)
        m_Text->SetColor(i_Tint * m_TextOriginalColor);
    if (m_TextsZarn) {
        m_TextsZarn->SetColor(i_Tint * m_TextsZarnOriginalColor);
        m_TextsZarn->SetOutlineColor(i_Tint * m_TextsZarnOutlineOriginalColor);
    }
}

void ExtendedButtonModuleBehaviour::setColors(Color i_Color)
{
    // Sets the main colour only; an outline keeps its own.
    for (Graphic* graphic : std::initializer_list<Graphic*>{m_Image, m_Text, m_TextsZarn})
        if (graphic)
            graphic->SetColor(i_Color);
}

}  // namespace MirvaneSDKSlim
