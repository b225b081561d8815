/*
 * Registers what the pools build: icons that fly to a counter, and messages that show an earned
 * amount in the world. Messages are reused, so whatever one use changes has to be put right on the
 * next. KeepClear does this for the card: on each enabling it shows the card again, then hides it
 * if a sibling's card is in the way.
 */
#include "content/framework/CurrencyPools.h"

#include "content/kit/Caption.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/presentation/coins/EarnObjectUI.h"
#include "framework/presentation/collectables/CollectableEarnMessage.h"
#include "framework/presentation/collectables/CollectableUI.h"

namespace content {

using namespace engine;

namespace {

constexpr float c_MESSAGE_METRES_A_UNIT = 0.01f;
constexpr Vec2 c_CARD_UNITS{320, 96};

/// Leaves out the card of a message that would start on another one still rising: in a full stage many lines pay at
/// one spot in the same moment, and their amounts would print over each other.
class KeepClear final : public Component {
public:
    explicit KeepClear(SceneObject* i_Card) : m_Card(i_Card) {}

private:
    // Only marks the message. The check waits for the late frame, when the position for this use
    // can already be set.
    void EnableHook() override { m_IsNew = true; }
    void LateFrameHook() override
    {
        if (!std::exchange(m_IsNew, false))
            return;
        // An earlier use may have left the card hidden.
        m_Card->SetActive(true);
        for (const SceneObject* other : Owner()->Parent()->Children())
            if (const auto* message = other->Get<KeepClear>(); message && message != this && overlaps(*message))
                return m_Card->SetActive(false);
    }
    bool overlaps(const KeepClear& i_Other) const
    {
        // Messages still waiting for their own check do not count. Of two that start together, the
        // first one checked keeps its card and the second gives way. Hidden cards block nobody.
        if (i_Other.m_IsNew || !i_Other.IsLive() || !i_Other.m_Card->IsActiveSelf())
            return false;
        const Vec3 way = i_Other.Owner()->Position() - Owner()->Position();
        // Half of both cards' sizes added up. At scale 1 each that is 3.2 by 0.96 metres; at 1 and
        // 0.5 it is 2.4 by 0.72.
        const Vec2 reach = c_CARD_UNITS * c_MESSAGE_METRES_A_UNIT * (size() + i_Other.size()) / 2.f;
        // Measured along this message's own axes, so a difference in depth alone does not keep two
        // cards apart.
        return std::abs(glm::dot(way, Owner()->Right())) < reach.x && std::abs(glm::dot(way, Owner()->Up())) < reach.y;
    }
    float size() const { return m_Card->Parent()->LocalScale().x; }

    Ref<SceneObject> m_Card;
    bool m_IsNew = false;
};

template <class Icon>
void buildFlyingIcon(SceneObject* i_Root)
{
    i_Root->Add<Image>(Sprite::Load("icons/coin1"))->m_PreserveAspect = true;
    i_Root->Add<Icon>();
}

void buildEarnMessage(SceneObject* i_Root)
{
    auto* group = i_Root->AddChild("Canvas Group")->Add<CanvasGroup>();
    SceneObject* card = AddBox(group, "Card", Cell(c_CARD_UNITS.x, c_CARD_UNITS.y));
    card->SetLocalScale(Vec3(c_MESSAGE_METRES_A_UNIT));
    AddImage(card, "Background", Whole(), "ui/rounded");
    AddCaption(card, "Amount", Whole(10), {"icons/cash", "+{0}", c_LABEL.Sized(64)});

    auto* particles = i_Root->AddChild("Earn Particles")->Add<ParticleSystem>();
    // Taking a message from its pool does not start the particles; they have to be played
    // explicitly.
    particles->m_PlayOnEnable = false;
    particles->m_Duration = 0.1f;
    particles->m_Bursts = {{0, 1}};
    particles->m_StartRotation = {-30, 30};
    particles->m_Spin = {-180, 180};
    particles->m_Gravity = {0, -9, 0};
    particles->m_SizeOverLife = {{0.6f, 1}, {1, 0}};

    i_Root->Add<sdk::FaceCamera>();
    i_Root->Add<sdk::CollectableEarnMessage>();
    i_Root->Add<KeepClear>(card);
}

}  // namespace

void DefineCurrencyPools(sdk::PoolManager* io_Pool)
{
    using enum ePoolType;
    auto& pools = io_Pool->PoolItemsDefinition;
    pools.Add(CoinUI, {.Corvel = {"Flying Coin", buildFlyingIcon<sdk::EarnCoinUI>}});
    pools.Add(CollectableUI, {.Corvel = {"Flying Icon", buildFlyingIcon<sdk::CollectableUI>}, .InitialQuantity = 24});
    // All seven types share one look but have separate pools of four, 28 messages in total.
    for (const ePoolType type :
         {CollectableEarnMessage, CollectableEarnMessage1, CollectableEarnMessage2, CollectableEarnMessage3,
          CollectableEarnMessage4, CollectableEarnMessage5, CollectableEarnMessage6})
        pools.Add(type, {.Corvel = {"Earn Message", buildEarnMessage}, .InitialQuantity = 4});
}

}  // namespace content
