/*
 * Loads the line levels from a JSON asset and can check that their numbering has no gaps.
 */
#include "game/stages/squads/LinesSO.h"

#include "engine/base/Files.h"
#include "engine/base/Serialize.h"

using namespace engine;

BOOST_DESCRIBE_STRUCT(LineArcTypeData, (), (Level, LineColor, Speed, HitSound))
BOOST_DESCRIBE_STRUCT(LineArcSO, (LineArcTypeData), (Pitch))
BOOST_DESCRIBE_STRUCT(LinesSO, (), (LinesList))

LinesSO LinesSO::Load()
{
    return FromJson<LinesSO>(Assets::LoadJson("config/SquadLines.json"));
}

void LinesSO::Check(const Json& i_Json) const
{
    i_Json.Expect(!LinesList.empty(), "LinesList", "must hold a line level");
    // Level n thus sits at index n - 1; levels 1, 3 fail at the second entry, where 2 is expected.
    for (int level = 1; const LineArcSO& line : LinesList)
        i_Json.Expect(line.Level == level++, "LinesList", "must hold the levels in order, from 1");
}
