#pragma once

#include "engine/scene/Component.h"
#include "framework/core/pool/PoolType.h"

namespace engine {
class LineRenderer;
}

namespace Project {

class LineBase;
class LineStage;

/// A pooled link between the tips of two lines. It takes their colours, at its own opacity.
class ConnectLineBase : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> m_LineRenderer;

    LineBase* Line1() const { return m_Line1; }
    LineBase* Line2() const { return m_Line2; }
    virtual void Initialize(LineBase* i_Line1, LineBase* i_Line2);

protected:
    void follow();

private:
    engine::Ref<LineBase> m_Line1;
    engine::Ref<LineBase> m_Line2;
};

/// Keeps the links of the stage on its object.
class ConnectLineControllerBase : public engine::Component {
protected:
    explicit ConnectLineControllerBase(ePoolType i_Pool) : m_Pool(i_Pool) {}

    /// Does nothing if either line is null.
    void spawnConnectLine(LineBase* i_Line1, LineBase* i_Line2);
    bool isConnectionExist(const LineBase* i_Line1, const LineBase* i_Line2) const;
    void removeAllLinks();

    engine::Ref<LineStage> m_Level;

private:
    void ValidateHook() final;

    const ePoolType m_Pool;
    std::vector<engine::Ref<ConnectLineBase>> m_Lines;
};

/// Follows before the clock ticks, so it is one frame behind.
class RingConnectLine final : public ConnectLineBase {
    void FrameHook() override { follow(); }
};

/// Joins the lines of each level into a ring round the four segments.
class RingConnectLineController final : public ConnectLineControllerBase {
public:
    RingConnectLineController() : ConnectLineControllerBase(ePoolType::Level4ConnectLine) {}

private:
    void EnableHook() override;
    void DisableHook() override;

    void onLevelLoaded();
    void onCircleAdded(LineBase* i_Line);
    void connectCirclesWithSameLevel(int i_Level);
};

}  // namespace Project
