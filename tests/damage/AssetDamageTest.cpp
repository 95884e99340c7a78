// A spoilt asset stops the loading with one line that names it, or else the whole game can be played.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "damage/AssetFiles.h"
#include "damage/Damage.h"
#include "damage/Tour.h"
#include "damage/Trial.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/render/Sprite.h"

namespace Halcyra {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Optional;
using Spoiler = Spoilt (*)(const std::string&, Random&);

// Only the web page shows it.
constexpr const char* kAppIcon = "app_icon.png";

// Reads through a FileAssets of its own, so the patches of a trial do not show in it. A missing
// file throws at value().
std::string Original(const std::string& path) { return FileAssets().Read(path).value(); }

// All but the remote configuration, which is empty.
std::vector<std::string> DataFiles() {
  std::vector<std::string> paths = AssetFiles(".json");
  std::erase(paths, "data/remote_config.json");
  return paths;
}

std::vector<std::string> Pictures() {
  std::vector<std::string> paths = AssetFiles(".png");
  // The loading does not ask for this one, so damage to it would not be refused.
  std::erase(paths, kAppIcon);
  return paths;
}

// Has to come before the trial's Load, which is what reads the patched bytes. The damage is drawn
// from the trial's own random numbers, so the same seed spoils the file in the same way.
Spoilt Patch(Trial& trial, const std::string& path, Spoiler spoil) {
  Spoilt spoilt = spoil(Original(path), trial.random);
  trial.player.host.assets.patches[path] = spoilt.bytes;
  return spoilt;
}

void ExpectRefusedOrPlayed(Trial& trial, const std::string& path, Spoiler spoil) {
  // This line also does the damage: Patch runs while the trace message is put together.
  SCOPED_TRACE(path + ": " + Patch(trial, path, spoil).how);
  const auto refusal = trial.Load();
  if (!refusal) {
    EXPECT_NO_THROW(Tour(trial.player).Take());
    return;
  }
  // The loss of a skin shows where its id is used.
  const bool isLostSkin = std::regex_search(*refusal, std::regex(R"(^data/\w+\.json: \S+\.(idSkin|Id|IdType): )"));
  // Damage to data/guns.json may cost a gun its place in the list, and the complaint then comes
  // from another file, in the form "data/rewards.json: endGame[0].Id: ". Such a message is
  // accepted without the spoilt file's name.
  EXPECT_TRUE(isLostSkin || refusal->find(path) != std::string::npos) << *refusal;
}

struct Field {
  std::string file;
  json::json_pointer place;
};

// One of each kind: the fields of a list's later entries are like those of its first.
std::vector<Field> Fields() {
  std::vector<Field> fields;
  std::set<std::string> kinds;
  for (const std::string& file : DataFiles()) {
    for (const json::json_pointer& place : PlacesIn(json::parse(Original(file)))) {
      // List indices are dropped, so "/guns/0/icon" and "/guns/1/icon" both become "/guns//icon"
      // and only the first is kept. The file's name is put in front below, so like-named fields of
      // two files stay apart.
      const std::string kind = std::regex_replace(place.to_string(), std::regex(R"(/\d+)"), "/");
      if (kinds.insert(file.substr(file.rfind('/')) + kind).second) fields.push_back({file, place});
    }
  }
  return fields;
}

// As in "guns[0].icon".
std::string NameOf(const json::json_pointer& place) {
  // "/guns/0/icon" becomes "/guns[0]/icon", then ".guns[0].icon", and loses its first character.
  // The place must not be the root, whose text is empty; PlacesIn leaves that out.
  std::string name = std::regex_replace(place.to_string(), std::regex(R"(/(\d+))"), "[$1]");
  std::replace(name.begin(), name.end(), '/', '.');
  return name.substr(1);
}

std::optional<std::string> LoadWith(Trial& trial, const Field& field, const json& value) {
  json document = json::parse(Original(field.file));
  // at() throws if the place does not exist, so a case that points to a renamed field fails
  // instead of quietly adding a new one.
  document.at(field.place) = value;
  trial.player.host.assets.patches[field.file] = document.dump();
  return trial.Load();
}

TEST(AssetDamageTest, EveryFileIsReadWhileLoadingAndEveryPictureDecodes) {
  Trial trial{0};
  ASSERT_EQ(trial.Load(), std::nullopt);
  // A copy, taken before the loop below asks for pictures itself, so it holds only what the
  // loading requested.
  const std::set<std::string> loaded = trial.player.host.assets.requested;
  for (const std::string& path : AssetFiles()) {
    EXPECT_TRUE(loaded.contains(path) || path == kAppIcon) << path << " is not used, or not until it is too late";
    // Decoded here explicitly, so a shipped picture that cannot be decoded is found even if the
    // loading has only asked for it.
    if (path.ends_with(".png") || path.ends_with(".jpg")) Assets::Current().GetSprite(path)->loadPixels();
  }
}

// Nothing would tell of a misspelt optional field, or of one that the game has stopped reading.
TEST(AssetDamageTest, EveryFieldIsReadWhileLoadingAndAnUnknownOneIsNamedWithItsFile) {
  // Loads the game with the given guns file and lists the fields, in all data files, that the
  // loading did not ask for. The record of asked fields belongs to the current assets, so it is
  // read while the trial is still alive.
  const auto unread = [](const std::string& guns) {
    Trial trial{0};
    trial.player.host.assets.patches["data/guns.json"] = guns;
    std::vector<std::string> fields;
    if (trial.Load()) return fields;
    for (const std::string& path : DataFiles()) {
      for (std::string& field : DataFile::Load(path).Root().FieldsNotIn(Assets::Current().askedFields)) {
        fields.push_back(std::move(field));
      }
    }
    return fields;
  };
  EXPECT_THAT(unread(Original("data/guns.json")), testing::IsEmpty());
  json guns = json::parse(Original("data/guns.json"));
  // A field that the game does not know, in the second gun, so the expected name also proves that
  // the index is right.
  guns["guns"][1]["fireRate"] = 20;
  EXPECT_THAT(unread(guns.dump()), testing::ElementsAre("data/guns.json: guns[1].fireRate"));
}

TEST(AssetDamageTest, AMistypedFieldIsNamedWithItsFile) {
  const std::vector<Field> fields = Fields();
  RunTrials(12, [&](Trial& trial) {
    const Field& field = trial.InTurn(fields);
    // For the first gun's icon the message has to contain "data/guns.json: guns[0].icon: ".
    EXPECT_THAT(LoadWith(trial, field, nullptr), Optional(HasSubstr(field.file + ": " + NameOf(field.place) + ": ")));
  });
}

TEST(AssetDamageTest, AnAssetThatDoesNotSuitItsEntryIsNamedWithTheField) {
  struct Case {
    const char* file;
    const char* place;
    const char* value;
    const char* complaint;
  };
  // All the values are texts, as the fields require, so it takes a look at the asset itself to
  // refuse them: a model without the node or the animation, a rig that does not exist, and a name
  // with a line break in it.
  const Case cases[] = {
      {"data/guns.json", "/guns/1/model", "models/special/cryo.glb", "no node 'Eject'"},
      {"data/rackets.json", "/flies/1/model", "models/tips/bore.glb", "no animation 'Flap'"},
      {"data/companions.json", "/companions/2/rig", "gone.json", "gone.json: the asset is missing"},
      {"data/backgrounds.json", "/backgrounds/0/picture", "two\nlines", "the asset is missing"},
  };
  for (const Case& fault : cases) {
    Trial trial{0};
    const Field field{fault.file, json::json_pointer(fault.place)};
    EXPECT_THAT(LoadWith(trial, field, fault.value),
                Optional(testing::AllOf(testing::StartsWith(field.file + ": " + NameOf(field.place) + ": "),
                                        HasSubstr(fault.complaint))));
  }
}

// A terminal or a log viewer would take such bytes for commands, or garble them.
TEST(AssetDamageTest, ARefusalQuotesTheFilesBytesPrintably) {
  const std::string model = AssetFiles(".glb").at(0);
  std::string spoiltModel = Original(model);
  // The first byte of the description's text.
  spoiltModel[spoiltModel.find('{') + 1] = '\xDD';
  const std::pair<std::string, std::string> cases[] = {
      {"data/rackets.json", "{\"flies\": \xD3\x1B[2J}"},
      {model, spoiltModel},
  };
  for (const auto& [path, bytes] : cases) {
    Trial trial{0};
    trial.player.host.assets.patches[path] = bytes;
    const auto refusal = trial.Load();
    ASSERT_TRUE(refusal) << path;
    // The offending byte has to appear spelt out, as the four characters \xD3 or \xDD, and no raw
    // byte from 0x80 up may be left in the message.
    EXPECT_THAT(*refusal, testing::ContainsRegex(R"(\\x(D3|DD))"));
    EXPECT_THAT(*refusal, testing::Not(testing::ContainsRegex("[\x80-\xFF]")));
  }
}

TEST(AssetDamageTest, AModelThatLacksWhatItsTemplateNeedsIsRefused) {
  struct Case {
    const char* model;
    std::string_view text;
    std::string_view replacement;  // As long as the text.
    const char* complaint;
  };
  const Case cases[] = {
      {"models/sabers/ronin.glb", "BladeCore", "BladeCare", "no material 'BladeCore'"},
      {"models/tanks/cage.glb", R"("mesh":)", R"("mush":)", "no mesh 'Juice'"},
      {"models/guns/pistol.glb", R"("children":)", R"("chaldren":)", "models/guns/pistol.glb"},
      {"models/tips/bell.glb", "NORMAL", "FORMAL", "triangles with normals"},
  };
  for (const Case& fault : cases) {
    std::string bytes = Original(fault.model);
    // Replaces every occurrence. The equal length keeps the sizes stored in the binary file right,
    // so the reader gets as far as the changed name. The search resumes at the same spot, so a
    // replacement that contained its own text would never let the loop end.
    for (size_t at = 0; (at = bytes.find(fault.text, at)) != std::string::npos;) {
      bytes.replace(at, fault.text.size(), fault.replacement);
    }
    Trial trial{0};
    trial.player.host.assets.patches[fault.model] = bytes;
    EXPECT_THAT(trial.Load(), Optional(testing::AllOf(HasSubstr(fault.model), HasSubstr(fault.complaint))));
  }
}

TEST(AssetDamageTest, EndlessNestingIsRefused) {
  constexpr size_t kDepth = 200'000;
  Trial trial{0};
  // The brackets are balanced, so only the depth is wrong. A parser that recursed once per level
  // without a limit could run out of stack here.
  trial.player.host.assets.patches["data/guns.json"] = std::string(kDepth, '[') + std::string(kDepth, ']');
  EXPECT_THAT(trial.Load(), Optional(HasSubstr("data/guns.json")));
}

TEST(AssetDamageTest, SpoiltDataFiles) {
  const std::vector<std::string> files = DataFiles();
  RunTrials(8, [&](Trial& trial) {
    // About one trial in eight damages raw bytes, which tends to break the syntax and be refused
    // at once. The others stay valid JSON and so reach the checks behind the parser.
    ExpectRefusedOrPlayed(trial, trial.InTurn(files), trial.random.Int(0, 8) == 0 ? SpoilBytes : SpoilJson);
  });
}

TEST(AssetDamageTest, SpoiltModels) {
  const std::vector<std::string> files = AssetFiles(".glb");
  RunTrials(5, [&](Trial& trial) {
    // One trial in four damages any part of the file; the rest change only its JSON description
    // and keep the container intact.
    ExpectRefusedOrPlayed(trial, trial.InTurn(files), trial.random.Int(0, 4) == 0 ? SpoilBytes : SpoilModel);
  });
}

// These formats carry checksums, so no damage gets by.
TEST(AssetDamageTest, SpoiltPicturesAndSoundsAreRefused) {
  std::vector<std::string> files = Pictures();
  for (const std::string& sound : AssetFiles(".ogg")) files.push_back(sound);
  RunTrials(10, [&](Trial& trial) {
    const std::string& path = trial.InTurn(files);
    SCOPED_TRACE(path + ": " + Patch(trial, path, SpoilBytes).how);
    EXPECT_THAT(trial.Load(), Optional(HasSubstr(path + ": ")));
  });
}

TEST(AssetDamageTest, ASpoiltFontIsRefused) {
  const std::string path = "fonts/display.otf";
  RunTrials(10, [&](Trial& trial) {
    SCOPED_TRACE(Patch(trial, path, SpoilBytes).how);
    EXPECT_THAT(trial.Load(), Optional(HasSubstr(path + ": ")));
  });
}

// JPEG has no checksum, so what the loading lets by is met when it is drawn.
TEST(AssetDamageTest, ASpoiltBackgroundIsRefusedOrHasTheSizeThatItClaims) {
  const std::vector<std::string> files = AssetFiles(".jpg");
  RunTrials(8, [&](Trial& trial) {
    const std::string& path = trial.InTurn(files);
    const Spoilt spoilt = Patch(trial, path, SpoilBytes);
    SCOPED_TRACE(path + ": " + spoilt.how);
    // An engine alone, without loading the game, so that the decoding can be tried directly on the
    // one picture.
    const Engine engine(trial.player.host.GetPlatform());
    try {
      const Sprite* sprite = Assets::Current().GetSprite(path);
      // The sprite's size is known before its pixels are, so the decoded picture has to match what
      // was promised.
      EXPECT_EQ(Vec2(sprite->loadPixels().size), sprite->size);
      // Spoilt bytes that are a beginning of the original mean that the file was cut, and that
      // must have thrown above.
      EXPECT_FALSE(Original(path).starts_with(spoilt.bytes)) << "a picture that was cut short got by";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(path + ": "));
    }
  });
}

}  // namespace
}  // namespace Halcyra
