/*
 * Plays a sound with its own pitch and volume, and picks variants without immediate repeats.
 */
#include "game/hall/config/SoundParametersEditor.h"

#include "engine/base/Random.h"
#include "framework/core/sound/SoundManager.h"

void SFXData::Play() const
{
    sdk::SoundManager::Instance()->PlaySFX(Clip, Pitch, Volume);
}

const SFXData& SFXDataCategory::GetRandomClip()
{
    engine::Require(!Clips.empty(), "a sound without clips must be skipped");
    const int count = static_cast<int>(Clips.size());
    m_NewClipId = engine::Random::Decoration().Range(0, count);
    // With 3 clips, drawing 2 after 2 gives (2 + 1) % 3 = 0. A single clip maps to itself and
    // repeats.
    if (m_NewClipId == m_PreviousClipId)
        m_NewClipId = (m_NewClipId + 1) % count;
    m_PreviousClipId = m_NewClipId;
    return Clips[m_NewClipId];
}
