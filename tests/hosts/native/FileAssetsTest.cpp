/*
 * Checks which folder FileAssets reads from and which files it accepts. Each test gets a fresh
 * temporary folder in place of the program's own and fills it as needed. Read gives the bytes,
 * nothing for a file that is absent, or an exception for one it refuses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "damage/AssetFiles.h"
#include "hosts/native/FileAssets.h"

namespace Halcyra {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kModel = "models/guns/pistol.glb";
constexpr const char* kCatalogue = "data/guns.json";

class FileAssetsTest : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(program); }

  static fs::path NewFolder() {
    std::string pattern = fs::temp_directory_path() / "halcyra-XXXXXX";
    // The call writes the unique name over the X's in place, so it needs a string that can be
    // changed.
    return mkdtemp(pattern.data());
  }

  void Put(const std::string& path, const std::string& bytes) const {
    fs::create_directories((assets / path).parent_path());
    std::ofstream(assets / path, std::ios::binary) << bytes;
  }

  const fs::path program = NewFolder();
  // Members are initialised in the order of their declaration, so this one has to stay below the
  // folder it is built from.
  const fs::path assets = program / "assets";
};

TEST_F(FileAssetsTest, EveryShippedAssetFitsItsKindsBoundWithRoomToSpare) {
  constexpr uintmax_t kRoom = 8;
  for (const std::string& path : AssetFiles()) {
    // Every asset must fit its bound eight times over, so it may grow a good deal before reading
    // it fails.
    EXPECT_LE(fs::file_size(fs::path(HALCYRA_ASSETS) / path) * kRoom, FileAssets::MostBytes(path)) << path;
  }
  EXPECT_EQ(FileAssets().Read(kModel).value().size(), fs::file_size(fs::path(HALCYRA_ASSETS) / kModel));
}

// Such a file was put in an asset's place. A huge one would cost seconds and gigabytes before it is refused.
TEST_F(FileAssetsTest, OnlyARegularFileOfAtMostItsKindsBoundIsRead) {
  const fs::path file = assets / kModel;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
      {"a device", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"a file one byte too large",
       [&] {
         std::ofstream{file};
         // Resizing sets the length without writing the bytes, but needs a file that exists, hence
         // the empty one created first.
         fs::resize_file(file, FileAssets::MostBytes(kModel) + 1);
       }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    // Writing and removing a file leaves its parent folder behind, in which the case then makes
    // its own object.
    Put(kModel, "");
    fs::remove(file);
    make();
    EXPECT_THAT([&] { FileAssets(program).Read(kModel); }, ThrowsMessage<std::runtime_error>(HasSubstr("it is")));
    // For the device this removes the link and not what it points to.
    fs::remove_all(file);
  }
  Put(kModel, std::string(FileAssets::MostBytes(kModel), 'g'));
  EXPECT_EQ(FileAssets(program).Read(kModel)->size(), FileAssets::MostBytes(kModel));
}

TEST_F(FileAssetsTest, AProgramsOwnAssetsFolderIsTheOnlyOne) {
  EXPECT_TRUE(FileAssets(program).Read(kCatalogue)) << "a program without one reads the source tree's";
  Put(kModel, "own");
  EXPECT_EQ(FileAssets(program).Read(kModel), "own");
  // The source tree has this catalogue, but once the program has a folder of its own, a file
  // absent there is not looked up elsewhere.
  EXPECT_EQ(FileAssets(program).Read(kCatalogue), std::nullopt);
}

}  // namespace
}  // namespace Halcyra
