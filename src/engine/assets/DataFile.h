// Checked reading of the JSON that a designer tunes. Anything missing, mistyped or out of range throws
// std::runtime_error with a line that names the file and the field:
//
//   const DataFile file = DataFile::Load("data/guns.json");
//   for (const DataValue& gun : file.Root()["guns"].Items()) bullets = gun["bulletMax"].Int(1, 999);
//
// A DataValue is a view, valid as long as its file. The run's Assets note every field that is asked for, so that the
// tests can name one in a shipped file that nothing reads, such as a misspelt optional field.
#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace Halcyra {

class AudioClip;
class DataFile;
class Model;
struct Sprite;

class DataValue {
 public:
  DataValue(const nlohmann::json& value, std::string where) : value(&value), where(std::move(where)) {}

  bool Has(std::string_view key) const;
  DataValue operator[](std::string_view key) const;
  std::vector<DataValue> Items(size_t minCount = 0) const;
  std::vector<std::pair<std::string, DataValue>> Members() const;

  // Every text at or below this value.
  std::vector<DataValue> AllTexts() const;

  bool Bool() const;
  int Int(int min, int max) const;
  float Float(float min, float max) const;
  std::string String() const;
  // [x, y]
  Vec2 Point() const;
  // "#RRGGBB" or "#RRGGBBAA"
  Color HtmlColor() const;

  // A text that must be one of the names.
  template <typename T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string name = String();
    for (const auto& choice : choices) {
      if (choice.first == name) return choice.second;
    }
    Reject("'" + name + "' is not a known value");
  }

  // The asset that a text names by its path.
  const Sprite* LoadSprite() const;
  const AudioClip* LoadSound() const;
  Model& LoadModel() const;
  DataFile LoadData() const;
  void Preload() const;

  [[noreturn]] void Reject(std::string_view reason) const;

  // The fields at or below this value that `asked` lacks, each as "data/guns.json: guns[8].fireRate".
  std::vector<std::string> FieldsNotIn(const std::set<std::string, std::less<>>& asked) const;

 private:
  bool IsWithin(double min, double max) const;

  const nlohmann::json* value;
  std::string where;
};

class DataFile {
 public:
  static DataFile Load(std::string_view assetPath);
  DataFile(std::string name, std::string_view json);

  DataValue Root() const;

 private:
  std::string name;
  std::shared_ptr<const nlohmann::json> root;
};

}  // namespace Halcyra
