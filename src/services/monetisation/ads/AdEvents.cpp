/*
 * Fills the event holders on which ad requests report, and builds the errors they carry. Each
 * ResetCallbacks swaps a holder's handlers for those the global holder has at that moment, then
 * adds the caller's own. A holder can thus serve request after request without calling back an
 * earlier caller.
 */
#include "services/monetisation/ads/AdEvents.h"

#include "engine/base/Format.h"

#include <utility>

namespace MirvaneSDKSlim {
namespace {

int parseCode(std::string_view i_Text)
{
    // "12" gives 12, while "abc" gives 0, and so does "3000000000", which is too large for a
    // 32-bit int. A result of 0 therefore doesn't tell a real 0 from an unusable code.
    const int64_t code = engine::ParseInteger(i_Text).value_or(0);
    return std::in_range<int>(code) ? static_cast<int>(code) : 0;
}

template <class Event>
void inject(Event& io_Event, const Event& i_Source, bool i_Append)
{
    // The target is cleared before the source is read, so the two must be different events when
    // not appending.
    if (!i_Append)
        io_Event.Clear();
    io_Event.AddAll(i_Source);
}

}  // namespace

IAdNetworkError::IAdNetworkError(int i_Code, std::string i_Description)
    : description(std::move(i_Description)), code(i_Code)
{}

IAdNetworkError::IAdNetworkError(std::string_view i_Code, std::string i_Description)
    : IAdNetworkError(parseCode(i_Code), std::move(i_Description))
{}

std::string IAdNetworkError::ToString() const
{
    // Code 3 with the description "No fill" reads "3 : No fill".
    return std::to_string(code) + " : " + description;
}

void AdEventsBase::takePlacement(PlacementName i_Placement)
{
    // Compares the text, not the address. After a request for "main", one that passes "None" still
    // reports "main".
    if (i_Placement != AdsConstants::k_None)
        PlacementId = i_Placement;
}

void BannerEvents::InjectCallBacks(const BannerEvents& i_Source, bool i_Append)
{
    inject(ShownEvent, i_Source.ShownEvent, i_Append);
    inject(HiddenEvent, i_Source.HiddenEvent, i_Append);
    inject(FailedEvent, i_Source.FailedEvent, i_Append);
    inject(DestroyedEvent, i_Source.DestroyedEvent, i_Append);
}

void BannerEvents::ResetCallbacks(const BannerEvents& i_GlobalEvents, BannerShown i_Shown, BannerHidden i_Hidden,
                                  BannerFailed i_Failed, BannerDestroyed i_Destroyed, PlacementName i_PlacementId)
{
    // Has to come before the additions, because it clears the events and would wipe the caller's
    // callbacks. The same order holds in the other two ResetCallbacks.
    InjectCallBacks(i_GlobalEvents, false);
    ShownEvent.Add(std::move(i_Shown));
    HiddenEvent.Add(std::move(i_Hidden));
    FailedEvent.Add(std::move(i_Failed));
    DestroyedEvent.Add(std::move(i_Destroyed));
    takePlacement(i_PlacementId);
}

void InterstitialEvents::InjectCallBacks(const InterstitialEvents& i_Source, bool i_Append)
{
    inject(OpenEvent, i_Source.OpenEvent, i_Append);
    inject(CloseEvent, i_Source.CloseEvent, i_Append);
    inject(ShownEvent, i_Source.ShownEvent, i_Append);
    inject(ShownFailEvent, i_Source.ShownFailEvent, i_Append);
}

// The shown callback comes before the open one, unlike the order of the additions below. Open and
// close have the same type, so the compiler doesn't notice if a caller swaps them.
void InterstitialEvents::ResetCallbacks(const InterstitialEvents& i_GlobalEvents, InterstitialShown i_Shown,
                                        InterstitialOpen i_Open, InterstitialClose i_Close,
                                        InterstitialShownFail i_ShownFail, PlacementName i_PlacementId)
{
    InjectCallBacks(i_GlobalEvents, false);
    OpenEvent.Add(std::move(i_Open));
    CloseEvent.Add(std::move(i_Close));
    ShownEvent.Add(std::move(i_Shown));
    ShownFailEvent.Add(std::move(i_ShownFail));
    takePlacement(i_PlacementId);
}

void RewardVideoEvents::InjectCallBacks(const RewardVideoEvents& i_Source, bool i_Append)
{
    inject(SuccessEvent, i_Source.SuccessEvent, i_Append);
    inject(OpenEvent, i_Source.OpenEvent, i_Append);
    inject(OpenedEvent, i_Source.OpenedEvent, i_Append);
    inject(CloseEvent, i_Source.CloseEvent, i_Append);
    inject(FailEvent, i_Source.FailEvent, i_Append);
}

// The second parameter is for the ad being on the screen and the last for the call to show going
// out. Both have the same type, so mixing them up compiles and makes each fire at the other's
// moment.
void RewardVideoEvents::ResetCallbacks(const RewardVideoEvents& i_GlobalEvents, RewardVideoSuccess i_Success,
                                       RewardVideoOpen i_Opened, RewardVideoClose i_Close, RewardVideoFail i_Fail,
                                       PlacementName i_PlacementId, RewardVideoOpen i_Open)
{
    InjectCallBacks(i_GlobalEvents, false);
    SuccessEvent.Add(std::move(i_Success));
    OpenEvent.Add(std::move(i_Open));
    OpenedEvent.Add(std::move(i_Opened));
    CloseEvent.Add(std::move(i_Close));
    FailEvent.Add(std::move(i_Fail));
    takePlacement(i_PlacementId);
}

}  // namespace MirvaneSDKSlim
