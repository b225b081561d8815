#pragma once

#include "engine/audio/AudioClip.h"
#include "game/hall/player/Character.h"

#include <optional>

namespace engine {
class AudioSource;
class NavAgent;
}  // namespace engine

class CustomerQueue;
class FoodItem;
class FoodPlace;
class TokenHolder;

enum class eCustomerState {
    None,
    GoToCounter,
    WaitInCounterQueue,
    WaitInCounter,
    GoToMachine,
    WaitInMachineQueue,
    WaitInMachine,
    GoToFood,
    WaitInFoodQueue,
    WaitInFood,
    GoToExit,
    GoToFoodPlace,
    EatFood
};

/// A pooled visitor: it buys tokens, plays machines, eats now and then, and leaves. Its own arrivals move it on, and so
/// do the service points, when they have served it.
class Customer final : public Character {
public:
    /// A customer was disabled: back in the pool, or hidden with the hall.
    static inline engine::StaticEvent<Customer*> OnDestroy;
    /// A customer who was hidden with the hall goes on with its visit.
    static inline engine::StaticEvent<Customer*> OnResume;
    static inline engine::StaticEvent<> OnApproachedCounter;

    /// Not raised for moving up in a line.
    engine::Event<eCustomerState> OnStateChanged;
    engine::Event<> OnActionComplete;

    std::vector<engine::AudioClip> m_EatAudioClips;

    /// Starts a visit.
    void Initialize();
    eCustomerState State() const { return m_State; }
    /// Runs the state's entry action.
    void SetState(eCustomerState i_State);
    /// It is at a service point, being served.
    bool IsActiveState() const;
    /// It stands behind another.
    bool IsQueueing() const;
    /// How long it has walked towards its present goal; 0 once it has arrived.
    float SecondsOnItsWay() const { return m_SecondsOnItsWay; }

    void SetQueue(CustomerQueue* i_Queue);
    void LeaveQueue();
    /// A play or a meal is over: it chooses what to do next.
    void ActionComplete();
    void GrabFood(FoodItem* i_Food);
    void GoToFoodPlace(FoodPlace* i_FoodPlace);
    void PlayWinArcadeMachine();

    ::TokenHolder* TokenHolder() const { return m_TokenHolder; }
    engine::AudioSource* AudioSource() const { return m_AudioSource; }
    /// One of the clips at a random pitch from 1 up, unless effects are muted.
    void Say(const std::vector<engine::AudioClip>& i_Clips, float i_HighestPitch, float i_Volume);

private:
    void SetRefs() override;
    void EnableHook() override;
    void DisableHook() override;
    void StartMoving() override;
    void StopMoving() override;
    void PhysicsStepHook() override;

    void enableNavAgent();
    bool isOnItsWay() const;
    engine::Vec3 targetPosition() const;
    engine::Vec3 spotBehind(const engine::SceneObject& i_Ahead) const;
    std::optional<engine::Vec3> facing() const;
    void strikePose();

    void joinQueue(CustomerQueue* i_Queue);
    bool joinAnother(CustomerQueue* (*i_Draw)());
    void onQueueCustomerAdded(Customer*) {}
    void onQueueCustomerRemoved(Customer* i_Customer);

    bool holdsFood() const;
    void moveFoodTo(engine::SceneObject* i_Point);
    void eatFood();
    void foodComplete();

    engine::Ref<engine::NavAgent> m_Agent;
    engine::Ref<::TokenHolder> m_TokenHolder;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::SceneObject> m_GrabPoint;
    engine::Ref<engine::SceneObject> m_EatPoint;

    eCustomerState m_State = eCustomerState::None;
    engine::Ref<CustomerQueue> m_Queue;         ///< The line last joined; kept after leaving it.
    engine::Ref<Customer> m_NextQueueCustomer;  ///< The one ahead.
    engine::Ref<FoodItem> m_Fooditem;
    engine::Ref<FoodPlace> m_FoodPlace;
    int m_ActionAmount = 0;            ///< Plays and meals left in this visit.
    std::optional<int> m_GoEatPeriod;  ///< Actions until the next meal; carried over from visit to visit.
    float m_SecondsOnItsWay = 0;

    /// The last spot behind the one ahead, and where that one stood and looked; the floor does not change.
    struct Behind {
        engine::Vec3 From, Forward, Spot;
    };
    mutable std::optional<Behind> m_Behind;
};
