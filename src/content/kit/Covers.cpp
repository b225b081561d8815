#include "content/kit/Covers.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace content {
namespace {

/// Alpha a second.
constexpr float c_FADE_SPEED = 6;
/// Of a sign's width and of its height that must lie under a cover to hide it.
constexpr float c_HIDDEN_PART = 0.02f;
/// Of the face's width and of its height on the screen that a shown sign must cover to fade out. One that has faded
/// comes back only once it is clear of the face, so that the bob of the face or of the sign does not make it flicker.
constexpr float c_FACE_PART = 0.2f;
/// Metres. Likewise, a faded sign comes back only once it lies this far behind the face, beyond an idle character's
/// sway (some 4 cm).
constexpr float c_FACE_DEPTH = 0.15f;

bool liesUnder(const Rect& i_Sign, const Rect& i_Cover)
{
    const Vec2 shared = glm::min(i_Cover.Max(), i_Sign.Max()) - glm::max(i_Cover.Min, i_Sign.Min);
    // A sign shrunk to nothing under a cover counts as hidden, so that it does not flash there as it grows.
    return glm::all(glm::greaterThanEqual(shared, i_Sign.Size * c_HIDDEN_PART));
}

class Cover : public Component {
public:
    /// The depth is the sign's distance in front of the main camera; whether it is hidden is the last answer.
    static bool Hides(const Rect& i_Pixels, float i_Depth, bool i_IsHidden)
    {
        return std::ranges::any_of(*s_Live,
                                   [&](const Cover* i_Cover) { return i_Cover->hides(i_Pixels, i_Depth, i_IsHidden); });
    }

private:
    void EnableHook() override { s_Live->push_back(this); }
    void DisableHook() override { std::erase(*s_Live, this); }

    virtual bool hides(const Rect& i_Sign, float i_Depth, bool i_IsHidden) const = 0;

    static inline PerRun<std::vector<const Cover*>> s_Live;
};

/// An overlay's box, which lies before all the world.
class BoxCover final : public Cover {
    bool hides(const Rect& i_Sign, float /*i_Depth*/, bool /*i_IsHidden*/) const override
    {
        return liesUnder(i_Sign, Get<RectTransform>()->ScreenRect(nullptr));
    }
};

/// A sign before the character's eyes or mouth hides the character.
class FaceCover final : public Cover {
    bool hides(const Rect& i_Sign, float i_Depth, bool i_IsHidden) const override
    {
        const Seen& face = seenFace();
        if (face.Pixels.IsEmpty())
            return false;
        const Bounds& pixels = face.Pixels;
        const Vec2 shared = glm::min(i_Sign.Max(), Vec2(pixels.Max)) - glm::max(i_Sign.Min, Vec2(pixels.Min));
        const Vec2 least = i_IsHidden ? Vec2() : Vec2(pixels.Max - pixels.Min) * c_FACE_PART;
        const float behind = i_IsHidden ? c_FACE_DEPTH : 0;
        return i_Depth < face.Depth + behind && shared.x > least.x && shared.y > least.y;
    }

    /// The face on the screen, and the depth of its centre; read once a frame, however many signs ask.
    struct Seen {
        Bounds Pixels;
        float Depth = 0;
    };

    const Seen& seenFace() const
    {
        if (m_SeenAt == Time::FrameCount())
            return m_Seen;
        m_SeenAt = Time::FrameCount();
        m_Seen = {};
        const Camera* camera = Camera::Main();
        const Bounds face = shownFace();
        if (!camera || face.IsEmpty())
            return m_Seen;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? face.Max.x : face.Min.x, corner & 2 ? face.Max.y : face.Min.y,
                          corner & 4 ? face.Max.z : face.Min.z};
            m_Seen.Pixels.Add(camera->WorldToScreenPoint(at));
        }
        m_Seen.Depth = camera->WorldToScreenPoint(face.Center()).z;
        return m_Seen;
    }

    /// Of the look that is shown.
    Bounds shownFace() const
    {
        Bounds face;
        for (const MeshRenderer* renderer : faceParts())
            if (renderer->Owner()->IsActive())
                face.Add(renderer->WorldBounds());
        return face;
    }

    /// The eyes and mouths of every look, found again only after a change to the tree.
    const std::vector<const MeshRenderer*>& faceParts() const
    {
        if (std::exchange(m_PartsVersion, SceneObject::TreeVersion()) == SceneObject::TreeVersion())
            return m_Parts;
        m_Parts.clear();
        Owner()->ForEachObject(eSearch::All, [&](const SceneObject& i_Part) {
            const auto* renderer = i_Part.Get<MeshRenderer>();
            if (renderer && (i_Part.Name() == "Eyes" || i_Part.Name() == "Mouth"))
                m_Parts.push_back(renderer);
        });
        return m_Parts;
    }

    mutable Seen m_Seen;
    mutable int64_t m_SeenAt = -1;
    mutable std::vector<const MeshRenderer*> m_Parts;
    mutable uint64_t m_PartsVersion = ~uint64_t{0};
};

class FadesUnderCovers final : public Component {
public:
    explicit FadesUnderCovers(CanvasGroup* i_Group) : m_Group(i_Group) {}

private:
    void EnableHook() override
    {
        m_IsCovered = false;
        m_IsCovered = isCovered();
        m_Group->SetAlpha(m_IsCovered ? 0 : 1);
    }
    void LateFrameHook() override
    {
        const float step = c_FADE_SPEED * Time::UnscaledDelta();
        m_IsCovered = isCovered();
        m_Group->SetAlpha(m_Group->Alpha() + (m_IsCovered ? -step : step));
    }
    bool isCovered()
    {
        const Camera* camera = Camera::Main();
        return camera && std::ranges::any_of(signs(), [&](const RectTransform* i_Sign) {
                   const SceneObject& sign = *i_Sign->Owner();
                   return sign.IsActive() && Cover::Hides(i_Sign->ScreenRect(camera),
                                                          camera->WorldToScreenPoint(sign.Position()).z, m_IsCovered);
               });
    }

    /// The boxes of the children, found again only after a change to the tree.
    const std::vector<const RectTransform*>& signs()
    {
        if (std::exchange(m_SignsVersion, SceneObject::TreeVersion()) == SceneObject::TreeVersion())
            return m_Signs;
        m_Signs.clear();
        for (const SceneObject* child : Owner()->Children())
            if (const auto* box = child->Get<RectTransform>())
                m_Signs.push_back(box);
        return m_Signs;
    }

    Ref<CanvasGroup> m_Group;
    bool m_IsCovered = false;
    std::vector<const RectTransform*> m_Signs;
    uint64_t m_SignsVersion = ~uint64_t{0};
};

}  // namespace

void CoverSigns(Node i_Object)
{
    i_Object->Add<BoxCover>();
}

void CoverSignsWithFace(Node i_Character)
{
    i_Character->Add<FaceCover>();
}

void FadeUnderCovers(Node i_Canvas)
{
    i_Canvas->Add<FadesUnderCovers>(i_Canvas->Add<CanvasGroup>());
}

}  // namespace content
