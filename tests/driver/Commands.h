#pragma once

#include "driver/Driver.h"

// Each group of commands lives in the source file of its name.
namespace driver {

void AddDeviceCommands(Commands& io_Commands);
void AddFlowCommands(Commands& io_Commands);
void AddLifeCycleCommands(Commands& io_Commands);
void AddPictureCommands(Commands& io_Commands);
void AddMonetisationCommands(Commands& io_Commands);
void AddPlayCommands(Commands& io_Commands);
void AddSceneCommands(Commands& io_Commands);
void AddTouchCommands(Commands& io_Commands);

}  // namespace driver
