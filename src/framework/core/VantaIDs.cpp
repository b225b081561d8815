#include "framework/core/VantaIDs.h"

namespace MirvaneSDKSlim {

const std::vector<int>& VantaIDsBase::IdsToExcludeFromGameReset()
{
    static const std::vector<int> s_Excluded = [] {
        std::vector<int> ids(IdsBase.begin(), IdsBase.end());
        ids.insert(ids.end(), VantarIDs::Ids.begin(), VantarIDs::Ids.end());
        return ids;
    }();
    return s_Excluded;
}

}  // namespace MirvaneSDKSlim
