/*
 * Drives a visitor through its visit as a state machine on top of a navigation agent. SetState
 * runs a state's entry action, which for the counter, a machine or food means joining a line; each
 * physics step then steers towards targetPosition, and StopMoving turns an arrival into the next
 * state. A customer knows just the one ahead of it, so a line moves up by each following the one
 * before. Once served, ActionComplete picks the next errand or the exit, where the customer goes
 * back to the pool.
 */
#include "game/hall/customers/Customer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/hall/HallServices.h"
#include "game/hall/counter/Token.h"
#include "game/hall/currency/Payouts.h"
#include "game/hall/customers/CustomerManager.h"
#include "game/hall/customers/CustomerQueue.h"
#include "game/hall/food/FoodItem.h"
#include "game/hall/food/FoodManager.h"
#include "game/hall/food/FoodProvider.h"
#include "game/hall/food/FoodTable.h"
#include "game/hall/phases/GamePhaseController.h"

using namespace engine;

namespace {

// For this long after being enabled a customer has no agent, and PhysicsStepHook does nothing.
constexpr float c_AGENT_DELAY = 0.05f;
constexpr float c_FOOD_MOVE_SECONDS = 0.4f;
constexpr float c_EAT_PITCH = 1.2f;
constexpr float c_EAT_VOLUME = 0.6f;

/// The three states in which a customer has a place in one kind of line.
struct Errand {
    eCustomerState Walking, Queueing, Served;
};

// A row links the states of one line, so that arriving and moving up are written once for all
// three. A state stands in one row at most.
constexpr Errand c_ERRANDS[]{
    {eCustomerState::GoToCounter, eCustomerState::WaitInCounterQueue, eCustomerState::WaitInCounter},
    {eCustomerState::GoToMachine, eCustomerState::WaitInMachineQueue, eCustomerState::WaitInMachine},
    {eCustomerState::GoToFood, eCustomerState::WaitInFoodQueue, eCustomerState::WaitInFood}};

// Finds the row that has the state in the given role, or null. Queueing with WaitInFoodQueue gives
// the third row, whose Walking is GoToFood; Served with the same state gives null.
const Errand* errandWith(eCustomerState Errand::*i_Role, eCustomerState i_State)
{
    const Errand* errand = std::ranges::find(c_ERRANDS, i_State, i_Role);
    return errand != std::end(c_ERRANDS) ? errand : nullptr;
}

CustomerQueue* drawMachineQueue()
{
    const QueueHandler* handler = CustomerManager::Instance()->RandomMachineQueueHandler();
    return handler ? handler->Queue() : nullptr;
}

CustomerQueue* drawFoodQueue()
{
    const FoodProvider* stand = FoodManager::Instance()->RandomFoodProvider();
    return stand ? stand->QueueHandler()->Queue() : nullptr;
}

}  // namespace

void Customer::SetRefs()
{
    Character::SetRefs();
    SetAnimator(GetInChildren<Animator>());
    m_Agent = Get<NavAgent>();
    m_TokenHolder = Get<::TokenHolder>();
    m_AudioSource = GetInChildren<engine::AudioSource>();
    m_GrabPoint = Owner()->FindDescendant("Grab Point");
    m_EatPoint = Owner()->FindDescendant("Eat Point");
}

void Customer::EnableHook()
{
    m_Agent->SetEnabled(false);
    CallLater("enableNavAgent", c_AGENT_DELAY, &Customer::enableNavAgent);
    // Fresh from the pool the state is None, as DisableHook left it. Any other state means that
    // the customer was hidden in the middle of a visit.
    if (m_State != eCustomerState::None)
        OnResume(this);
}

void Customer::DisableHook()
{
    // Inactive itself, it has been put away and its visit is over. If just a parent was switched
    // off, the state stays, for EnableHook to resume from.
    if (!Owner()->IsActiveSelf())
        m_State = eCustomerState::None;
    OnDestroy(this);
}

void Customer::enableNavAgent()
{
    m_Agent->SetEnabled(true);
    m_Animator()->SetInteger("StandType", hall::Tuning().Animations.RandomStandClip());
    m_Agent->SetDestination(targetPosition());
    // Puts the animator back to what the kept state needs: walking for one hidden on its way, else
    // the pose of playing or eating.
    if (IsMoving())
        StartMoving();
    else
        strikePose();
}

void Customer::Initialize()
{
    Owner()->SetParent(GamePhaseController::Instance()->GlobalMapPhaseRoot());
    m_TokenHolder->Initialize();
    // Must be drawn before the first errand, as ActionComplete counts it down. The meal countdown
    // is left as the last visit ended it.
    m_ActionAmount = Random::Game().Range(hall::Tuning().Customers.Action.ActionsAmount);
    SetState(eCustomerState::GoToCounter);
}

bool Customer::IsActiveState() const
{
    return errandWith(&Errand::Served, m_State);
}

bool Customer::IsQueueing() const
{
    return errandWith(&Errand::Queueing, m_State);
}

bool Customer::isOnItsWay() const
{
    return errandWith(&Errand::Walking, m_State) || m_State == eCustomerState::GoToExit ||
           m_State == eCustomerState::GoToFoodPlace;
}

void Customer::SetState(eCustomerState i_State)
{
    using enum eCustomerState;
    // Set before anything else, since IsActiveState, the listeners and the entry actions below
    // read it.
    m_State = i_State;
    m_SecondsOnItsWay = 0;
    if (IsActiveState())
        m_Queue->CustomerApproached(this);

    switch (i_State) {
    case GoToCounter: joinQueue(CustomerManager::Instance()->CounterQueueHandler()->Queue()); break;
    case WaitInCounter: OnApproachedCounter(); break;
    case GoToMachine:
        // Where no other line is found, the nested call has already raised OnStateChanged for the
        // state it settled on; returning keeps the abandoned one from being announced after it.
        // GoToFood without a stand and without another machine ends in GoToExit, and listeners
        // hear of that alone.
        if (!joinAnother(drawMachineQueue))
            return SetState(GoToExit);
        break;
    case WaitInMachine: strikePose(); break;
    case GoToFood:
        if (!joinAnother(drawFoodQueue))
            return SetState(GoToMachine);
        break;
    case EatFood: eatFood(); break;
    default: break;
    }
    OnStateChanged(i_State);
}

void Customer::ActionComplete()
{
    const auto& food = hall::Tuning().Food.Customers;
    // Meals count here as well as plays, since foodComplete ends in this method.
    --m_ActionAmount;
    if (!m_GoEatPeriod)
        m_GoEatPeriod = food.GoEatPeriod();
    // A period of 3 goes to 2, 1 and 0, so the third action makes it hungry. The new period is
    // drawn at once, even if the customer then leaves or finds no food unlocked; it waits that
    // period out before it is hungry again.
    const bool isHungry = --*m_GoEatPeriod <= 0;
    if (isHungry)
        m_GoEatPeriod = food.GoEatPeriod();

    if (m_ActionAmount <= 0)
        SetState(eCustomerState::GoToExit);
    else if (isHungry && FoodManager::Instance()->IsUnlockedFoodProviders())
        SetState(eCustomerState::GoToFood);
    else
        SetState(eCustomerState::GoToMachine);
    // Raised after the next state is set, so listeners already see where the customer is heading.
    OnActionComplete();
}

// Lines

void Customer::joinQueue(CustomerQueue* i_Queue)
{
    // Read before joining: afterwards the last customer would be this one, and it would follow
    // itself. Null from an empty line makes it the head.
    m_NextQueueCustomer = i_Queue->LastCustomer();
    i_Queue->AddCustomer(this);
}

// Nobody goes to the same place twice in a row: two draws that both give the last line give none.
bool Customer::joinAnother(CustomerQueue* (*i_Draw)())
{
    CustomerQueue* queue = i_Draw();
    if (queue == m_Queue)
        queue = i_Draw();
    // Nothing has changed yet when this fails, so the caller can choose another state. With a
    // single machine unlocked, a customer who has just played there finds no other and leaves,
    // however many actions it has left.
    if (!queue || queue == m_Queue)
        return false;
    joinQueue(queue);
    return true;
}

void Customer::SetQueue(CustomerQueue* i_Queue)
{
    // Has to come before m_Queue is replaced, or the old line would go on reporting its removals
    // here.
    LeaveQueue();
    m_Queue = i_Queue;
    m_Queue->OnCustomerAdded.Add(this, &Customer::onQueueCustomerAdded);
    m_Queue->OnCustomerRemoved.Add(this, &Customer::onQueueCustomerRemoved);
}

void Customer::LeaveQueue()
{
    // m_Queue itself stays set: targetPosition and facing still need it while the customer is
    // being served, and joinAnother compares the next draw with it.
    if (!m_Queue)
        return;
    m_Queue->OnCustomerAdded.Remove(this, &Customer::onQueueCustomerAdded);
    m_Queue->OnCustomerRemoved.Remove(this, &Customer::onQueueCustomerRemoved);
}

void Customer::onQueueCustomerRemoved(Customer* i_Customer)
{
    // All who stand in the line hear of a removal, but just the one directly behind the removed
    // customer becomes the head.
    if (i_Customer != m_NextQueueCustomer)
        return;
    m_NextQueueCustomer = nullptr;
    m_SecondsOnItsWay = 0;
    // Not through SetState, which would have it join a line anew.
    if (const Errand* errand = errandWith(&Errand::Queueing, m_State))
        m_State = errand->Walking;
}

// Walking

Vec3 Customer::targetPosition() const
{
    switch (m_State) {
    case eCustomerState::None: return c_ZERO;
    case eCustomerState::GoToExit: return CustomerManager::Instance()->ExitPosition();
    case eCustomerState::GoToFoodPlace:
    case eCustomerState::EatFood: return m_FoodPlace->Owner()->Position();
    default: break;
    }
    // The head goes to the line's own place, and stays there while served; the others aim behind
    // the one they follow, wherever that one is now.
    if (!m_NextQueueCustomer)
        return m_Queue->Position();
    return spotBehind(*m_NextQueueCustomer->Owner());
}

// Straight behind the one ahead. Where a wall or furniture is in the way, the line turns a quarter along it, first the
// one way and else the other, so that a line always bends the same way at the same wall.
Vec3 Customer::spotBehind(const SceneObject& i_Ahead) const
{
    constexpr float c_TURNS[]{0, -90, 90};
    constexpr float c_ROOM = 0.2f;
    const Vec3 from = i_Ahead.Position();
    const Vec3 forward = i_Ahead.Forward();
    // One standing in line sways by less than a millimetre from step to step.
    constexpr float c_SWAY = 0.001f;
    // The key is the place and direction of the one ahead, not who it is, so the result holds for
    // a new one there too. It spares a standing line up to three surface queries per customer and
    // step.
    if (m_Behind && glm::distance(m_Behind->From, from) < c_SWAY && glm::distance(m_Behind->Forward, forward) < c_SWAY)
        return m_Behind->Spot;
    const Vec3 back = -forward * hall::Tuning().Customers.Queue.DistanceBetweenCustomers;
    // Straight behind is the fallback if all three directions are blocked.
    m_Behind = Behind{from, forward, from + back};
    for (const float turn : c_TURNS) {
        const Vec3 spot = from + AngleAxis(turn, c_UP) * back;
        const Vec3 free = NavSurface::StraightReach(from, spot);
        // Height is left out, so that a slope does not count as an obstacle. A way cut short by
        // 0.1 is accepted, and the reachable point kept; one cut short by 0.5 moves on to the next
        // turn.
        if (glm::distance(Vec2{spot.x, spot.z}, Vec2{free.x, free.z}) < c_ROOM) {
            m_Behind->Spot = free;
            break;
        }
    }
    return m_Behind->Spot;
}

// None leaves the rotation alone, as for one who is walking to a line or to the exit.
std::optional<Vec3> Customer::facing() const
{
    if (m_State == eCustomerState::EatFood)
        return m_FoodPlace->Owner()->Forward();
    if (IsActiveState())
        return m_Queue->Owner()->Forward();
    if (IsQueueing() && m_NextQueueCustomer)
        return m_NextQueueCustomer->Owner()->Position() - Owner()->Position();
    return {};
}

void Customer::PhysicsStepHook()
{
    if (!m_Agent->IsEnabled())
        return;
    const CustomersData& data = hall::Tuning().Customers;
    if (isOnItsWay())
        m_SecondsOnItsWay += Time::Delta();
    // Set anew in each step, because the one ahead moves; and before the distance is read, so that
    // it is measured to the present goal.
    m_Agent->SetDestination(targetPosition());

    // One with a new goal sets off however near that is: only by stopping does it arrive.
    const float distance = m_Agent->RemainingDistance();
    // Two distances keep a customer from flickering between standing and walking. With 0.1 and
    // 0.3, say, one that is 0.2 away keeps walking if it walks and stands if it stands.
    if (IsMoving() && distance < data.Move.StopDistance.x)
        StopMoving();
    else if (!IsMoving() && (distance > data.Move.StopDistance.y || isOnItsWay()))
        StartMoving();

    if (const auto direction = facing())
        Owner()->SetRotation(Nlerp(Owner()->Rotation(), LookRotation(*direction), Clamp01(data.Wait.RotateLerp)));
}

void Customer::StartMoving()
{
    Character::StartMoving();
    m_Animator()->SetBool("IsWalk", true);
    m_Animator()->SetBool("IsCarrying", holdsFood());
    m_Animator()->SetInteger("WalkType", hall::Tuning().Animations.RandomWalkClip());
}

void Customer::StopMoving()
{
    Character::StopMoving();
    m_Animator()->SetTrigger("IsStand");
    m_Animator()->SetInteger("StandType", hall::Tuning().Animations.RandomStandClip());

    // Whether anyone is ahead decides between queueing and being served. One who merely moved up
    // is in a Queueing state, matches none of these branches and keeps its state.
    if (const Errand* errand = errandWith(&Errand::Walking, m_State))
        SetState(m_NextQueueCustomer ? errand->Queueing : errand->Served);
    else if (m_State == eCustomerState::GoToFoodPlace)
        SetState(eCustomerState::EatFood);
    else if (m_State == eCustomerState::GoToExit)
        hall::ReturnToPool(ePoolType::Customer, Owner());
}

void Customer::strikePose()
{
    if (m_State == eCustomerState::WaitInMachine) {
        // StopMoving sets this trigger just before SetState comes here; left pending, it would
        // compete with the play pose.
        m_Animator()->ResetTrigger("IsStand");
        m_Animator()->SetTrigger("IsPlay");
    } else if (m_State == eCustomerState::EatFood) {
        m_Animator()->SetTrigger("IsSitAndEat");
        m_Animator()->SetInteger("SitAndEatType", 1);
    }
}

void Customer::PlayWinArcadeMachine()
{
    m_Animator()->SetTrigger("IsPlayWin");
}

void Customer::Say(const std::vector<AudioClip>& i_Clips, float i_HighestPitch, float i_Volume)
{
    // Sounds draw from the decoration generator, apart from the game one that decides the course
    // of a visit.
    m_AudioSource->SetClip(Random::Decoration().Pick(i_Clips));
    m_AudioSource->SetPitch(Random::Decoration().Range(1.f, i_HighestPitch));
    m_AudioSource->SetVolume(i_Volume);
    hall::PlayUnlessMuted(m_AudioSource);
}

// Eating

// The pool takes all food back at a switch of stage, and may have handed this item to another since.
bool Customer::holdsFood() const
{
    return m_Fooditem && m_Fooditem->Owner()->IsWithin(Owner());
}

void Customer::moveFoodTo(SceneObject* i_Point)
{
    SceneObject* food = m_Fooditem->Owner();
    // The parent comes first: the tweens run to zero in its local space, which brings the food to
    // rest exactly on the point.
    food->SetParent(i_Point);
    hall::Lasting(tween::LocalMove(food, c_ZERO, c_FOOD_MOVE_SECONDS));
    hall::Lasting(tween::LocalRotate(food, c_ZERO, c_FOOD_MOVE_SECONDS));
}

void Customer::GrabFood(FoodItem* i_Food)
{
    m_Fooditem = i_Food;
    moveFoodTo(m_GrabPoint);
}

void Customer::GoToFoodPlace(FoodPlace* i_FoodPlace)
{
    m_FoodPlace = i_FoodPlace;
    // Taken from the moment the customer sets off, not from its arrival; foodComplete frees it.
    m_FoodPlace->SetOccupied(true);
    SetState(eCustomerState::GoToFoodPlace);
}

void Customer::eatFood()
{
    strikePose();
    if (holdsFood())
        moveFoodTo(m_EatPoint);
    Say(m_EatAudioClips, c_EAT_PITCH, c_EAT_VOLUME);
    hall::Lasting(tween::DelayedCall(this, hall::Tuning().Food.Customers.EatFoodDuration(), &Customer::foodComplete));
}

void Customer::foodComplete()
{
    // From here until ActionComplete has changed the state, targetPosition and facing must not
    // run: in EatFood both use the place that is cleared here.
    std::exchange(m_FoodPlace, nullptr)->SetOccupied(false);
    hall::PayCash(hall::Tuning().Food.Customers.DrawPay(), Owner()->Position());
    // Checked again, since the food may have been taken back during the meal; returning it then
    // could pull it away from another customer.
    if (holdsFood())
        hall::ReturnToPool(ePoolType::FoodItem, m_Fooditem->Owner());
    m_Fooditem = nullptr;
    ActionComplete();
}
