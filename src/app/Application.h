#pragma once

#include "engine/scene/Runtime.h"

namespace app {

struct Options : engine::RunOptions {
    /// Turns the tuning's debug switch on. It has an effect only in a development run.
    bool ForcesDebugMode = false;
    /// Sound goes to the speakers and web pages to the browser; otherwise nothing leaves the process.
    bool UsesDesktop = false;
};

/// Hands the run its stand-ins for the phone's services. Throws DataError for a bad store catalogue.
void ProvideServices(const Options& i_Options = {});

/// One run of the game: its assets checked, its save open, its services chosen and its first scene on the way.
/// Construction throws DataError for a bad asset, before the save is touched, and StartError for a bad data folder.
class Application : public engine::Runtime {
public:
    explicit Application(const Options& i_Options);
};

}  // namespace app
