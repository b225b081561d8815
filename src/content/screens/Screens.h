#pragma once

#include "content/kit/Layout.h"

namespace content {

/// The iris, the screens of a level from its welcome to its end, the machines' pop-ups and the settings.
void BuildScreens(Node i_Screens);

// Its steps. Of two pop-ups, the later lies on top.
void AddLevelScreens(Node i_Screens);
void AddMachinePopUps(Node i_Screens);
void AddSettingsScreen(Node i_Screens);

/// In the top strip's free corner.
void AddSettingsButton(Node i_Parent);
void AddVibrationButton(Node i_Parent);

}  // namespace content
