#pragma once

#include "framework/core/config/ConfigSections.h"
#include "framework/core/config/GameConfigBase.h"
#include "framework/presentation/collectables/FlightSchema.h"

// The JSON keys of the framework's sections. They stand apart so that only the file that reads the asset pays for them.
namespace MirvaneSDKSlim {

BOOST_DESCRIBE_STRUCT(AdsMediation, (), (m_UseDummyAdsOnDevice, m_PlacementIDPair))
BOOST_DESCRIBE_STRUCT(ResolutionData, (), (Name, Width, Height, DPI))
BOOST_DESCRIBE_STRUCT(ResolutionsData, (), (m_ResolutionDatas, IsDebugEnabled))
BOOST_DESCRIBE_STRUCT(GameConfigBase, (),
                      (IsIOSATT, ATTPrivacyPolicy, MAXControlsLocalizations, AdsMediation, ResolutionsData))

BOOST_DESCRIBE_STRUCT(DebugVariablesEditorBase, (),
                      (m_DebugMode, m_GodMode, m_EmulateLowFPS, LowFPSValues, m_ShowFPSCounter, m_ShowGameLoopButtons,
                       m_ShowMediationTester))

BOOST_DESCRIBE_STRUCT(JoystickData, (), (IsShowVisuals, IsStatic, IsResetDirection, Radius, HandleRadiusMultiplier))
BOOST_DESCRIBE_STRUCT(InputVariablesEditorBase, (),
                      (DragSensitivity, IsUseJoystick, UseLegacy, Joystick, CalculateMultiTouch))

BOOST_DESCRIBE_STRUCT(EarnObjectUIAnimData::AnimData, (), (CoinsNumber, DelayBetweenCoins, DelayBetweenCoinsCurve))
BOOST_DESCRIBE_STRUCT(EarnObjectUIAnimData::LinearAnimData, (EarnObjectUIAnimData::AnimData, LinearFlightData), ())
BOOST_DESCRIBE_STRUCT(EarnObjectUIAnimData::BurstAnimData, (EarnObjectUIAnimData::AnimData, BurstFlightData), ())
BOOST_DESCRIBE_STRUCT(EarnObjectUIAnimData, (), (SpawnMode, LinearMode, BurstMode))
BOOST_DESCRIBE_STRUCT(HUDVariablesEditorBase::EarnObjectData, (),
                      (EarnObjectUIAnimData, IsPlayHapticsOnReceive, ReceivedHaptics, EarningCompleteHaptics,
                       HapticsCooldown))
BOOST_DESCRIBE_STRUCT(HUDVariablesEditorBase, (), (IsUseCollectables, EarnObject, CollectableData))

BOOST_DESCRIBE_STRUCT(MenuVariablesEditorBase, (),
                      (UseScreenSettings, OpenLevelFailedScreenAfterReviveScreen, TimeToShowNoThanks,
                       ShowNoThanksDuration, ShowNoThanksEase, RV_NeedleRotationDuration, RV_NeedleRotationEase,
                       RV_ButtonBlockDuration, ExtendedButtonCanDoScaleAnim, ExtendedButtonCanDoHaptics,
                       ExtendedButtonScaleAnimType, ExtendedButtonPunchScale, ExtendedButtonPunchScaleDuration,
                       ExtendedButtonPunchScaleVibrato, ExtendedButtonPunchScaleElasticity,
                       ExtendedButtonPunchScaleEaseIn, ExtendedButtonPunchScaleEaseOut, TimeToAllowRevive,
                       LegacyStartGame, IsShowGDPR))

BOOST_DESCRIBE_STRUCT(CameraZoomData, (), (Sensitivity, Limits))
BOOST_DESCRIBE_STRUCT(CameraVariablesEditorBase, (), (ZoomType, ZoomDolly, ZoomOrtho, ZoomPerspective))

BOOST_DESCRIBE_STRUCT(PlayerVariablesEditorBase, (), ())
BOOST_DESCRIBE_STRUCT(HapticsVariablesEditorBase, (), ())

}  // namespace MirvaneSDKSlim
