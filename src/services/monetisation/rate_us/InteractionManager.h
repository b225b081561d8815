#pragma once

#include "services/monetisation/rate_us/RateUsPopUp.h"

namespace MirvaneSDKSlim {

/// The managers root's way to the rate-us prompt.
class InteractionManager final : public engine::Component {
public:
    engine::Ref<RateUsPopUp> RateUsPopup;
    RateUsPopupSchema SelectedSchema;  ///< The look given to the prompt when it is built.

    /// Whatever the prompt's rules say.
    void ShowRateUsPopup() { RateUsPopup->ShowRateUs(); }
    void CloseRateUsPopup() { RateUsPopup->CloseRateUs(); }
};

}  // namespace MirvaneSDKSlim
