/*
 * Keeps a text record of each pickup in the hall under a small number, so that the floor survives
 * a restart. Keep hands out the number, Update rewrites the record and Forget frees it, with
 * m_IsTaken marking the numbers in use. Throws pass through a queue that lets a few out per frame,
 * and their records are written before they wait. StartHook reads the records back, lays resting
 * pickups down at once and sends the others through the same queue.
 */
#include "game/hall/currency/FloorPickups.h"

#include "engine/base/Describe.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "engine/storage/Prefs.h"
#include "game/hall/HallServices.h"
#include "game/hall/currency/CurrencyItem.h"

#include <fmt/format.h>

#include <ranges>

using namespace engine;

namespace {

constexpr std::string_view c_KEY = "FloorPickup_";
/// Beyond the hall and the street before it by far: what lies outside was never thrown there.
constexpr float c_REACH = 200;
constexpr float c_LOWEST = -5;
constexpr float c_HIGHEST = 50;
/// Pickups thrown in one frame; the rest of a larger pay follows in the next frames, a fountain of them.
constexpr int c_THROWS_PER_FRAME = 3;

std::string keyOf(int i_Number)
{
    return fmt::format("{}{}", c_KEY, i_Number);
}

const DenominationData* denominationsOf(sdk::eCollectableType i_Currency)
{
    using enum sdk::eCollectableType;
    if (i_Currency == Cash)
        return &hall::Tuning().Currency.Cash;
    if (i_Currency == Coupon)
        return &hall::Tuning().Currency.Coupon;
    return nullptr;
}

ePoolType poolOf(sdk::eCollectableType i_Currency)
{
    return i_Currency == sdk::eCollectableType::Coupon ? ePoolType::CouponItem : ePoolType::CashItem;
}

void restore(int i_Number, const FloorPickups::Pickup& i_Pickup)
{
    hall::TakeFromPool(poolOf(i_Pickup.Currency), i_Pickup.Position)->Get<CurrencyItem>()->Restore(i_Number, i_Pickup);
}

bool isInReach(const Vec3& i_Position)
{
    return std::abs(i_Position.x) <= c_REACH && std::abs(i_Position.z) <= c_REACH && i_Position.y >= c_LOWEST &&
           i_Position.y <= c_HIGHEST;
}

}  // namespace

std::string FloorPickups::ToText(const Pickup& i_Pickup)
{
    const Vec3& p = i_Pickup.Position;
    const Quat& q = i_Pickup.Rotation;
    return fmt::format("{} {} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {}", EnumName(i_Pickup.Currency),
                       i_Pickup.ValueId, p.x, p.y, p.z, q.x, q.y, q.z, q.w, i_Pickup.IsAtRest ? 1 : 0);
}

std::optional<FloorPickups::Pickup> FloorPickups::FromText(std::string_view i_Text)
{
    std::vector<std::string_view> words;
    for (const auto word : i_Text | std::views::split(' '))
        words.emplace_back(word.begin(), word.end());
    constexpr size_t c_WORDS = 10;
    if (words.size() != c_WORDS)
        return {};
    std::array<float, 7> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto number = ParseReal(words[2 + i], Culture::Invariant());
        if (!number || !std::isfinite(*number))
            return {};
        numbers[i] = static_cast<float>(*number);
    }
    Pickup pickup;
    const auto currency = ParseEnum<sdk::eCollectableType>(words[0]);
    const auto valueId = ParseInteger(words[1]);
    const auto isAtRest = ParseInteger(words[9]);
    const DenominationData* denominations = currency ? denominationsOf(*currency) : nullptr;
    // The id is checked here because CurrencyItem later indexes its meshes with it; with 4
    // denominations only 0 to 3 pass.
    if (!denominations || !valueId || *valueId < 0 || *valueId >= std::ssize(denominations->Value) || !isAtRest ||
        (*isAtRest != 0 && *isAtRest != 1))
        return {};
    pickup.Currency = *currency;
    pickup.ValueId = static_cast<int>(*valueId);
    pickup.Position = {numbers[0], numbers[1], numbers[2]};
    // The constructor takes w first, whereas the text has it last.
    pickup.Rotation = Quat(numbers[6], numbers[3], numbers[4], numbers[5]);
    pickup.IsAtRest = *isAtRest == 1;
    const float length = glm::length(pickup.Rotation);
    if (!isInReach(pickup.Position) || length < 0.5f)
        return {};
    // Four decimals leave the length slightly off 1, so it is scaled back. A length near 0 has no
    // direction to recover and has been refused above.
    pickup.Rotation /= length;
    return pickup;
}

void FloorPickups::Throw(const Pickup& i_Pickup)
{
    throwKept(Keep(i_Pickup), i_Pickup);
}

void FloorPickups::throwKept(int i_Number, const Pickup& i_Pickup)
{
    // Pickups already waiting go first, and the empty test precedes takeThrow so that none of this
    // frame's throws is spent for nothing.
    if (m_Waiting.empty() && takeThrow())
        return restore(i_Number, i_Pickup);
    m_Waiting.emplace_back(i_Number, i_Pickup);
}

bool FloorPickups::takeThrow()
{
    // The first call in a new frame resets the count: a pay of 8 pickups leaves as 3, 3 and 2 over
    // three frames.
    if (m_ThrowFrame != Time::FrameCount()) {
        m_ThrowFrame = Time::FrameCount();
        m_FrameThrows = 0;
    }
    if (m_FrameThrows == c_THROWS_PER_FRAME)
        return false;
    ++m_FrameThrows;
    return true;
}

void FloorPickups::FrameHook()
{
    while (!m_Waiting.empty() && hall::IsHallShown() && takeThrow()) {
        // Copied, because pop_front destroys the entry that restore still needs.
        const auto [number, pickup] = m_Waiting.front();
        m_Waiting.pop_front();
        restore(number, pickup);
    }
}

int FloorPickups::Keep(const Pickup& i_Pickup)
{
    // Finds the lowest free number: with 0 and 2 taken it is 1. With none free the search ends at
    // the size, and take grows the list by one.
    const auto free = std::ranges::find(m_IsTaken, false);
    const auto number = static_cast<int>(free - m_IsTaken.begin());
    take(number);
    Update(number, i_Pickup);
    return number;
}

void FloorPickups::Update(int i_Number, const Pickup& i_Pickup)
{
    Prefs::SetString(keyOf(i_Number), ToText(i_Pickup));
}

void FloorPickups::Forget(int i_Number)
{
    Prefs::Delete(keyOf(i_Number));
    if (i_Number < std::ssize(m_IsTaken))
        m_IsTaken[i_Number] = false;
}

void FloorPickups::take(int i_Number)
{
    // New places are filled with false, so a stored number 5 after 0 leaves 1 to 4 free for Keep.
    if (i_Number >= std::ssize(m_IsTaken))
        m_IsTaken.resize(i_Number + 1);
    m_IsTaken[i_Number] = true;
}

void FloorPickups::StartHook()
{
    // Gathered first, because the loop below deletes and rewrites preferences, which must not
    // happen while their map is being walked.
    std::vector<std::pair<std::string, std::optional<Pickup>>> stored;
    const PrefMap& all = Prefs::All();
    for (auto entry = all.lower_bound(c_KEY); entry != all.end() && entry->first.starts_with(c_KEY); ++entry) {
        const auto* text = std::get_if<std::string>(&entry->second);
        stored.emplace_back(entry->first, text ? FromText(*text) : std::nullopt);
    }
    for (const auto& [key, pickup] : stored) {
        const auto number = ParseInteger(std::string_view(key).substr(c_KEY.size()));
        // Numbers are kept small, as each new pickup takes the lowest that is free. A key written otherwise, such as
        // one with a leading nought, would share its number with another and never be forgotten.
        constexpr int c_MOST = 1 << 20;
        if (!pickup || !number || *number < 0 || *number >= c_MOST || key != keyOf(static_cast<int>(*number))) {
            Prefs::Delete(key);
            continue;
        }
        take(static_cast<int>(*number));
        if (pickup->IsAtRest)
            restore(static_cast<int>(*number), *pickup);
        else
            throwKept(static_cast<int>(*number), *pickup);
    }
}
