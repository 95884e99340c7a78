/*
 * Turns gun data into catalogue entries: an icon and a template for each gun, in parallel lists.
 * Values are read while loading and captured by the templates, so a faulty entry shows up then,
 * not when a gun is built. FirearmTemplate and EnergyGunTemplate each load a model and supply an
 * outfit, which GunTemplate runs after setting up what both kinds share. Shells are made first,
 * because firearms look them up by name. The templates refer to their models without owning them,
 * so the models must outlive them.
 */
#include "content/items/Guns.h"

#include <map>

#include "content/items/ItemModel.h"
#include "content/items/MuzzleEffects.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Model.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/RigidBody.h"
#include "game/core/DataTextureSkin.h"
#include "game/play/gun/BulletShell.h"
#include "game/play/gun/Gun.h"
#include "game/play/gun/GunEventAnimation.h"

namespace Halcyra::Content {
namespace {

using Shells = std::map<std::string, Template<BulletShell>>;
// Gives a gun whatever it throws out.
using Outfit = std::function<void(Gun&)>;

// With the gun's impulse, slow enough for the eye to follow across the screen.
constexpr float kShellMass = 8;
// When the reload animation racks the action.
constexpr float kLoadedSeconds = 1.1f;
// Three times this still fits the counter.
constexpr int kLargestMagazine = 333;

// The builder runs once for each shell made, so every shell gets a body of its own. Only the model
// is shared, by reference.
Template<BulletShell> ShellTemplate(Model& model) {
  return {"BulletShell", [&model](SceneObject& root) {
            model.BuildUnder(root);
            auto& body = root.Add<RigidBody>();
            body.mass = kShellMass;
            root.Add<BulletShell>().BullRigid = body;
          }};
}

// Relies on the model having both "Shoot" and "Reload", which the two kinds of gun demand when
// they load it.
void AddAnimations(Gun& gun, const Model& model) {
  auto& animator = gun.Owner().Add<Animator>();
  animator.AddState(model.Animation("Shoot"));
  // Places the event 1.1 seconds into the clip, so the gun can count as loaded before the
  // animation has played out.
  animator.AddState(model.Animation("Reload"), {{"EventEndReload", kLoadedSeconds}});
  gun.anim = animator;
  gun.Owner().Add<GunEventAnimation>().owner = gun;
}

// The model must have a "Muzzle" node and both animations; the callers check this through
// LoadItemModel.
Template<Gun> GunTemplate(const DataValue& entry, Model& model, Outfit outfit) {
  const int bulletMax = entry["bulletMax"].Int(1, kLargestMagazine);
  const float maxTimePerShot = entry["maxTimePerShot"].Float(0.01f, 2);
  // The magazine read above is the upper limit, so the order counts: with a bulletMax of 30, a
  // burst may be 1 to 30.
  const int numberBurst = entry["numberBurst"].Int(1, bulletMax);
  const AudioClip* clipShoot = entry["clipShoot"].LoadSound();
  const AudioClip* clipReload = entry["clipReload"].LoadSound();
  // Copies the values and the outfit but refers to the model. The entry is not used inside, so the
  // data need not outlive loading.
  return {"Gun", [=, &model](SceneObject& root) {
            model.BuildUnder(root);
            Gun& gun = root.Add<Gun>();
            gun.bulletMax = bulletMax;
            gun.maxTimePerShot = maxTimePerShot;
            gun.numberBurst = numberBurst;
            gun.clipShoot = clipShoot;
            gun.clipReload = clipReload;
            gun.PointFx = model.Node(root, "Muzzle");
            AddAnimations(gun, model);
            // Runs last, because a firearm's outfit hangs its smoke and flash on PointFx, which is
            // set above.
            outfit(gun);
          }};
}

Template<Gun> FirearmTemplate(const DataValue& entry, const Shells& shells) {
  Model& model = LoadItemModel(entry, {.nodes = {"Muzzle", "Eject"}, .animations = {"Shoot", "Reload"}});
  const auto found = shells.find(entry["shell"].String());
  // Must come before found->second is read below, as there is nothing to read at end().
  if (found == shells.end()) entry["shell"].Reject("names none of the shells");
  const float flashScale = entry["flashScale"].Float(0.1f, 4);
  // The shell template is copied into the outfit, because the map is a local of LoadGuns and is
  // gone by the time a gun is built.
  return GunTemplate(entry, model, [&model, shell = found->second, flashScale](Gun& gun) {
    gun.BulletShellPrefab = shell;
    gun.BulletShellOffset = model.Node(gun.Owner(), "Eject");
    gun.SmokeInside = AddPowderSmoke(*gun.PointFx, flashScale);
    gun.MuzzleInside = AddPowderFlash(*gun.PointFx, flashScale);
  });
}

// Asks for no "Eject" node, since this kind throws out no shell. Its effect is a separate
// template, not a child of the muzzle.
Template<Gun> EnergyGunTemplate(const DataValue& entry) {
  Model& model = LoadItemModel(entry, {.nodes = {"Muzzle"}, .animations = {"Shoot", "Reload"}});
  // A new kind of discharge needs a word here as well as a case in LayersOf.
  const auto kind = entry["discharge"].OneOf<Discharge>({{"bolt", Discharge::Bolt},
                                                         {"lightning", Discharge::Lightning},
                                                         {"frost", Discharge::Frost},
                                                         {"beam", Discharge::Beam},
                                                         {"flare", Discharge::Flare},
                                                         {"rings", Discharge::Rings}});
  const ObjectTemplate discharge = DischargeTemplate(kind, entry["color"].HtmlColor());
  return GunTemplate(entry, model, [discharge](Gun& gun) { gun.MuzzlePrefab = discharge; });
}

}  // namespace

void LoadGuns(const DataValue& data, DataTextureSkin& catalogue) {
  Shells shells;
  for (const auto& shell : data["shells"].Members()) shells[shell.first] = ShellTemplate(LoadItemModel(shell.second));
  for (const DataValue& gun : data["guns"].Items(1)) {
    // Icon and template are appended together, so one index finds both, and the order in the file
    // becomes the order in the catalogue.
    catalogue.gunIcon.push_back(gun["icon"].LoadSprite());
    catalogue.gunPrefab.push_back(FirearmTemplate(gun, shells));
  }
  for (const DataValue& gun : data["specialGuns"].Items(1)) {
    catalogue.gunSpecialIcon.push_back(gun["icon"].LoadSprite());
    catalogue.gunSpecialPrefab.push_back(EnergyGunTemplate(gun));
  }
}

}  // namespace Halcyra::Content
