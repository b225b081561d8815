#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}

class MoneyPerSecondDisplay final : public engine::Component {
public:
    engine::Ref<engine::Text> m_TextMoney;

    void SetIncomePerSecond(float i_Value);
};

/// The hint that tapping speeds a stage up. It shows at most once for each time that it is enabled.
class TapToSpeed final : public engine::Component {
public:
    float m_Delay = 0;  ///< Real seconds for which it stays.
    engine::Ref<engine::SceneObject> m_Root;

    bool IsCompleted() const { return m_IsCompleted; }
    void SetTutorial(bool i_Enable);

private:
    void EnableHook() override { m_IsCompleted = false; }
    void completeTutorial();

    bool m_IsCompleted = false;
};
