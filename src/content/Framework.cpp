/*
 * Builds the base of the game scene and returns it as a GameScene, whose fields tell later
 * builders where to put their parts. Managers come first, because the currency pools are entered
 * in the pool manager made there. Cameras, the HUD, the hall's place and the screens' canvas
 * follow. Pool definitions are just recorded here, in the pool manager's table.
 */
#include "content/GameScene.h"
#include "content/analytics/Analytics.h"
#include "content/framework/CurrencyPools.h"
#include "content/framework/Hud.h"
#include "content/kit/Screens.h"
#include "content/monetisation/Monetisation.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "framework/core/Managers.h"
#include "framework/core/flow/GameManager.h"
#include "framework/core/input/InputManager.h"
#include "framework/core/pool/PoolManager.h"
#include "framework/core/screens/MenuManager.h"
#include "framework/core/screens/MenuScreensRefs.h"
#include "framework/core/sound/HapticManager.h"
#include "framework/core/sound/SoundManager.h"
#include "framework/core/storage/RemoteSettingsManager.h"
#include "framework/core/storage/StorageManager.h"
#include "framework/presentation/layout/CultureInfoManager.h"
#include "game/stages/LevelManager.h"
#include "tools/debug/shortcuts/ShortcutsManager.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_MUSIC_VOLUME = 0.6f;

/// On a child of its own, named after its class.
template <class T>
T* addManager(SceneObject* i_Parent)
{
    return i_Parent->AddChild(TypeName(typeid(T)))->Add<T>();
}

sdk::SoundManager* addSound(SceneObject* i_Managers)
{
    auto* sound = addManager<sdk::SoundManager>(i_Managers);
    // Gives a sound source a child object of its own, so that the four can have different clips,
    // volumes and looping.
    const auto addSource = [&](const char* i_Name) { return sound->Owner()->AddChild(i_Name)->Add<AudioSource>(); };
    sound->SFXSource = addSource("Catalogue");
    sound->SFXGameAudioSource = addSource("Effects");
    sound->SFXUIAudioSource = addSource("Interface");
    sound->UIClickSFX = AudioClip::Load("ui/click");

    AudioSource* music = sound->MusicSource = addSource("Music");
    music->SetClip(AudioClip::Load("music/hall"));
    music->SetVolume(c_MUSIC_VOLUME);
    music->SetLooping(true);
    music->m_PlayOnEnable = true;
    return sound;
}

// Managers of one execution order wake in the order in which they are added here. Moving a line
// therefore changes which managers are already awake when another one starts.
void addManagers(GameScene& io_Scene)
{
    // The object of sdk::Managers becomes the parent of the managers below, so the rest of this
    // function depends on it.
    SceneObject* managers = io_Scene.Managers = addManager<sdk::Managers>(io_Scene.Root)->Owner();
    managers->Add<sdk::HapticManager>();
    addManager<sdk::CultureInfoManager>(managers);
    addManager<sdk::StorageManager>(managers);
    addManager<sdk::RemoteSettingsManager>(managers);
    BuildAnalytics(managers);
    io_Scene.Pool = addManager<sdk::PoolManager>(managers);
    BuildMonetisationManagers(managers);
    addManager<sdk::InputManager>(managers);
    addManager<sdk::GameManager>(managers);
    // The stages hang below the level manager in an empty child, so that they can be hidden
    // without switching the manager off.
    io_Scene.Stages = addManager<LevelManager>(managers)->Owner()->AddChild("Stages");
    addManager<sdk::MenuManager>(managers);
    io_Scene.Sound = addSound(managers);
    addManager<sdk::ShortcutsManager>(managers);
}

void addCameras(GameScene& io_Scene)
{
    Layers::SetName(c_UI_LAYER, "UI");

    io_Scene.CameraRig = io_Scene.Root->AddChild("Camera Rig");
    // Each link of the chain is an object of its own, so turning, moving and shaking the camera
    // can be done on different links without overwriting one another.
    SceneObject* eye = io_Scene.CameraRig->AddChild("Gimbal")->AddChild("Dolly")->AddChild("Main Camera");
    eye->SetTag(std::string(Camera::k_MainTag));
    eye->Add<AudioListener>();
    io_Scene.MainCamera = eye->Add<Camera>();
    // Clears bit 5 and leaves the rest set, so this camera draws all layers but the UI's. The UI
    // camera has the opposite mask, and so nothing is drawn by both.
    io_Scene.MainCamera->m_CullingMask = ~(1u << c_UI_LAYER);

    io_Scene.UiCamera = io_Scene.Root->AddChild("Camera UI")->Add<Camera>();
    io_Scene.UiCamera->SetOrthographic(true);
    // A greater depth draws later, which puts the interface over the world. It is taken from the
    // main camera's depth so that the order holds if that one changes.
    io_Scene.UiCamera->m_Depth = io_Scene.MainCamera->m_Depth + 1;
    io_Scene.UiCamera->m_CullingMask = 1u << c_UI_LAYER;
}

}  // namespace

void GameScene::DefinePool(ePoolType i_Type, Template i_Template, int i_InitialQuantity) const
{
    Pool->PoolItemsDefinition.Add(i_Type, {.Corvel = std::move(i_Template), .InitialQuantity = i_InitialQuantity});
}

// UseList tells the pool to take its templates from CorvelList; the overload above fills the
// single Corvel instead.
void GameScene::DefinePool(ePoolType i_Type, std::vector<Template> i_Templates, int i_InitialQuantity) const
{
    Pool->PoolItemsDefinition.Add(
        i_Type, {.UseList = true, .CorvelList = std::move(i_Templates), .InitialQuantity = i_InitialQuantity});
}

GameScene BuildFramework(SceneObject* i_Root)
{
    GameScene scene{.Root = i_Root};
    addManagers(scene);
    addCameras(scene);
    scene.Hud = BuildHud(i_Root);
    // Needs the pool that addManagers has put into the scene.
    DefineCurrencyPools(scene.Pool);
    scene.Hall = i_Root->AddChild("Hall");
    scene.Screens = AddCanvas(i_Root, "Screens", order::c_SCREENS);
    scene.Screens->Add<sdk::MenuScreensRefs>();
    return scene;
}

}  // namespace content
