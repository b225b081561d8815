#pragma once

#include "content/hall/HallLayout.h"

class TokenCounter;
class UnlockItem;

namespace content {

TokenCounter* AddCounter(engine::SceneObject* i_Parent, const HallLayout& i_Layout);
void AddConverter(engine::SceneObject* i_Parent, const HallLayout& i_Layout);
/// A machine, stand or table in its three states. It is named "Machine 0", "Corn Stand" or "Table".
UnlockItem* AddUnlock(engine::SceneObject* i_Parent, const UnlockPlan& i_Plan, const HallLayout& i_Layout);

}  // namespace content
