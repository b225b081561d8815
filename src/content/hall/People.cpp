/*
 * Builds the player at once, and hands the pools the recipes for customers and for the emojis they
 * show. Both kinds of people share addBody, but move differently: the player is a physical body
 * with mass and drag, while a customer is kinematic and is led by a navigation agent. The player
 * also carries a wide trigger on a layer of its own, which gathers pickups.
 */
#include "content/hall/People.h"

#include "content/GameScene.h"
#include "content/hall/Building.h"
#include "content/kit/Covers.h"
#include "content/kit/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/pool/AutoReturnPoolElement.h"
#include "game/hall/counter/Token.h"
#include "game/hall/currency/CurrencyItem.h"
#include "game/hall/customers/Customer.h"
#include "game/hall/customers/EmojiController.h"
#include "game/hall/player/Player.h"
#include "services/monetisation/skins/SkinSelector.h"

using namespace engine;

namespace content {
namespace {

constexpr float c_BODY_RADIUS = 0.3f;
constexpr float c_BODY_HEIGHT = 1.5f;
constexpr float c_PLAYER_MASS = 10;
constexpr float c_PLAYER_DRAG = 12;
constexpr float c_REACH = 1.6f;
/// Tall enough for a pickup that has landed on a cabinet.
constexpr float c_REACH_HEIGHT = 8;
constexpr float c_MESSAGE_HEIGHT = 2;
constexpr float c_CUSTOMER_SPEED = 2.6f;
constexpr float c_EMOJI_SECONDS = 1.6f;
constexpr int c_EMOJI_ORDER = 5;
constexpr int c_SOUND_VARIANTS = 3;
constexpr int c_COPIES_OF_A_LOOK = 3;

Rigidbody* addBody(SceneObject* i_Root, int i_Layer)
{
    i_Root->SetLayer(i_Layer);
    // Without friction a body slides along a wall instead of sticking to it. The centre lies at
    // half the height, which puts the root at the feet.
    i_Root->Add<CapsuleCollider>(c_BODY_RADIUS, c_BODY_HEIGHT, c_UP * (c_BODY_HEIGHT / 2))->m_Material.Friction = 0;
    return i_Root->Add<Rigidbody>();
}

std::vector<AudioClip> loadVariants(std::string_view i_Folder)
{
    std::vector<AudioClip> clips;
    // The clips are named by number from 0, so "hall/eat" loads "hall/eat/0" to "hall/eat/2".
    // Every folder passed in must hold all three.
    for (int i = 0; i < c_SOUND_VARIANTS; ++i)
        clips.push_back(AudioClip::Load(Format("{0}/{1}", i_Folder, i)));
    return clips;
}

void buildCustomer(SceneObject* i_Root, const std::string& i_Model)
{
    // Kinematic, so that collisions don't push a customer off the agent's path.
    addBody(i_Root, layer::c_CUSTOMER)->SetKinematic(true);
    AddModel(i_Root, i_Model)->Add<Animator>("people/customer")->CullOutOfView();
    i_Root->Add<NavAgent>()->m_Speed = c_CUSTOMER_SPEED;
    // At full volume up to a distance of 26, then fading to silence at 36.
    i_Root->Add<AudioSource>()->SetRange(AudioSource::Range{.Full = 26, .Silent = 36});
    i_Root->Add<TokenHolder>();
    i_Root->Add<Customer>()->m_EatAudioClips = loadVariants("hall/eat");
    i_Root->Add<EmojiController>()->m_HappyAudioClips = loadVariants("hall/happy");
}

std::vector<MaterialPtr> loadFaces(std::initializer_list<std::string_view> i_Names)
{
    std::vector<MaterialPtr> faces;
    for (const std::string_view name : i_Names)
        faces.push_back(Material::Flat(Sprite::Load(Format("emojis/{0}", name))));
    return faces;
}

SceneObject* addHearts(SceneObject* i_Emoji)
{
    auto* hearts = i_Emoji->AddChild("Hearts")->Add<ParticleSystem>();
    hearts->SetSharedMaterial(Material::Flat(Sprite::Load("effects/heart")));
    hearts->m_Duration = 0.1f;
    hearts->m_Bursts = {{0, 6}};
    hearts->m_Shape.Angle = 70;
    hearts->m_StartLifetime = {0.7f, 1.1f};
    hearts->m_StartSpeed = {2, 3.4f};
    hearts->m_StartSize = {0.22f, 0.34f};
    hearts->m_StartColors = {theme::c_PINK, theme::c_YELLOW};
    hearts->m_Drag = 3;
    hearts->m_SizeOverLife = {{0.6f, 1}, {1, 0}};
    return hearts->Owner();
}

void buildEmoji(SceneObject* i_Root)
{
    auto* face = i_Root->Add<ParticleSystem>();
    face->SetSortingOrder(c_EMOJI_ORDER);
    // The face moves along with its root instead of staying where it was thrown.
    face->m_IsWorldSpace = false;
    face->m_Duration = 0.1f;
    // A single particle is the whole face. With a cone angle of 0 it goes straight, and the drag
    // soon slows it down.
    face->m_Bursts = {{0, 1}};
    face->m_Shape.Angle = 0;
    face->m_StartLifetime = Vec2(c_EMOJI_SECONDS);
    face->m_StartSpeed = Vec2(2.4f);
    face->m_StartSize = Vec2(0.72f);
    face->m_Drag = 4;
    // Pairs of a share of the lifetime and a size. Over 1.6 s the face swells to 1.2 by about 0.19
    // s, settles at 1 by 0.35 s, and shrinks away from about 1.41 s on.
    face->m_SizeOverLife = {{0, 0}, {0.12f, 1.2f}, {0.22f, 1}, {0.88f, 1}, {1, 0}};

    auto* emoji = i_Root->Add<EmojiVFX>();
    emoji->m_HappyVFX = addHearts(i_Root);
    emoji->m_HappyMaterials = loadFaces({"happy_cool", "happy_grin", "happy_love", "happy_stars"});
    emoji->m_AngryMaterials = loadFaces({"angry_bored", "angry_frown", "angry_teeth"});

    auto* back = i_Root->Add<AutoReturnPoolElement>();
    back->m_PoolType = ePoolType::Emoji;
    // Equal to the face's lifetime, so that it is not taken back to the pool in mid-air. The
    // hearts live 1.1 s at most and are gone by then.
    back->m_Delay = c_EMOJI_SECONDS;
}

}  // namespace

Player* AddPlayer(SceneObject* i_Parent, const HallLayout& i_Layout)
{
    SceneObject* root = i_Parent->AddChild("Player", OnFloor(i_Layout.PlayerStart));
    // Half a turn from the camera's heading, so the player starts out facing the camera.
    root->SetLocalEuler({0, 180 + i_Layout.Camera.Yaw, 0});
    Rigidbody* body = addBody(root, layer::c_PLAYER);
    body->m_Mass = c_PLAYER_MASS;
    body->m_Drag = c_PLAYER_DRAG;
    // Keeps knocks from tipping the capsule over or spinning it.
    body->m_IsRotationFrozen = true;

    SceneObject* skins = root->AddChild("Skins");
    skins->Add<SkinSelector>();
    for (const std::string& name : i_Layout.PlayerModels) {
        SceneObject* model = AddModel(skins, name);
        model->Add<Animator>("people/player");
        // The id is the model's place in PlayerModels: the first is 0, the next 1. Reordering the
        // layout changes which skin an id means, and any other child put under "Skins" before the
        // models would shift them all.
        model->Add<Skin>()->m_ID = model->SiblingIndex();
    }

    SceneObject* collector = root->AddChild("Collector");
    // On its own layer because pickups meet the collector and not the player's layer.
    collector->SetLayer(layer::c_COLLECTOR);
    collector->SetLocalPosition(c_UP * (c_BODY_HEIGHT / 2));
    // The reach is 1.6 all round, against a body radius of 0.3. Centred at 0.75, the height of 8
    // runs from -3.25 to 4.75.
    collector->Add<CapsuleCollider>(c_REACH, c_REACH_HEIGHT)->m_IsTrigger = true;
    collector->Add<CurrencyCollector>();

    root->AddChild("Spawn Point", c_UP * c_MESSAGE_HEIGHT);
    CoverSignsWithFace(root);
    auto* steps = root->AddChild("Steps Audio Source")->Add<AudioSource>();
    steps->SetClip(AudioClip::Load("hall/footsteps"));
    steps->SetLooping(true);
    // Added last, when the skins, the collector, the spawn point and the step sounds are already
    // in place beneath it.
    return root->Add<Player>();
}

void DefineCustomerPools(const GameScene& i_Scene, const HallLayout& i_Layout)
{
    std::vector<Template> looks;
    for (const std::string& model : i_Layout.CustomerModels)
        looks.emplace_back("Customer", [model](SceneObject* i_Root) { buildCustomer(i_Root, model); });
    i_Scene.DefinePool(ePoolType::Customer, std::move(looks), c_COPIES_OF_A_LOOK);
    i_Scene.DefinePool(ePoolType::Emoji, Template("Emoji", buildEmoji), 8);
}

}  // namespace content
