#include "framework/core/config/ConfigSections.h"

#include "engine/base/Json.h"
#include "engine/scene/Runtime.h"
#include "framework/core/flow/GameManager.h"
#include "game/hall/config/GameConfig.h"

namespace MirvaneSDKSlim {

using namespace engine;

bool DebugVariablesEditorBase::DebugMode() const
{
    return m_DebugMode && Runtime::IsDevelopment();
}

void DebugVariablesEditorBase::InitOnGameManagerAwakeEvent() const
{
    const auto create = [](bool i_IsOpen, const Template& i_Tool) {
        if (i_IsOpen && i_Tool)
            i_Tool.Instantiate();
    };
    create(ShowFPSCounter(), FPSCounterCorvel);
    create(ShowGameLoopButtons(), GameLoopButtonsCorvel);
    create(ShowMediationTester(), MediationTesterCorvel);
    create(ShowAdsDebugButtons(), AdsDebugButtonsCorvel);
}

void DebugVariablesEditorBase::OnEmulateLowFPSChange() const
{
    if (!EmulateLowFPS())
        GameManager::Instance()->SetDefaultFPS();
}

const EarnObjectUIAnimData* HUDVariablesEditorBase::EarnObjectData::DefaultEarnObjectUIAnimData() const
{
    const auto entry = EarnObjectUIAnimData.find(eCoinSenderType::Default);
    return entry != EarnObjectUIAnimData.end() ? &entry->second : nullptr;
}

void HUDVariablesEditorBase::EarnObjectData::Check(const Json& i_Json) const
{
    i_Json.Expect(DefaultEarnObjectUIAnimData(), "EarnObjectUIAnimData", "must have a Default entry");
    for (const auto& [type, settings] : EarnObjectUIAnimData) {
        const auto& record = settings.RecordFor(settings.SpawnMode);
        i_Json["EarnObjectUIAnimData"][EnumName(type)].Expect(
            record.CoinsNumber > 0 && !record.DelayBetweenCoinsCurve.Keys().empty(),
            settings.isLinearMode() ? "LinearMode" : "BurstMode", "must have a CoinsNumber above 0 and a delay curve");
    }
}

void HUDVariablesEditorBase::onValueChanged()
{
    for (auto& [type, data] : CollectableData)
        data.Type = type;
}

void HUDVariablesEditorBase::Check(const Json& i_Json) const
{
    ForEachEnumerator<eCollectableType>([&](std::string_view i_Name, eCollectableType i_Type) {
        i_Json.Expect(!IsUseCollectables || CollectableData.contains(i_Type), "CollectableData",
                      std::string("must have an entry for ").append(i_Name));
    });
}

bool CameraVariablesEditorBase::m_IsMultiTouchDisabled() const
{
    return !GameConfig::Instance()->Input.CalculateMultiTouch;
}

}  // namespace MirvaneSDKSlim
