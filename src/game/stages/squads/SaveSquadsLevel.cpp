/*
 * Turns the stage's state into JSON under one preference key and back. Saving snapshots the live
 * stage and replaces the whole record. Loading only restores what was written, so CutToFit has to
 * run before the result is applied to a stage whose squads or line levels may differ.
 */
#include "game/stages/squads/SaveSquadsLevel.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/storage/Prefs.h"
#include "game/stages/squads/Level1.h"

using namespace engine;

namespace {

Json write(const SaveSquadsLevel& i_Record)
{
    Json squads = Json::Array();
    for (const auto& squad : i_Record.Squads) {
        Json lines = Json::Object();
        for (const auto& [level, count] : squad.LinesByLevel)
            lines.Set(std::to_string(level), count);
        squads.Append(Json::Object({{"LinesByLevel", lines}}));
    }
    return Json::Object(
        {{"Squads", squads}, {"SquadCount", i_Record.SquadCount}, {"IncomeLevel", i_Record.IncomeLevel}});
}

SaveSquadsLevel read(const Json& i_Json)
{
    SaveSquadsLevel record;
    for (const Json& squad : i_Json["Squads"].Items()) {
        LineCounts& lines = record.Squads.emplace_back().LinesByLevel;
        for (const Json& count : squad["LinesByLevel"].Members()) {
            // JSON keys are text, so the level that write() turned into a string is parsed back
            // here.
            const auto level = ParseInteger(count.Key());
            if (!level)
                count.Fail("must be keyed by a line level");
            // A key beyond the range of int is pinned to its limit, and CutToFit then drops it as
            // no level of the stage.
            lines.Set(Saturate(*level), count.AsInt());
        }
    }
    record.SquadCount = i_Json["SquadCount"].AsInt();
    record.IncomeLevel = i_Json["IncomeLevel"].AsInt();
    return record;
}

}  // namespace

SaveSquadsLevel::SaveSquadsLevel(const Level1& i_SquadLevel)
    : SquadCount(i_SquadLevel.SquadCount()), IncomeLevel(i_SquadLevel.IncomeLevel())
{
    for (const Squad* squad : i_SquadLevel.Squads())
        Squads.push_back({squad->LinesByLevel()});
}

void SaveSquadsLevel::Save(const Level1& i_Data)
{
    Prefs::SetString(k_KEY, write(SaveSquadsLevel(i_Data)).Dump());
}

std::optional<SaveSquadsLevel> SaveSquadsLevel::TryLoad()
{
    try {
        return read(Json::Parse(Prefs::GetString(k_KEY)));
    } catch (const DataError&) {
        return {};
    }
}

bool SaveSquadsLevel::Exists()
{
    return Prefs::Has(k_KEY);
}

void SaveSquadsLevel::DeleteSaveFile()
{
    Prefs::Delete(k_KEY);
}

void SaveSquadsLevel::CutToFit(const Level1& i_Stage)
{
    // The stage must have at least one squad, or the bounds of the clamp would cross. With 6
    // squads, a stored 9 becomes 6 and a stored 0 becomes 1.
    SquadCount = std::clamp(SquadCount, 1, static_cast<int>(i_Stage.Squads().size()));
    IncomeLevel = std::max(IncomeLevel, 0);
    // Cuts surplus squads and pads a short list with empty ones, so there is one entry for each
    // squad in use.
    Squads.resize(SquadCount);
    for (SquadData& squad : Squads) {
        LineCounts fitting;
        for (const auto& [level, count] : squad.LinesByLevel)
            if (level >= 1 && level <= i_Stage.LineTypeCount())
                fitting.Add(level, std::clamp(count, 0, c_MOST_LINES_OF_A_LEVEL));
        squad.LinesByLevel = std::move(fitting);
    }
}
