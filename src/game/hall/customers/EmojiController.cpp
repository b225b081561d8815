/*
 * Shows moods above a customer. Its state changes start and stop a repeating timer for angry
 * emojis while it stands behind others, and a finished action may bring a happy one, at times with
 * a cheer. The emojis come from the pool and are set up by EmojiVFX at each use.
 */
#include "game/hall/customers/EmojiController.h"

#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/hall/HallServices.h"
#include "game/hall/customers/Customer.h"

using namespace engine;

namespace {

constexpr float c_CHEER_PROBABILITY = 0.8f;
constexpr float c_CHEER_PITCH = 1.1f;
constexpr float c_CHEER_VOLUME = 0.2f;

}  // namespace

void EmojiVFX::ValidateHook()
{
    m_VFX = Get<ParticleSystem>();
}

void EmojiVFX::Initialize(eEmojiType i_EmojiType)
{
    m_Type = i_EmojiType;
    const bool isHappy = m_Type == eEmojiType::Happy;
    m_VFX->SetSharedMaterial(Random::Decoration().Pick(isHappy ? m_HappyMaterials : m_AngryMaterials));
    // Set for both moods, since a pooled emoji may have shown the other one before.
    m_HappyVFX->SetActive(isHappy);
}

void EmojiController::ValidateHook()
{
    m_EmojiPoint = Owner()->FindDescendant("Emoji Point");
    m_Customer = Get<Customer>();
}

void EmojiController::EnableHook()
{
    m_Customer->OnStateChanged.Add(this, &EmojiController::onStateChanged);
    m_Customer->OnActionComplete.Add(this, &EmojiController::onActionComplete);
    // A customer resuming in a line raises no state change, so its waiting is picked up by hand.
    onStateChanged(m_Customer->State());
}

void EmojiController::DisableHook()
{
    m_Customer->OnStateChanged.Remove(this, &EmojiController::onStateChanged);
    m_Customer->OnActionComplete.Remove(this, &EmojiController::onActionComplete);
    stopWaitingAngry();
}

void EmojiController::onStateChanged(eCustomerState)
{
    // Walking states leave the timer as it is. Moving up to the head raises no event either, so
    // anger goes on until the customer is served.
    if (m_Customer->IsQueueing())
        startWaitingAngry();
    else if (m_Customer->IsActiveState())
        stopWaitingAngry();
}

void EmojiController::onActionComplete()
{
    if (Random::Decoration().Value() < hall::Tuning().Customers.Emoji.HappyEmojiProbability)
        showHappyEmoji();
}

void EmojiController::startWaitingAngry()
{
    // Ends the earlier wait, so that two chains of angry emojis never run side by side.
    stopWaitingAngry();
    CallLater("showAngryEmoji", hall::Tuning().Customers.Emoji.AngryEmojiPeriod(), &EmojiController::showAngryEmoji);
}

void EmojiController::showAngryEmoji()
{
    showEmoji(eEmojiType::Angry);
    // Waits again with a newly drawn period, until being served or disabled breaks the chain.
    startWaitingAngry();
}

void EmojiController::showHappyEmoji()
{
    showEmoji(eEmojiType::Happy);
    // A second draw: with a happy probability of 0.5, say, 0.4 of the actions end with a cheer.
    if (Random::Decoration().Value() < c_CHEER_PROBABILITY)
        m_Customer->Say(m_HappyAudioClips, c_CHEER_PITCH, c_CHEER_VOLUME);
}

void EmojiController::showEmoji(eEmojiType i_Type)
{
    SceneObject* emoji = hall::TakeFromPool(ePoolType::Emoji, m_EmojiPoint->Position());
    // As a child of the point, the emoji moves along with the customer.
    emoji->SetParent(m_EmojiPoint);
    emoji->Get<EmojiVFX>()->Initialize(i_Type);
}
