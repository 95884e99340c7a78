/*
 * Fills the catalogue with tips, juices, tanks and vapes, each read from its own list in the data.
 * Models are loaded at once, while the stored lambdas build the objects later and hold the models
 * by reference, so the models must outlive the templates. A vape is put together from a box
 * template and a tank template under one container, and so the tanks have to be loaded before the
 * vapes.
 */
#include "content/items/Vapes.h"

#include "content/items/ItemModel.h"
#include "content/kit/Pulse.h"
#include "content/kit/Ui.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Model.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DataTextureSkin.h"
#include "game/play/vape/Box.h"
#include "game/play/vape/Tank.h"
#include "game/play/vape/Vape.h"

namespace Halcyra::Content {
namespace {

// A body hangs below the joint further than a tank rises above it.
constexpr float kJointHeight = 90;
constexpr float kFireCoatSize = 300;
constexpr Vec2 kGaugeSize{120, 16};

Template<Box> BoxTemplate(Model& model) {
  return {"Box", [&model](SceneObject& root) {
            model.BuildUnder(root);
            // The glow hangs on the model's FireButton node, which is why LoadVapes lists that
            // node among the model's needs.
            auto glow = Ui().Picture(model.Node(root, "FireButton"), "imgBtnFireCoat", "glow");
            glow.Size(kFireCoatSize).Additive().With<Pulse>(0.08f, 0.3f).Hidden()->isInModel = true;
            root.Add<Box>().imgBtnFireCoat = glow;
          }};
}

Template<Tank> TankTemplate(Model& model) {
  return {"Tank", [&model](SceneObject& root) {
            // This has to come first, since the Node calls below look for their parts in what it
            // builds under the root.
            model.BuildUnder(root);
            auto gauge = Ui().Frame(model.Node(root, "Gauge"), "imgJuice", 0).Size(kGaugeSize);
            gauge->fill = Image::Fill::FromLeft;
            gauge->isInModel = true;

            Tank& tank = root.Add<Tank>();
            tank.imgJuice = gauge;
            tank.juiceRenderer = model.Node(root, "Juice").Get<MeshRenderer>();
          }};
}

ObjectTemplate TipTemplate(Model& model) {
  return {"Tip", [&model](SceneObject& root) { model.BuildUnder(root); }};
}

Template<Vape> VapeTemplate(const Template<Box>& box, const Template<Tank>& tank) {
  return {"Vape", [box, tank](SceneObject& root) {
            Vape& vape = root.Add<Vape>();
            vape.rectTransform = root.AddChild("rectTransform");
            // The screen fit sits between rectTransform and the container, so moving or scaling
            // rectTransform carries the fitted content along.
            vape.container = AddScreenFit(*vape.rectTransform).AddChild("container");
            vape.container->SetAnchoredY(kJointHeight);
            vape.currentTank = tank.Instantiate(&*vape.container);
            vape.currentBox = box.Instantiate(&*vape.container);
          }};
}

}  // namespace

void LoadVapes(const DataValue& data, DataTextureSkin& catalogue) {
  for (const DataValue& tip : data["tips"].Items(1)) catalogue.vapeTipPrefab.push_back(TipTemplate(LoadItemModel(tip)));

  for (const DataValue& juice : data["juices"].Items()) {
    catalogue.vapeJuiceIcon.push_back(juice["icon"].LoadSprite());
    catalogue.vapeJuiceColor.push_back(juice["color"].HtmlColor());
  }

  for (const DataValue& tank : data["tanks"].Items(1)) {
    catalogue.vapeTankIcon.push_back(tank["icon"].LoadSprite());
    catalogue.vapeTankPrefab.push_back(TankTemplate(LoadItemModel(tank, {.nodes = {"Gauge"}, .meshes = {"Juice"}})));
  }

  // The highest tank index that a vape may name: 2 if there are three tanks. It can only be worked
  // out once the loop above has filled the list.
  const int lastTank = static_cast<int>(catalogue.vapeTankPrefab.size()) - 1;
  for (const DataValue& vape : data["vapes"].Items(1)) {
    // One template goes both into vapeBoxPrefab and into the vape, so a body built alone matches
    // the one on the finished vape.
    const Template<Box> box = BoxTemplate(LoadItemModel(vape, {.nodes = {"FireButton"}}));
    catalogue.vapeIcon.push_back(vape["icon"].LoadSprite());
    catalogue.vapeBoxPrefab.push_back(box);
    catalogue.vapePrefab.push_back(VapeTemplate(box, catalogue.vapeTankPrefab.at(vape["tank"].Int(0, lastTank))));
  }
}

}  // namespace Halcyra::Content
