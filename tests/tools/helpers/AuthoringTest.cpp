/*
 * Tests the helpers that edit an Android manifest, copy and remove files, and look up types by
 * name. The fixture makes a new assets folder with a small manifest for each test, and the helpers
 * find it through the folder set in Assets. The manifest tests compare the file's text as well as
 * the values read back, to prove what stayed untouched. The types in namespace plugins exist to be
 * found by the lookup test at the end.
 */
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "tools/helpers/authoring/AuthoringComponents.h"
#include "tools/helpers/authoring/Constants.h"
#include "tools/helpers/authoring/FileUtils.h"
#include "tools/helpers/authoring/ManifestUtils.h"
#include "tools/helpers/authoring/ReflectionUtils.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace MirvaneSDKSlim::Utils;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace plugins {

// A described singleton. Its private constant, its static method that throws and its ordinary
// method each take a different path through GetFieldValue.
class Tracker {
public:
    static Tracker* afInstance()
    {
        static Tracker s_Instance;
        return &s_Instance;
    }
    static int Broken() { throw std::range_error("broken"); }
    int Build() const { return 42; }

private:
    static inline const std::string k_Version = "6.1";

    BOOST_DESCRIBE_CLASS(Tracker, (), (afInstance, Broken, Build), (), (k_Version))
};

// Unlike Tracker this has no afInstance, so a lookup of its non-static Height has no object to
// call it on and gives no value.
struct Banner {
    int Height() const { return 50; }

    BOOST_DESCRIBE_CLASS(Banner, (), (Height), (), ())
};

// Registration happens while globals are initialised, before a test runs. The references are kept
// so that a test can compare the entry it finds by address.
const TypeInfo& s_Tracker = TypeRegistry::Add<Tracker>("Early");
const TypeInfo& s_Banner = TypeRegistry::Add<Banner>("Late");

}  // namespace plugins

namespace {

// Its single quotes do not survive a save, which shows whether there was one.
constexpr std::string_view k_Manifest = R"(<?xml version='1.0' encoding='utf-8'?>
<manifest xmlns:android='http://schemas.android.com/apk/res/android' package='com.velvet.comet'>
  <!-- secret.note -->
  <application android:networkSecurityConfig='@xml/net' android:label='Comet'>
    <activity android:name='ads'/>
    <meta-data android:name='ads' android:value='on'/>
    <meta-data android:name='sdk.key' android:value='old'/>
  </application>
</manifest>)";

struct AuthoringTest : EngineTest {
    AuthoringTest()
    {
        // The helpers take no path to the manifest, so this has to be set before any of them is
        // called.
        Assets::SetFolder(Path("assets"));
        WriteFile(ManifestPath(), k_Manifest);
    }

    std::string Path(const std::string& i_Name) const { return m_Folder.Path() + "/" + i_Name; }
    std::string ManifestPath() const { return Path("assets/Plugins/Android/AndroidManifest.xml"); }
    std::string Manifest() const { return ReadFile(ManifestPath()).value(); }

    TempFolder m_Folder;
};

}  // namespace

TEST_F(AuthoringTest, EditsTheManifestAndKeepsTheRest)
{
    SaveAndroidManifestData("a\"<b", "@android:name='sdk.key'");
    // The name already occurs in the file, but in an XML comment, which must not pass for an
    // existing node.
    AddManifestNode("secret.note", "new");
    AddManifestAttributeNew("allowBackup", "false");
    RemoveManifestAttributeNew("android:networkSecurityConfig");
    RemoveManifestAttribute("ads");
    UpdateAndroidManifestPackageName("com.velvet.hall");

    EXPECT_EQ(FetchAndroidManifestData("@android:name='sdk.key'"), "a\"<b");
    EXPECT_EQ(FetchAndroidManifestData("@android:name='secret.note'"), "new");
    EXPECT_EQ(GetAndroidManifestPackageName(), "com.velvet.hall");
    // The save turns single quotes into double ones, keeps the comment with its indentation and
    // gives the added attribute the android prefix.
    EXPECT_THAT(Manifest(), HasSubstr("\n  <!-- secret.note -->\n"
                                      R"(  <application android:label="Comet" android:allowBackup="false">)"));
    // The name was on an activity and on a meta-data element, and both must be gone.
    EXPECT_THAT(Manifest(), Not(HasSubstr("ads")));
}

TEST_F(AuthoringTest, LeavesTheManifestAloneWhenNothingChanges)
{
    SaveAndroidManifestData("old", "@android:name='sdk.key'");
    SaveAndroidManifestData("new", "@android:name='missing'");
    // The next two texts occur inside existing content, "velvet" in the package and "Security" in
    // networkSecurityConfig. Such a partial match is enough for nothing to be added.
    AddManifestNode("velvet", "occurs in the package");
    AddManifestAttributeNew("Security", "occurs in a name");
    RemoveManifestAttributeNew("android:icon");
    // The quotes count as part of the name, which no element has, so nothing is removed.
    RemoveManifestAttribute("x' or '1'='1");
    UpdateAndroidManifestPackageName("");
    UpdateAndroidManifestPackageName("com.velvet.comet");
    EXPECT_THROW(AddManifestAttributeNew("a='1' b", "2"), UsageError);
    // Equality down to the single quotes shows that the file was not even rewritten, since a save
    // would have changed them.
    EXPECT_EQ(Manifest(), k_Manifest);
}

TEST_F(AuthoringTest, FindsTheNamespaceUnderAnyPrefixAndReportsABadManifest)
{
    // The prefix is "a" here, yet the query still says "android": the namespace address decides
    // and not the prefix in the file.
    WriteFile(ManifestPath(), "<manifest xmlns:a='http://schemas.android.com/apk/res/android'>"
                              "<meta-data a:name='key' a:value='found'/></manifest>");
    EXPECT_EQ(FetchAndroidManifestData("@android:name='key'"), "found");
    EXPECT_THROW(AddManifestNode("no.application", ""), DataError);

    WriteFile(ManifestPath(), "<manifest><application>");
    EXPECT_THROW(GetAndroidManifestPackageName(), DataError);
    fs::remove(ManifestPath());
    EXPECT_THROW(IsAttributionExists("key"), DataError);
}

TEST_F(AuthoringTest, CopiesFoldersButNeverIntoThemselves)
{
    CopyFile(ManifestPath(), Path("assets/Other/copy.xml"), false);
    CopyFolder(Path("assets"), Path("assets2"), false, false);
    EXPECT_EQ(ReadFile(Path("assets2/Other/copy.xml")), k_Manifest);
    // The same copy fails now because the files exist. With the last argument true, as in the next
    // call, it goes through.
    EXPECT_THROW(CopyFolder(Path("assets"), Path("assets2"), false, false), fs::filesystem_error);
    CopyFolder(Path("assets"), Path("assets2"), false, true);
    EXPECT_EQ(*CopiedFiles, 4);
    EXPECT_EQ(*CopiedFolders, 4);

    fs::create_directory_symlink(Path("assets"), Path("link"));
    // The three targets are the folder itself, a folder below it that does not exist yet, and one
    // that leads back into it through a link. The slash at the end of the source must not hide the
    // match.
    for (const char* inside : {"assets", "assets/Plugins/new", "link/new"})
        EXPECT_THROW(CopyFolder(Path("assets/"), Path(inside), false, true), UsageError) << inside;
}

TEST_F(AuthoringTest, RemovesOnlyWhatLiesBelowTheDataFolder)
{
    WriteFile(Path("assets2/kept"), "");
    fs::create_directory_symlink(Path("assets2"), Path("assets/link"));
    // The first four paths name the data folder itself. "2" would name its neighbour assets2 if
    // simply appended, "/../assets2" climbs out, "/link/kept" leaves through the link, and the
    // last does not exist.
    for (const char* path : {"", "/", "/.", "/Plugins/..", "2", "/../assets2", "/link/kept", "/missing"})
        EXPECT_FALSE(RemoveFileOrDirectoryRelativePath(path)) << path;
    EXPECT_TRUE(fs::exists(ManifestPath()));

    // Even with a slash at the end the link itself is removed and not the folder it points to, as
    // the file checked last shows.
    EXPECT_TRUE(RemoveFileOrDirectoryRelativePath("/link/"));
    EXPECT_TRUE(RemoveFileOrDirectoryRelativePath("/Plugins"));
    EXPECT_TRUE(fs::is_empty(Path("assets")));
    EXPECT_TRUE(fs::exists(Path("assets2/kept")));
}

TEST_F(AuthoringTest, LooksUpTypesInModuleOrderAndReadsTheirMembers)
{
    // Banner comes first in the request but Tracker is returned, so the order of the names asked
    // for does not decide.
    EXPECT_EQ(GetTypeByString({"plugins.Banner", "plugins.Tracker"}), &plugins::s_Tracker);
    EXPECT_FALSE(TypeExists({}) || TypeExists({"Tracker"}));

    EXPECT_EQ(std::any_cast<std::string>(GetFieldValue("plugins.Tracker", "k_Version")), "6.1");
    EXPECT_EQ(std::any_cast<int>(GetFieldValue("plugins.Tracker", "Build")), 42);
    EXPECT_FALSE(GetFieldValue("plugins.Tracker", "Missing").has_value());
    EXPECT_FALSE(GetFieldValue("plugins.Banner", "Height").has_value());
    // An exception from the method called reaches the caller unchanged, unlike an unknown name,
    // which gives an empty value.
    EXPECT_THROW(GetFieldValue("plugins.Tracker", "Broken"), std::range_error);
}
