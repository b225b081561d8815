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
    const int drawn = engine::Random::Decoration().Range(0, count);
    m_PreviousClipId = drawn == m_PreviousClipId ? (drawn + 1) % count : drawn;
    return Clips[m_PreviousClipId];
}
