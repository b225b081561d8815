/*
 * Turns single gates to their place on the circle and switches a group of them on or off by count.
 */
#include "game/stages/prototypes/Gates.h"

#include "engine/scene/SceneObject.h"
#include "game/stages/pendulums/Level2.h"

namespace {

constexpr float c_TURN = 360;

}  // namespace

void Gate::SetAngle(float i_SectionValue)
{
    // 0 gives 180 degrees, 0.25 gives 90 and 0.5 gives 0.
    m_Rotation.z = c_TURN / 2 - c_TURN * i_SectionValue;
    Owner()->SetLocalEuler(m_Rotation);
}

void Gates::ValidateHook()
{
    m_CircleLevel = Owner()->GetInParents<Level2>();
    m_Gates = Owner()->GetAllInChildren<Gate>();
}

void Gates::EnableGates(int i_Count)
{
    // A count above the total shows them all.
    for (int index = 0; index < GetTotalGateCount(); ++index)
        m_Gates[index]->Owner()->SetActive(index < i_Count);
}
