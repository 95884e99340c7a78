// The catalogue as it is shipped. It is read from the running game, so a new entry is covered without a change here.
#include <set>

#include "engine/animation/Animator.h"
#include "engine/assets/Skeleton.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerDataManager.h"
#include "game/foundation/ButtonHold.h"
#include "game/play/gun/BulletShell.h"
#include "game/play/gun/Gun.h"
#include "game/play/racket/Fly.h"
#include "game/play/racket/Racket.h"
#include "game/play/racket/UIGameplayRacket.h"
#include "game/play/saber/Saber.h"
#include "game/play/vape/Box.h"
#include "game/play/vape/Tank.h"
#include "game/play/vape/UIGameplayVape.h"
#include "game/play/vape/Vape.h"
#include "game/screens/UiController.h"
#include "game/screens/shops/ShopCharacter.h"
#include "game/screens/shops/ShopGirl.h"
#include "support/GameTest.h"

namespace Halcyra {
namespace {

// Only the kinds listed here are gone through by the card and model tests, so a new kind of
// equipment has to be added by hand, unlike a new entry in one of the catalogue's lists.
constexpr std::array kItems{TypeEquipment::GUN, TypeEquipment::ELECTRIC_RACKET, TypeEquipment::VAPE,
                            TypeEquipment::SPECIAL_GUN, TypeEquipment::LIGHT_SABER};

// Signed, as the ids that the loops below hand to the game are plain ints.
template <typename List>
int CountOf(const List& list) {
  return static_cast<int>(list.size());
}

class CatalogueTest : public GameTest {
 protected:
  using Meshes = std::set<const Mesh*>;

  void SetUp() override {
    Play("remote config_capping_time_inter_ads 9999");
    LaunchToLobby();
    // The root is switched off while it is being built, so whatever is instantiated under it
    // starts out in an inactive hierarchy.
    shelf = GameWorld().Build("Shelf", nullptr, [](SceneObject& root) { root.SetActive(false); });
  }

  static const DataTextureSkin& Catalogue() { return PlayerDataManager::Instance()->DataTextureSkin; }

  // On the shelf no hook runs, so `check` sees what the template alone has set.
  template <typename T, typename Check>
  void ExpectEach(const std::vector<Template<T>>& templates, const Check& check) {
    // EXPECT rather than ASSERT, so one faulty template does not hide those after it. The id in
    // the message is the template's place in its list.
    for (int id = 0; id < CountOf(templates); ++id) EXPECT_TRUE(check(templates[id].Instantiate(&*shelf))) << id;
  }

  // Unlocks the skin before the screen is asked for, then starts the round and gives it a tenth of
  // a second to settle. Ending the round is left to the caller.
  UIGameplay& Start(TypeEquipment item, int skin) {
    PlayerDataManager::Instance()->SetUnlockSkin(item, skin);
    UIGameplay& screen = *UI::Hub().PlayScreenOf(item);
    screen.StartGame();
    player.Wait(0.1f);
    return screen;
  }

  // A failed ASSERT leaves only this helper, so the calling test goes on with its next skin. The
  // sound may be logged as a one-shot, a play or a loop, so the three counts are added and one hit
  // is enough. The release and the wait at the end let the next call begin with the button up.
  void ExpectToSoundWhenHeld(const UIGameplay& screen) {
    ASSERT_EQ(Drive::ObstacleTo(screen.MobileInput().Owner()), std::nullopt);
    player.transcript.Mark();
    player.Press(0, Drive::PixelOf(screen.MobileInput().Owner()));
    player.Wait(0.3f);
    EXPECT_GT(player.transcript.Count("sound gameplay* once *") + player.transcript.Count("sound gameplay* play *") +
                  player.transcript.Count("sound gameplay* loop *"),
              0u);
    player.Release(0);
    player.Wait(0.5f);
  }

  // Draws into the shared `picture`, so read the result before the next call paints over it.
  const DrawList::Contents& Paint() {
    player.Game().GetEngine().Paint(picture);
    return picture.GetContents();
  }

  // Whether a mesh is drawn that is not in `seen`, which then takes them all.
  bool ShowsNewMesh(Meshes& seen) {
    // Growth of the set is the whole test. With 3 meshes in `seen` and a picture of two of those
    // and one other, it goes from 3 to 4 and the answer is true. With an empty set, any drawn mesh
    // at all counts as new.
    const size_t before = seen.size();
    for (const DrawList::MeshInstance& instance : Paint().scenery.meshes) seen.insert(instance.mesh);
    return seen.size() > before;
  }

  // Compares by address and looks only at the interface shapes, not at the scenery that
  // ShowsNewMesh goes through.
  bool Shows(const Sprite* sprite) {
    const auto& shapes = Paint().interface.shapes;
    return std::any_of(shapes.begin(), shapes.end(), [sprite](const auto& shape) { return shape.sprite == sprite; });
  }

  Handle<SceneObject> shelf;
  DrawList picture;
};

TEST_F(CatalogueTest, ParallelListsAgreeAndNoIconServesTwice) {
  const DataTextureSkin& all = Catalogue();
  // Each icon list is paired with the size of the list that is indexed by the same ids.
  const std::pair<DataTextureSkin::Sprites, size_t> lists[] = {
      {all.racketIcon, all.racketPrefab.size()},      {all.gunIcon, all.gunPrefab.size()},
      {all.saberIcon, all.saberPrefab.size()},        {all.gunSpecialIcon, all.gunSpecialPrefab.size()},
      {all.vapeIcon, all.vapePrefab.size()},          {all.vapeTankIcon, all.vapeTankPrefab.size()},
      {all.vapeJuiceIcon, all.vapeJuiceColor.size()}, {all.backgroundIcon, all.backgroundList.size()}};
  // Starting with a null entry makes a missing icon fail the insertion below, just as a repeated
  // one does. The set spans all the lists, so an icon shared between two kinds is caught too.
  std::set<const Sprite*> seen{nullptr};
  for (const auto& [icons, count] : lists) {
    // Two empty lists would agree in size, hence the second condition.
    EXPECT_THAT(icons, testing::AllOf(testing::SizeIs(count), testing::Not(testing::IsEmpty())));
    for (const Sprite* icon : icons) EXPECT_TRUE(seen.insert(icon).second);
  }
  // Boxes have no icons of their own and go by the vape's id, so there must be one for each vape.
  EXPECT_EQ(all.vapeBoxPrefab.size(), all.vapeIcon.size());
}

TEST_F(CatalogueTest, EverySkinOnOfferHasACard) {
  for (const TypeEquipment item : kItems) {
    // Rackets are not looked up among the shop cards. Their icons are still covered by the test of
    // the parallel lists.
    if (item == TypeEquipment::ELECTRIC_RACKET) continue;
    UI::Hub().OpenShop(item);
    player.Step();
    std::vector<const Sprite*> icons;
    const std::string cards = UI::Hub().ShopOf(item)->Owner().name + "/Item_";
    // The number of icons found so far is the next card's number: Item_0, Item_1 and so on until
    // one is missing. A gap in the numbering ends the search early and shows as a difference in
    // the comparison below.
    while (const SceneObject* icon = Drive::FindObject(cards + std::to_string(icons.size()) + "/icon")) {
      icons.push_back(icon->Get<Image>().sprite);
    }
    EXPECT_THAT(icons, testing::UnorderedElementsAreArray(Catalogue().GetIcons(item))) << ToString(item);
  }
}

TEST_F(CatalogueTest, EveryTemplateHasWhatItsComponentNeeds) {
  // What both lists of guns need. Each list then adds its own demands.
  const auto canFire = [](const Gun& gun) { return gun.clipShoot && gun.clipReload && gun.anim && gun.PointFx; };
  ExpectEach(Catalogue().gunPrefab, [&](const Gun& gun) {
    return canFire(gun) && gun.MuzzleInside && gun.SmokeInside && gun.BulletShellOffset &&
           gun.BulletShellPrefab.Instantiate(&*shelf).BullRigid;
  });
  ExpectEach(Catalogue().gunSpecialPrefab, [&](const Gun& gun) { return canFire(gun) && gun.MuzzlePrefab; });
  ExpectEach(Catalogue().saberPrefab, [](const Saber& saber) {
    // The effects are matched to the blades by index, so the two lists must be equally long.
    return !saber.lightSaber.empty() && saber.electicFx.size() == saber.lightSaber.size() &&
           !saber.effectColor.empty() && !saber.glowMaterial.empty() && !saber.saberGlowMaterial.empty();
  });
  ExpectEach(Catalogue().racketPrefab, [](const Racket& racket) {
    return racket.imgBtnFireCoat && racket.electicFx && racket.colliderBug && racket.zapFxPrefab && racket.parentFx;
  });
  // The flies belong to the racket's screen and not to the catalogue, so they are fetched from
  // there.
  const auto& rackets = Get<UIGameplayRacket>("UiGameplayRacket");
  ExpectEach<Fly>({rackets.flyPrefab1, rackets.flyPrefab2},
                  [](const Fly& fly) { return fly.trigger && fly.zapFxPrefab && fly.smokePrefab && fly.clipFly; });
  ExpectEach(Catalogue().vapePrefab, [](const Vape& vape) {
    return vape.rectTransform && vape.container && vape.currentTank && vape.currentBox;
  });
  ExpectEach(Catalogue().vapeBoxPrefab, [](const Box& box) { return static_cast<bool>(box.imgBtnFireCoat); });
  ExpectEach(Catalogue().vapeTankPrefab, [](const Tank& tank) { return tank.imgJuice && tank.juiceRenderer; });
}

TEST_F(CatalogueTest, EverySkinPlaysWithAModelOfItsOwn) {
  // One set for all kinds and skins, so each skin has to bring at least one mesh that no skin
  // before it has shown.
  Meshes seen;
  for (const TypeEquipment item : kItems) {
    for (int id = 0; id < CountOf(Catalogue().GetIcons(item)); ++id) {
      SCOPED_TRACE(ToString(item) + std::to_string(id));
      UIGameplay& screen = Start(item, id);
      EXPECT_TRUE(ShowsNewMesh(seen));
      ExpectToSoundWhenHeld(screen);
      screen.EndGame();
      UI::Hub().ShopOf(item)->Show(false);
    }
  }
}

TEST_F(CatalogueTest, EveryTankJuiceAndTipGoesOnTheVape) {
  auto& screen = dynamic_cast<UIGameplayVape&>(Start(TypeEquipment::VAPE, 0));
  // The first tank passes if anything is drawn; from the second on, a mesh of its own is needed.
  Meshes seen;
  for (int id = 0; id < CountOf(Catalogue().vapeTankPrefab); ++id) {
    screen.UpdateNewTank(id);
    EXPECT_TRUE(ShowsNewMesh(seen)) << id;
    ExpectToSoundWhenHeld(screen);
  }

  // Taken only after the loop above, which changes the tank. The juices below are then all checked
  // on this one.
  Tank& tank = *screen.CurrentVape()->currentTank;
  for (int id = 0; id < CountOf(Catalogue().vapeJuiceColor); ++id) {
    screen.UpdateNewJuice(id);
    EXPECT_EQ(Vec3(tank.imgJuice->color), Vec3(Catalogue().vapeJuiceColor[id])) << id;
  }

  // A tank picks its tip at random, so each is offered alone.
  auto& tips = PlayerDataManager::Instance()->DataTextureSkin.vapeTipPrefab;
  // Tips that were picked at random with the tanks above are in the set already and would not
  // count as new.
  seen.clear();
  // Goes through a copy, because `tips` refers to the live list, which the body overwrites. The
  // catalogue is left with the last tip alone, so a step that needs the full list belongs before
  // this loop.
  for (const ObjectTemplate& tip : std::vector(tips)) {
    tips = {tip};
    screen.UpdateNewTank(0);
    EXPECT_TRUE(ShowsNewMesh(seen));
  }
}

TEST_F(CatalogueTest, EveryBackgroundAndCompanionIsDrawn) {
  UI::Shop::ShopGirl& picker = *UI::Hub().uiShopGirl;
  const std::vector<Girl>& companions = picker.dataShopGirl.girlData;
  // The loop uses one id for both lists, so a difference in length has to stop the test here.
  ASSERT_EQ(picker.girlItems.size(), companions.size());
  for (int id = 0; id < CountOf(companions); ++id) {
    picker.SetUseItem(id);
    player.Step();
    // The first picture of the skeleton's first part stands for the whole companion.
    EXPECT_TRUE(Shows(companions[id].dataSkeleton->Parts().front().pictures.front())) << id;
  }

  UIGameplay& screen = Start(TypeEquipment::GUN, 0);
  for (int id = 0; id < CountOf(Catalogue().backgroundList); ++id) {
    screen.UpdateNewBG(id);
    EXPECT_TRUE(Shows(Catalogue().backgroundList[id])) << id;
  }
}

}  // namespace
}  // namespace Halcyra
