#include "content/stages/shop/ShopButtons.h"

#include "content/kit/Kit.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/StorageManager.h"
#include "game/stages/shop/ConvertButton.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_CHEER_PUNCH = 0.12f;
constexpr float c_CHEER_SECONDS = 0.3f;

/// Where things stand on each of a button's looks.
struct FaceLayout {
    Box Title;
    Box Price;
    Box Icon;
};

constexpr FaceLayout c_STALL{TopRight(-108, -80, 176, 112), Band(Bottom, 70, 62, 34), TopLeft(72, -80, 104)};
constexpr FaceLayout c_CONVERT{TopRight(-108, -54, 176, 56), c_STALL.Price, c_STALL.Icon};
constexpr FaceLayout c_BANNER{Left(192, 24, 160, 54), Right(-116, 24, 180, 50), Left(62, 10, 92)};

/// Sounds a sale, and makes the button's looks jump.
class SaleCheer final : public Component {
public:
    explicit SaleCheer(std::string_view i_Sound) : m_Sound(AudioClip::Load(i_Sound)) {}

private:
    void ValidateHook() override { Get<PricedButton>()->OnSold.Add(this, &SaleCheer::onSold); }

    void onSold()
    {
        sdk::SoundManager::Instance()->PlaySFX(m_Sound, 1, 1);
        for (int look = 0; look < StateTexts::c_LOOKS; ++look) {
            SceneObject* face = Owner()->Child(look);
            tween::CompleteTarget(face);
            tween::PunchScale(face, Vec3(c_CHEER_PUNCH), c_CHEER_SECONDS, 4);
        }
    }

    AudioClip m_Sound;
};

/// Fills a bar as the coins near the button's price, and turns the button green when they reach it.
class SavingsGauge final : public Component {
public:
    SavingsGauge(Image* i_Face, Image* i_Fill) : m_Face(i_Face), m_Fill(i_Fill) {}

private:
    void ValidateHook() override { m_Button = Get<PricedButton>(); }

    void LateFrameHook() override
    {
        const auto coins = static_cast<float>(sdk::StorageManager::Instance()->CoinsAmount());
        m_Fill->SetFillAmount(InverseLerp(0, static_cast<float>(m_Button->Price()), coins));
        m_Face->SetSprite(m_Button->IsAffordable() ? m_Ready : m_Waiting);
    }

    Ref<PricedButton> m_Button;
    Ref<Image> m_Face;
    Ref<Image> m_Fill;
    SpritePtr m_Waiting = Sprite::Load(HueSprite("button", eHue::Violet));
    SpritePtr m_Ready = Sprite::Load(HueSprite("button", eHue::Green));
};

/// What pays in place of coins. The clock shows while both labels are hidden, which is during a ticket's cooldown.
/// It sticks out of the button, and a press on any of it is a press on the button.
void addPaymentBadge(Node i_Face)
{
    SceneObject* badge = AddBox(i_Face, "Payment", TopRight(-36, 4, 88));
    AddRoundFace(badge, "Cooldown", Whole(), eHue::Grey, "icons/clock")->SetAcceptsPointers(true);
    AddRoundFace(badge, "RV Label", Whole(), eHue::Pink, "icons/video")->SetAcceptsPointers(true);
    AddRoundFace(badge, "Ticket Label", Whole(), eHue::Yellow, "icons/ad_ticket")->SetAcceptsPointers(true);
}

/// Returns the enabled, video and disabled look.
std::vector<Image*> dress(PricedButton* io_Button, const FaceLayout& i_Layout, sdk::eCollectableType i_Coin,
                          std::string_view i_Title, const Pictogram& i_Icon)
{
    std::vector<Image*> faces;
    for (const auto& [name, hue] : {std::pair{"Enabled", eHue::Green}, {"RV", eHue::Blue}, {"Disabled", eHue::Grey}}) {
        Image* face = AddButtonFace(io_Button, name, Whole(), {.Hue = hue});
        AddLabel(face, "Title", i_Layout.Title, i_Title, c_LABEL.Sized(46));
        AddCaption(face, "Price Line", i_Layout.Price,
                   {.Icon = CurrencyIcon(i_Coin), .Text = "0", .TextName = "Price"});
        AddPictogram(face, "Icon", i_Layout.Icon, i_Icon);
        face->Owner()->SetActive(faces.empty());
        faces.push_back(face);
    }
    addPaymentBadge(faces[1]);
    AddHand(io_Button, "Tutorial Hand", Right(-62, -20, 130))->SetActive(false);
    auto* button = io_Button->Owner()->Add<sdk::ExtendedButton>();
    DressButton(button, nullptr);
    // A video pays for what the coins cannot.
    SetRefusal(button, [io_Button] {
        const e_State state = io_Button->State();
        return state == e_State::Completed || (state != e_State::RV && !io_Button->IsAffordable());
    });
    return faces;
}

}  // namespace

void DressShopButton(PricedButton* io_Button, sdk::eCollectableType i_Coin, std::string_view i_Title,
                     const Pictogram& i_Icon)
{
    dress(io_Button, c_STALL, i_Coin, i_Title, i_Icon);
    io_Button->Owner()->Add<SaleCheer>("ui/buy");
}

void DressConvertButton(ConvertButtonBase* io_Button, sdk::eCollectableType i_Coin)
{
    const CaptionLook income{"icons/coupon", "+0", c_LABEL.Sized(46).Tinted(theme::c_YELLOW)};
    for (Image* face : dress(io_Button, c_CONVERT, i_Coin, "CONVERT", eCoinSign::Convert))
        io_Button->m_IncomeTexts.emplace_back(AddCaption(face, "Income", TopRight(-108, -108, 176, 54), income));
    io_Button->Owner()->Add<SaleCheer>("ui/upgrade");

    // Its touch area stops short of the left, where the neighbour's payment badge reaches over the gap.
    auto* info = AddBareButton(io_Button, "Info Button", TopLeft(36, 0, 88, 110));
    AddIcon(info, "Icon", Middle(-14, 0, 66), "icons/info");
    io_Button->m_InfoButton = info->Owner()->Add<ConvertInfoButton>();
}

void DressNextLevelButton(PricedButton* io_Button, sdk::eCollectableType i_Coin)
{
    Image* face = dress(io_Button, c_BANNER, i_Coin, "FINISH", "icons/trophy").front();
    io_Button->Owner()->Add<SavingsGauge>(face, AddBar(face, "Savings", Right(-196, -22, 330, 32), eHue::Yellow));
}

}  // namespace content
