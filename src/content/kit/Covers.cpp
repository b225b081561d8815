#include "content/kit/Covers.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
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

bool hides(const Rect& i_Cover, const Rect& i_Sign)
{
    const Vec2 shared = glm::min(i_Cover.Max(), i_Sign.Max()) - glm::max(i_Cover.Min, i_Sign.Min);
    // A sign shrunk to nothing under a cover counts as hidden, so that it does not flash there as it grows.
    return glm::all(glm::greaterThanEqual(shared, i_Sign.Size * c_HIDDEN_PART));
}

class Cover final : public Component {
public:
    static bool Hides(const Rect& i_Pixels)
    {
        return std::ranges::any_of(*s_Live, [&](const Cover* i_Cover) {
            return hides(i_Cover->Get<RectTransform>()->ScreenRect(nullptr), i_Pixels);
        });
    }

private:
    void EnableHook() override { s_Live->push_back(this); }
    void DisableHook() override { std::erase(*s_Live, this); }

    static inline PerRun<std::vector<const Cover*>> s_Live;
};

class FadesUnderCovers final : public Component {
public:
    explicit FadesUnderCovers(CanvasGroup* i_Group) : m_Group(i_Group) {}

private:
    void EnableHook() override { m_Group->SetAlpha(isCovered() ? 0 : 1); }
    void LateFrameHook() override
    {
        const float step = c_FADE_SPEED * Time::UnscaledDelta();
        m_Group->SetAlpha(m_Group->Alpha() + (isCovered() ? -step : step));
    }
    bool isCovered() const
    {
        const Camera* camera = Camera::Main();
        return camera && std::ranges::any_of(Owner()->Children(), [camera](const SceneObject* i_Child) {
                   const auto* box = i_Child->Get<RectTransform>();
                   return box && i_Child->IsActive() && Cover::Hides(box->ScreenRect(camera));
               });
    }

    Ref<CanvasGroup> m_Group;
};

}  // namespace

void CoverSigns(Node i_Object)
{
    i_Object->Add<Cover>();
}

void FadeUnderCovers(Node i_Canvas)
{
    i_Canvas->Add<FadesUnderCovers>(i_Canvas->Add<CanvasGroup>());
}

}  // namespace content
