/*
 * Keeps which layers ignore each other as one bit set per layer, where a clear bit means that they
 * meet.
 */
#include "engine/physics/LayerTable.h"

#include "engine/base/PerRun.h"

#include <array>
#include <bitset>

namespace engine {
namespace {

constexpr int c_LAYER_COUNT = 32;

PerRun<std::array<std::bitset<c_LAYER_COUNT>, c_LAYER_COUNT>> s_Apart;

}  // namespace

bool LayerTable::Meet(int i_LayerA, int i_LayerB)
{
    return !s_Apart->at(i_LayerA).test(i_LayerB);
}

void LayerTable::SetMeet(int i_LayerA, int i_LayerB, bool i_DoMeet)
{
    s_Apart->at(i_LayerA).set(i_LayerB, !i_DoMeet);
    // Both directions are written, so Meet() may read either one.
    s_Apart->at(i_LayerB).set(i_LayerA, !i_DoMeet);
}

void LayerTable::Isolate(int i_Layer)
{
    for (int other = 0; other < c_LAYER_COUNT; ++other)
        SetMeet(i_Layer, other, false);
}

}  // namespace engine
