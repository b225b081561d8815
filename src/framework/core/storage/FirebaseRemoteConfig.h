#pragma once

#include "framework/core/storage/Stored.h"

#include <vector>

namespace MirvaneSDKSlim {

/// The framework's switches for ads, continues and the rate-us prompt. Each lives in the preference store under its
/// own name; reading never writes.
class FirebaseRemoteConfigBase {
public:
    template <class T>
    class FirebaseGenericValueType {
    public:
        FirebaseGenericValueType(std::string i_Key, T i_DefaultValue)
            : m_Stored{std::move(i_Key), std::move(i_DefaultValue)}
        {}

        const std::string& Key() const { return m_Stored.Key; }
        T Value() const { return m_Stored(); }
        void SetValue(const T& i_Value) { m_Stored.Set(i_Value); }

        /// The new default holds for the rest of the run.
        void SetToDefaultValue(const T& i_DefaultValue, bool i_UpdateValue)
        {
            m_Stored.Default = i_DefaultValue;
            if (i_UpdateValue)
                SetValue(i_DefaultValue);
        }

    private:
        Stored<T> m_Stored;
    };

    using FirebaseStringValue = FirebaseGenericValueType<std::string>;
    using FirebaseIntValue = FirebaseGenericValueType<int>;
    using FirebaseFloatValue = FirebaseGenericValueType<float>;
    using FirebaseBoolValue = FirebaseGenericValueType<bool>;
    using AnyValue = std::variant<bool, int, float, std::string>;

    static constexpr int c_PRODUCTION_FETCH_HOURS = 6;

    int FetchTimeSpanHours = c_PRODUCTION_FETCH_HOURS;
    /// A build whose text differs from the stored one wipes the stored switches, once.
    std::string FlushDeviceConfig = "1";

    FirebaseStringValue ConfigVersion{"ConfigVersion", "0.1"};
    FirebaseIntValue MaxContinueAmount{"MaxContinueAmount", 1};
    FirebaseStringValue ABTestVersion{"ABTestVersion", ""};
    FirebaseBoolValue IsAdsEnabled{"IsAdsEnabled", true};
    FirebaseBoolValue IsBannerEnabled{"IsBannerEnabled", false};
    FirebaseBoolValue IsInterstitialEnabled{"IsInterstitialEnabled", false};
    FirebaseBoolValue IsRewardVideosEnabled{"IsRewardVideosEnabled", true};
    FirebaseBoolValue InterstitalSessionStartEnabled{"InterstitalSessionStartEnabled", false};
    FirebaseIntValue InterstitialLevelCompleteCounter{"InterstitialLevelCompleteCounter", 0};
    FirebaseIntValue InterstitialLevelFailedCounter{"InterstitialLevelFailedCounter", 0};
    FirebaseIntValue InterstitialMinLevel{"InterstitialMinLevel", 0};
    FirebaseIntValue RewardVideoCoolDown{"RewardVideoCoolDown", 0};    ///< Seconds.
    FirebaseIntValue InterstitialCoolDown{"InterstitialCoolDown", 0};  ///< Seconds.
    FirebaseBoolValue IsTestSuiteEnabled{"IsTestSuiteEnabled", false};
    FirebaseBoolValue IsRateUsEnabled{"IsRateUsEnabled", true};

    /// Every key, with the value that it had at the start.
    std::vector<std::pair<std::string, AnyValue>> ConfigDefaults;

    virtual ~FirebaseRemoteConfigBase() = default;

    virtual void Awake();
    virtual void SetDefaults();
    virtual void OnFirebaseInitialized() {}
    virtual void RefrectPropertiesSafe() {}

    bool IsInterstitialTimeBased() const;
    bool IsInterstitialOrRewardVideoDisabled() const;

private:
    void flushDeviceConfigIfNeeded();
};

class FirebaseRemoteConfig final : public FirebaseRemoteConfigBase {};

}  // namespace MirvaneSDKSlim
