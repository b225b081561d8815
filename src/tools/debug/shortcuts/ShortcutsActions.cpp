#include "tools/debug/shortcuts/ShortcutsActions.h"

#include "framework/core/config/GameSettings.h"

#include <algorithm>

namespace MirvaneSDKSlim {

BOOST_DESCRIBE_STRUCT(ShortcutsActions, (), ())
BOOST_DESCRIBE_STRUCT(ShortcutsActionsBase, (),
                      (LevelComplete, LevelFailedWithRevive, LevelFailed, PrevLevel, NextLevel, ResetLevel, ResetGame,
                       ToggleGameLoopButtons, ToggleGDPRScreen, ShowBanner, HideBanner, EditorPauseToggle,
                       OpenGameSettings, OpenGameConfig, SetExtendedHierarchy))

std::vector<ShortcutsActionsBase::Field> ShortcutsActionsBase::Fields()
{
    using namespace boost::describe;
    std::vector<Field> fields;
    const auto add = [&]<template <class...> class List, class... Constants>(List<Constants...>) {
        (fields.push_back({Constants::name, *Constants::pointer}), ...);
    };
    add(describe_members<ShortcutsActions, mod_any_access | mod_static>());
    add(describe_members<ShortcutsActionsBase, mod_any_access | mod_static>());
    return fields;
}

std::vector<ShortcutsActionsBase::Field> ShortcutsActionsBase::NotUsedFields()
{
    std::vector<Field> fields = AllFields();
    for (const ShortcutsGroup& group : GameSettings::Instance()->Shortcuts.ShortcutsGroup)
        for (const ShortcutsKeysCombination& keys : group.Shortcuts)
            if (const auto bound = std::ranges::find(fields, keys.Action, &Field::Value); bound != fields.end())
                fields.erase(bound);
    if (fields.empty())
        fields.push_back({"Dummy", "Dummy"});
    return fields;
}

}  // namespace MirvaneSDKSlim
