#include "framework/core/config/GameConfigBase.h"

#include "engine/base/Format.h"
#include "engine/scene/Screen.h"

namespace MirvaneSDKSlim {

std::string ResolutionData::NameLabel() const
{
    return engine::Format("{0}, {1}, {2}", Width, Height, DPI);
}

const ResolutionData* ResolutionsData::GetResolutionData(int i_Width, int i_Height) const
{
    for (const ResolutionData& entry : m_ResolutionDatas)
        if (std::minmax(entry.Width, entry.Height) == std::minmax(i_Width, i_Height))
            return &entry;
    return nullptr;
}

const ResolutionData* ResolutionsData::GetResolutionData() const
{
    return GetResolutionData(engine::Screen::Width(), engine::Screen::Height());
}

}  // namespace MirvaneSDKSlim
