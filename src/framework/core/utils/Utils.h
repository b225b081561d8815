#pragma once

#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "framework/core/Sdk.h"

#include <map>
#include <vector>

namespace engine {
class Canvas;
class Mesh;
class SceneObject;
}  // namespace engine

namespace MirvaneSDKSlim {

/// Names a model by its path below assets/models.
struct ResourcesObject {
    std::string m_FullPath;
    std::string m_Path;

    const std::string& Path() const { return m_Path; }
    void SetPath(std::string i_Path) { m_Path = std::move(i_Path); }
};

namespace Utils {

/// Mutes what is playing and not yet muted, for a full-screen ad.
void MuteAllAudioSources();
/// Restores every source that was muted that way since the last time.
void UnMuteAllAudioSources();

/// Open an app's store page and tell analytics. An empty Google Play identifier does nothing.
void OpenUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);
void OpenCrossPromoUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);
/// Empty for an empty Google Play identifier.
std::string GetUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);

/// Left to its default, the name of the calling function.
inline std::string GetFuncName(std::string_view i_FuncName = __builtin_FUNCTION())
{
    return std::string(i_FuncName);
}

/// The world position of the canvas's point that lies over a point of the main camera's world, or of the screen.
engine::Vec3 WorldToUISpace(const engine::Canvas& i_ParentCanvas, const engine::Vec3& i_WorldPos);
engine::Vec3 ScreenToUISpace(const engine::Canvas& i_ParentCanvas, const engine::Vec3& i_ScreenPos);

/// At the scene's top level. Throws DataError when the path names nothing.
engine::SceneObject* InstantiateResourcesObject(const ResourcesObject& i_Object);
void SetVertexColor(engine::Color i_Color, engine::Mesh& io_Mesh);
void QuitApplication();

template <engine::DescribedEnum Enum>
int GetEnumLength()
{
    int length = 0;
    engine::ForEachEnumerator<Enum>([&](std::string_view, Enum) { ++length; });
    return length;
}

inline void ToggleBool(bool& io_Value)
{
    io_Value = !io_Value;
}

template <class T>
void ClearNullInList(std::vector<T>& io_List)
{
    std::erase_if(io_List, [](const T& i_Item) { return !i_Item; });
}

template <class Map>
void ClearNullInDic(Map& io_Map)
{
    std::erase_if(io_Map, [](const auto& i_Entry) { return !i_Entry.second; });
}

template <class T>
void InitAndClearDic(std::optional<std::map<int, T>>& io_SortedList)
{
    io_SortedList.emplace();
}

}  // namespace Utils
}  // namespace MirvaneSDKSlim
