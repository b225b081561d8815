/*
 * Checks that deletion by relative path stays strictly inside the data folder. Each refused path
 * names something that does exist, so finding all of them afterwards proves that nothing was
 * removed.
 */
#include "services/analytics/modules/DirectoryUtils.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace MirvaneSDKSlim::Core;

namespace {

using DirectoryUtilsTest = EngineTest;

TEST_F(DirectoryUtilsTest, DeletesOnlyWhatLiesBelowTheDataFolder)
{
    Log::SetEnabled(false);
    const TempFolder root;
    DataFolder::SetPath(root.Path() + "/data");
    for (const char* file : {"/data/plugin/library", "/data/save", "/data-other/file"})
        WriteFile(root.Path() + file, "");
    // The link lies inside the data folder but leads out of it, so "/link/file" looks local by its
    // text alone.
    std::filesystem::create_symlink(root.Path() + "/data-other", root.Path() + "/data/link");

    // "-other" has no slash: appended to the folder's path it gives "/data-other", which shares
    // the prefix.
    const std::vector<std::string> refused{"",       "/",         "/.", "/plugin/..", "/..", "/../data-other",
                                           "-other", "/link/file"};
    EXPECT_FALSE(DirectoryUtils::DeleteFilesAndDirectoriesRelativePath(refused));
    EXPECT_EQ(DirectoryUtils::DirectoriesExist(refused), eDirectoriesSearchResult::AllFoldersFound);

    EXPECT_TRUE(DirectoryUtils::DeleteFilesAndDirectoriesRelativePath({"/missing", "/plugin"}));
    EXPECT_EQ(DirectoryUtils::DirectoriesExist({"/plugin"}), eDirectoriesSearchResult::NoFolderFound);
    EXPECT_EQ(DirectoryUtils::DirectoriesExist({"/plugin", "/save"}), eDirectoriesSearchResult::SomeFoldersFound);
}

}  // namespace
