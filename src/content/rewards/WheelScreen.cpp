/*
 * Builds the hidden wheel screen: the disc with its reward slots, the two spin buttons with their
 * tags, and the bar of milestones. BuildWheelScreen adds the LuckyWheel component before anything
 * else, and the helpers store what they make in its fields and lists. Slots and milestones are
 * created in index order, so a position in a list matches the number in the object's name. The
 * catalogue is used only for its count of milestones; icons and amounts are left blank here.
 */
#include "content/kit/PopIn.h"
#include "content/rewards/RewardScreens.h"
#include "content/rewards/RewardUi.h"
#include "game/core/DataLuckyWheel.h"
#include "game/screens/rewards/ItemFreeReward.h"
#include "game/screens/rewards/LuckyWheel.h"
#include "game/screens/rewards/RewardLuckyWheel.h"

namespace Halcyra::Content {
namespace {

using UI::LuckyWheel;

constexpr float kWheelScale = 1.1f;
constexpr float kSlotRadius = 272;
constexpr float kPointerHeight = 440;
constexpr Vec2 kSpinButtonSize{470, 170};
constexpr float kSpinButtonX = 250;
constexpr Vec2 kTagSize{330, 84};
constexpr float kTagDrop = 138;

// Slots run clockwise, so that turning the disc anticlockwise brings each in turn to the pointer.
UI::RewardLuckyWheel& AddSlot(const RewardUi& ui, SceneObject& disc, int index) {
  const float degrees = -LuckyWheel::kSlotDegrees * static_cast<float>(index);
  // The slot's root is a point at the disc's centre. Turning it swings the icon, which lies
  // kSlotRadius up the root's own axis, out to its place on the rim, with its top facing outwards.
  // Slot 0 is not turned and stands at the top.
  auto root = ui.Group(disc, "Item_" + std::to_string(index)).Size(0).Turn(degrees);
  auto& slot = root.Add<UI::RewardLuckyWheel>();
  auto icon = ui.Frame(root, "iconReward", 132).Pivot({0.5f, 0.36f}).At({0, kSlotRadius});
  slot.iconReward = icon;
  // It hangs under the icon, so that the two stay upright as one.
  slot.txtNumberCoin = ui.Label(icon, "txtNumberCoin").Size({170, 72}).Bottom(-40);
  return slot;
}

void AddDisc(const RewardUi& ui, SceneObject& row, LuckyWheel& screen) {
  ui.Radiance(row, 1900, Theme::kSpecialGunAccent);
  // The stand carries the scale and the pop-in, so that the disc, hub and pointer grow as one. The
  // radiance is outside it and keeps its own size.
  auto stand = ui.Group(row, "Stand").Scale(kWheelScale).With<PopIn>();
  screen.wheel = ui.Picture(stand, "wheel", "wheel");
  for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i) {
    screen.listItemRewards.emplace_back(AddSlot(ui, *screen.wheel, i));
  }
  // The hub and the pointer are siblings of the disc, not children, so they stay still when it
  // turns. They are added after it to lie in front.
  ui.Picture(stand, "Hub", "wheel_hub");
  ui.Picture(stand, "Pointer", "wheel_pointer").At({0, kPointerHeight});
  ui.Sparkles(stand, {{-410, 390}, {430, 350}, {-420, -370}, {400, -410}});
}

void AddSpinButtons(const RewardUi& ui, SceneObject& row, LuckyWheel& screen) {
  // A button that is off is see-through, and these keep the backdrop from showing in it.
  for (const float x : {-kSpinButtonX, kSpinButtonX}) {
    ui.Picture(row, "Socket", "button_tint").Size(kSpinButtonSize).At({x, 0}).Tint(Theme::kNight);
  }
  screen.btnFreeSpin = ui.PrimaryButton(row, "btnFreeSpin", "FREE SPIN").Size(kSpinButtonSize).At({-kSpinButtonX, 0});
  screen.btnVideoSpin = ui.VideoButton(row, "btnVideoSpin", "SPIN").Size(kSpinButtonSize).At({kSpinButtonX, 0});

  // The button reaches 85 below the row's point, and the tag's top edge is at 138 - 42 = 96, which
  // leaves a gap of 11. A change to either height needs a new kTagDrop.
  auto clock = ui.Picture(row, "objClockFreeSpin", "pill").Size(kTagSize).At({-kSpinButtonX, -kTagDrop});
  ui.Icon(clock, "Icon", "clock").Size(56).Left(20);
  screen.objClockFreeSpin = clock;
  // The left inset of 80 clears the clock icon, which ends at 20 + 56 = 76.
  screen.txtClockFreeSpin = ui.Label(clock, "txtClockFreeSpin").Stretch({80, 0, 24, 0}).FontSize(44);

  auto daily = ui.Picture(row, "Daily", "pill").Size(kTagSize).At({kSpinButtonX, -kTagDrop});
  screen.txtNumberDaily = ui.Label(daily, "txtNumberDaily").Size({70, 72}).Left(24).Tint(Theme::kGold);
  ui.Label(daily, "Label", "left today").Stretch({90, 0, 30, 0}).FontSize(42).Tint(Theme::kSoftText);
}

ItemFreeReward& AddMilestone(const RewardUi& ui, SceneObject& bar, size_t index) {
  auto plate = ui.Picture(bar, "Item_" + std::to_string(index), "square_off").Size(110).Anchor({0, 0.5f});
  auto& marker = plate.Add<ItemFreeReward>();
  marker.listSprBg = {ui.GetSprite("star_full"), ui.GetSprite("square_off")};
  marker.imgBg = plate;
  marker.icon = ui.Frame(plate, "icon", 0).Scale(0.26f);
  marker.txtNumberSpin = ui.Label(plate, "txtNumberSpin").Size({110, 56}).Bottom(-28).FontSize(40);
  return marker;
}

// Hidden, since nothing fills it.
void AddMilestoneBar(const RewardUi& ui, SceneObject& row, LuckyWheel& screen, size_t milestoneCount) {
  // A default-made ItemFreeReward is used just to read its WidthBar, so that the bar is as long as
  // the markers take it to be.
  auto bar = ui.Bar(row, "imgBarProcessWatchVideo").Size({ItemFreeReward().WidthBar, 64}).At({0, 170}).Hidden();
  bar->fillAmount = 0;
  screen.imgBarProcessWatchVideo = bar;
  auto point = ui.Picture(bar, "rectPointNumberWatchVideoSpin", "round_on").Size(84).Anchor({0, 0.5f});
  screen.rectPointNumberWatchVideoSpin = point;
  screen.txtNumberWatchVideo = ui.Label(point, "txtNumberWatchVideo", "0").Stretch();
  // One marker for each entry of the catalogue's list; an empty list leaves the bar without
  // markers.
  for (size_t i = 0; i < milestoneCount; ++i) screen.listItemFreeSpin.emplace_back(AddMilestone(ui, bar, i));
}

}  // namespace

void BuildWheelScreen(SceneObject& screens, const DataLuckyWheel& catalogue) {
  const RewardUi ui;
  auto root = ui.Screen(screens, "LuckyWheel").Hidden();
  auto& screen = root.Add<LuckyWheel>();
  auto room = ui.SafeArea(root);

  // The disc comes first because its radiance, 1900 across, reaches far beyond the wheel; the
  // heading and the buttons then lie over it.
  AddDisc(ui, ui.Row(room, "Disc", 0.485f), screen);
  ui.Ribbon(ui.Row(room, "Heading", 0.855f), "Lucky Wheel");
  auto buttons = ui.Row(room, "Buttons", 0.135f);
  AddSpinButtons(ui, buttons, screen);
  // The milestone bar shares the row of the spin buttons and sits 170 above its point, so moving
  // that row moves both.
  AddMilestoneBar(ui, buttons, screen, catalogue.ListDataReceiveFrees.size());
  ui.CloseButton(room, "btnExit").TopRight(Theme::kGap, Theme::kGap)->clicked.Add(&screen, &LuckyWheel::OnBackPressed);
}

}  // namespace Halcyra::Content
