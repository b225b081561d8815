#pragma once

#include "engine/scene/Component.h"

// What a scene holds for the authoring tools. None of it acts in the game.

struct FilePath {
    FilePath() = default;
    FilePath(std::string i_Path, bool i_IsEnabled) : Path(std::move(i_Path)), IsEnabled(i_IsEnabled) {}

    std::string Path;
    bool IsEnabled = true;
};

/// The files to keep in step between projects.
class SyncFilePaths final : public engine::Component {
public:
    std::string FileObject;  ///< An asset's name.
    std::vector<FilePath> Paths;

    void DisableAllFilesPath()
    {
        for (FilePath& path : Paths)
            path.IsEnabled = false;
    }

private:
    void addFileToArray() {}
};

class NodusAutoSelect final : public engine::Component {};
class PcBuild final : public engine::Component {};
class ScriptReplacer final : public engine::Component {};
class GameViewEditorRes {};
