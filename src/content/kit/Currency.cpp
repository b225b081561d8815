/*
 * Builds the widgets that show money: icons, coin signs, counters, amounts and rewards. The two
 * kinds of counter share one look and differ in the names of its children and in the component put
 * on its root. An amount is a caption whose children have fixed names, and a reward is a box that
 * holds such an amount and carries the sender itself. Pictures of currencies come from one table,
 * indexed by the enum's value.
 */
#include "content/kit/Currency.h"

#include "content/kit/Caption.h"
#include "content/kit/StageIcon.h"
#include "framework/presentation/animators/Animators.h"
#include "framework/presentation/coins/CoinUpdater.h"

namespace content {

using namespace engine;

namespace {

// Both ends of the scale are given outright, 1.25 and 1, so the icon ends at its plain size even
// if an earlier punch was cut short.
void addPunch(Node i_Icon)
{
    auto* punch = i_Icon->Add<sdk::Scaler>();
    punch->SetInitialScaleStart = true;
    punch->InitialScale = Vec3(1.25f);
    punch->FinalScale = c_ONE;
    punch->Duration = 0.22f;
    punch->Ease = eEase::OutQuad;
}

struct CounterNames {
    const char* Text;
    const char* Icon;
    const char* MoveTarget;
};

SceneObject* addCounterLook(Node i_Parent, std::string i_Name, const Box& i_Box, sdk::eCollectableType i_Currency,
                            const CounterNames& i_Names)
{
    SceneObject* root = AddBox(i_Parent, std::move(i_Name), i_Box);
    // Read once, after the box is placed; the sizes below are fixed from it and do not follow a
    // later resize. At a height of 84 the icon is 105 square with its middle 47 from the left, so
    // it sticks out some 10 above and below. The pill starts at 21, and the label at 102, just
    // clear of the icon's right edge.
    const float height = SizeOf(root).y;
    const Box icon = Left(height * 0.56f, 0, height * 1.25f);
    AddPill(root, "Pill", Inset(height * 0.25f, 0, 0, 0));
    AddLabel(root, i_Names.Text, Inset(height * 1.22f, 0, height * 0.28f, 0), "{0}", c_LABEL.Sized(height * 0.6f));
    addPunch(AddIcon(root, i_Names.Icon, icon, CurrencyIcon(i_Currency)));
    // Has the icon's own box, so that the target and the icon stay on the same spot.
    AddBox(root, i_Names.MoveTarget, icon);
    return root;
}

}  // namespace

// The enum's value is the index, so the names must stand in the order of the enumerators, and a
// new currency needs its name here at the same place. The nine names serve the values 0 to 8.
std::string_view CurrencyIcon(sdk::eCollectableType i_Currency)
{
    static constexpr std::string_view c_ICONS[] = {"icons/coin1", "icons/coupon", "icons/cash",
                                                   "icons/coin2", "icons/coin3",  "icons/coin4",
                                                   "icons/coin5", "icons/coin6",  "icons/ad_ticket"};
    return c_ICONS[static_cast<size_t>(i_Currency)];
}

Node AddCoinSign(Node i_Parent, std::string i_Name, const Box& i_Box, eCoinSign i_Sign)
{
    // Where the coin lies in the sign's square: an arrow rises over it, or two turn round it.
    constexpr Box c_RISING_COIN{{0.016f, 0.047f}, {0.797f, 0.828f}, {}, {}};
    // Placed by anchors alone, with no size beyond their span, so the coin keeps its share of the
    // sign at any size: in a square of 100 this one is 42 wide and the rising one 78.
    constexpr Box c_TURNING_COIN{{0.29f, 0.29f}, {0.71f, 0.71f}, {}, {}};
    SceneObject* sign = AddBox(i_Parent, std::move(i_Name), i_Box);
    const auto addCoin = [&](const Box& i_Place) {
        AddIcon(sign, "Coin", i_Place, CurrencyIcon(sdk::eCollectableType::Coin1))
            ->Owner()
            ->Add<StageIcon>(StageIcon::eShows::Coin);
    };
    // The order of the children matters: the single arrow is added after the coin that it rises
    // over, the pair before the coin.
    if (i_Sign == eCoinSign::Income) {
        addCoin(c_RISING_COIN);
        AddIcon(sign, "Arrow", Whole(), "icons/income_arrow");
    } else {
        AddIcon(sign, "Arrows", Whole(), "icons/convert_arrows");
        addCoin(c_TURNING_COIN);
    }
    return sign;
}

Node AddPictogram(Node i_Parent, std::string i_Name, const Box& i_Box, const Pictogram& i_Pictogram)
{
    if (const auto* sign = std::get_if<eCoinSign>(&i_Pictogram))
        return AddCoinSign(i_Parent, std::move(i_Name), i_Box, *sign);
    // The variant holds no sign at this point, so this get finds the sprite's name.
    return AddIcon(i_Parent, std::move(i_Name), i_Box, std::get<std::string_view>(i_Pictogram))->Owner();
}

sdk::CollectableUpdater* AddCounter(Node i_Parent, std::string i_Name, const Box& i_Box,
                                    sdk::eCollectableType i_Currency)
{
    auto* counter = addCounterLook(i_Parent, std::move(i_Name), i_Box, i_Currency,
                                   {"Collectable Text", "Collectable Icon", "Collectable Move Target"})
                        ->Add<sdk::CollectableUpdater>();
    counter->m_CollectableType = i_Currency;
    // Goes with the "{0}" that addCounterLook writes into the label.
    counter->m_IsUseTextFormat = true;
    counter->m_IsUseInfinite = i_Currency == sdk::eCollectableType::AdTicket;
    if (i_Currency == sdk::eCollectableType::Coupon)
        counter->m_ReceiverType = sdk::eCollectableReceiveAnimType::Coupon;
    return counter;
}

sdk::CoinUpdater* AddSingleCoinCounter(Node i_Parent, std::string i_Name, const Box& i_Box)
{
    return addCounterLook(i_Parent, std::move(i_Name), i_Box, sdk::eCollectableType::Coin1,
                          {"CoinText", "CoinIcon", "CoinMoveTarget"})
        ->Add<sdk::CoinUpdater>();
}

Text* AddAmount(Node i_Parent, std::string i_Name, const Box& i_Box, sdk::eCollectableType i_Currency,
                std::string_view i_Format, const TextStyle& i_Style)
{
    // The last two are the icon's name and then the label's. Both are strings, so swapping them
    // would still compile.
    return AddCaption(i_Parent, std::move(i_Name), i_Box,
                      {CurrencyIcon(i_Currency), i_Format, i_Style, "Collectable Icon", "Collectable Text"});
}

sdk::CollectableSender* AddSender(Node i_Object, sdk::eCollectableType i_Currency,
                                  sdk::eCollectableSendAnimType i_Flight)
{
    auto* sender = i_Object->Add<sdk::CollectableSender>();
    sender->m_CollectableType = i_Currency;
    sender->m_AnimType = i_Flight;
    sender->m_IsUseTextFormat = true;
    return sender;
}

sdk::CollectableSender* AddReward(Node i_Parent, std::string i_Name, const Box& i_Box, sdk::eCollectableType i_Currency,
                                  std::string_view i_Format, const TextStyle& i_Style)
{
    // The caller's name goes to the outer box, which gets the sender; the amount is a child, as
    // AddSender expects.
    SceneObject* reward = AddBox(i_Parent, std::move(i_Name), i_Box);
    AddAmount(reward, "Amount", Whole(), i_Currency, i_Format, i_Style);
    return AddSender(reward, i_Currency);
}

}  // namespace content
