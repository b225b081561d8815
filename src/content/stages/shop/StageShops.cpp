/*
 * Builds the HUD and shop of six stages from one template, which fills a screen of the given type
 * with a tray, a tap hint, an income display and four buttons. The template sets the members that
 * the screen types have in common. It hands back the line and income buttons, because the screens
 * name those members differently and the caller must set them. Five stages go through a wrapper
 * that picks the button types by number, while the squads stage names its own.
 */
#include "content/stages/shop/StageShops.h"

#include "content/GameScene.h"
#include "content/kit/Kit.h"
#include "content/stages/shop/ShopButtons.h"
#include "game/stages/shop/LineStageScreen.h"
#include "game/stages/squads/Screen_Level1.h"
#include "game/stages/squads/SquadsButtons.h"

using namespace engine;
using enum sdk::eCollectableType;

namespace content {
namespace {

constexpr float c_TAP_HINT_SECONDS = 5;
constexpr float c_TRAY_HEIGHT = 330;
/// The tray runs on below the safe area, to the screen's edge.
constexpr float c_TRAY_SKIRT = 300;
constexpr float c_UPPER_ROW = c_TRAY_HEIGHT + 76;

// Columns -1, 0 and 1 stand at -338, 0 and 338. With a width of 320 that leaves 18 between
// neighbours and puts the outer edges at 498 either side of the middle.
constexpr Box stall(int i_Column)
{
    return Bottom(338.f * static_cast<float>(i_Column), 152, 320, 244);
}

MoneyPerSecondDisplay* addIncomeDisplay(Node i_Body, sdk::eCollectableType i_Coin)
{
    Image* pill = AddPill(i_Body, "Income", Bottom(-308, c_UPPER_ROW - 14, 380, 84));
    AddIcon(pill, "Icon", Left(46, 0, 64), CurrencyIcon(i_Coin));
    auto* display = pill->Owner()->Add<MoneyPerSecondDisplay>();
    display->m_TextMoney = AddLabel(pill, "Text", Inset(86, 6, 26, 6), "$0.00/s", c_LABEL.Sized(48));
    return display;
}

TapToSpeed* addTapHint(Node i_Body)
{
    // The component sits on the outer box and only the child is hidden below, so hiding the hint
    // does not switch off the component that has to show it.
    auto* hint = AddBox(i_Body, "Tap To Speed")->Add<TapToSpeed>();
    SceneObject* root = PopIn(AddBox(hint, "Hint", Middle(0, -260, 760, 260)));
    Pulse(AddLabel(root, "Text", Band(Bottom, 30, 100), "TAP TO SPEED UP!", c_HEADING.Tinted(theme::c_YELLOW)));
    AddHand(root, "Hand", Top(250, -20, 160));
    root->SetActive(false);
    hint->m_Root = root;
    hint->m_Delay = c_TAP_HINT_SECONDS;
    return hint;
}

// Holds the buttons by their base class, so that one struct serves every pair of button types.
template <class Screen>
struct Shop {
    Screen* Hud;
    PricedButton* Line;
    PricedButton* Income;
};

template <class Screen, class Line, class Income, class Convert, class NextLevel>
Shop<Screen> addShop(const GameScene& i_Scene, sdk::eCollectableType i_Coin)
{
    const auto [screen, safeArea] = AddScreen<Screen>(i_Scene.Screens, TypeName(typeid(Screen)), eBackdrop::None);
    SceneObject* body = safeArea;
    // The box is placed by its middle: 15 up and 630 high, it spans from -300 to 330, so the skirt
    // adds nothing to the tray's upper edge.
    AddTray(body, "Tray", Bottom(0, (c_TRAY_HEIGHT - c_TRAY_SKIRT) / 2, 1076, c_TRAY_HEIGHT + c_TRAY_SKIRT));
    screen->m_TapToSpeed = addTapHint(body);
    screen->m_MoneyPerSecondDisplay = addIncomeDisplay(body, i_Coin);
    // Spans 18 to 498, flush with the right-hand stall, as the income pill at -498 to -118 is with
    // the left-hand one. A change to a stall's width or step needs both to follow.
    DressNextLevelButton(AddBox(body, "Next Level Button", Bottom(258, c_UPPER_ROW, 480, 132))->Add<NextLevel>(),
                         i_Coin);

    // From the right, so that no button covers the hand that points at its neighbour.
    auto* convert = AddBox(body, "Convert Button", stall(1))->Add<Convert>();
    auto* income = AddBox(body, "Income Button", stall(0))->Add<Income>();
    auto* line = AddBox(body, "Line Button", stall(-1))->Add<Line>();
    DressConvertButton(convert, i_Coin);
    DressShopButton(income, i_Coin, "MORE\nINCOME", eCoinSign::Income);
    DressShopButton(line, i_Coin, "ADD\nLINE", "icons/add_line");
    screen->m_ConvertButton = convert;
    return {screen, line, income};
}

template <class Screen, int Design>
void addLineShop(const GameScene& i_Scene, sdk::eCollectableType i_Coin)
{
    using namespace Project;
    // The types go by position. Swapping the first two would still compile, since both convert to
    // PricedButton, but each button would then get the other's looks and member.
    const auto shop = addShop<Screen, LineButtonOf<Design>, IncomeButtonOf<Design>, ConvertButtonOf<Design>,
                              NextLevelButtonOf<Design>>(i_Scene, i_Coin);
    shop.Hud->m_AddLineButton = shop.Line;
    shop.Hud->m_AddIncomeButton = shop.Income;
}

}  // namespace

void BuildStageShops(const GameScene& i_Scene)
{
    const auto squads = addShop<Screen_Level1, LineQuadButton, IncomeButton, Project::Level1Namespace::ConvertButton,
                                SquadsNextLevelButton>(i_Scene, Coin1);
    squads.Hud->m_LineSquadButton = squads.Line;
    squads.Hud->m_IncomeButton = squads.Income;

    // The coins follow the order of these calls and not the stage numbers: stage 3 uses Coin2,
    // while stage 2 uses Coin5.
    addLineShop<Screen_Level3, 3>(i_Scene, Coin2);
    addLineShop<Screen_Level5, 5>(i_Scene, Coin3);
    addLineShop<Screen_Level6, 6>(i_Scene, Coin4);
    addLineShop<Screen_Level2, 2>(i_Scene, Coin5);
    addLineShop<Screen_Level4, 4>(i_Scene, Coin6);
}

}  // namespace content
