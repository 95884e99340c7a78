/*
 * Wraps parsed JSON in small views that each pair a node with its printable path, so that a bad
 * value can name itself. Indexing and listing make new views with longer paths, and the typed
 * readers check kind and range before they convert. Has and operator[] also record the path in the
 * run's Assets, and FieldsNotIn finds unread fields by building the same strings and looking them
 * up. The views point into the tree that DataFile shares, so a DataFile must outlive them.
 */
#include "engine/assets/DataFile.h"

#include <fmt/core.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/Assets.h"

namespace Halcyra {
namespace {

// A value carries its whole path, so walking a file costs the square of its depth.
constexpr int kDeepestNesting = 32;

// The asset's own complaint names its file; this adds the field that asked for it.
template <typename Load>
decltype(auto) LoadNamedBy(const DataValue& value, Load load) {
  // Read outside the try, since String's own complaint already names the field and would otherwise
  // name it twice.
  const std::string path = value.String();
  try {
    return std::invoke(load, Assets::Current(), path);
  } catch (const std::runtime_error& error) {
    value.Reject(error.what());
  }
}

std::string MemberPath(std::string_view where, std::string_view key) {
  // The root's path ends in a colon, so its members follow a space and deeper ones a dot:
  // "a.json:" and "guns" give "a.json: guns", whose members start with "a.json: guns.".
  return fmt::format("{}{}{}", where, where.ends_with(':') ? ' ' : '.', key);
}

void NoteAsked(const std::string& path) {
  if (Assets::Exists()) Assets::Current().askedFields.insert(path);
}

}  // namespace

bool DataValue::Has(std::string_view key) const {
  // Asking for an optional field counts as reading it, even if it is absent. On anything but an
  // object the answer is false and nothing is noted.
  if (value->is_object()) NoteAsked(MemberPath(where, key));
  return value->contains(std::string(key));
}

DataValue DataValue::operator[](std::string_view key) const {
  if (!value->is_object()) Reject("must be an object");
  const auto member = value->find(std::string(key));
  const std::string path = MemberPath(where, key);
  NoteAsked(path);
  // A missing member has no node of its own, so the parent's stands in, just to carry the missing
  // field's path into the message.
  if (member == value->end()) DataValue(*value, path).Reject("is missing");
  return {*member, path};
}

std::vector<DataValue> DataValue::Items(size_t minCount) const {
  if (!value->is_array()) Reject("must be a list");
  if (value->size() < minCount) Reject(fmt::format("must list at least {}", minCount));
  std::vector<DataValue> items;
  // The size before the new entry is added is that entry's index.
  for (const nlohmann::json& item : *value) items.emplace_back(item, fmt::format("{}[{}]", where, items.size()));
  return items;
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const {
  if (!value->is_object()) Reject("must be an object");
  std::vector<std::pair<std::string, DataValue>> members;
  // Going through operator[] notes each member as asked for.
  for (const auto& member : value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
  return members;
}

std::vector<DataValue> DataValue::AllTexts() const {
  std::vector<DataValue> texts;
  // A stack instead of recursion. The last entry is taken first, so the texts of a list ["a", "b"]
  // come out as "b", "a".
  for (std::vector<DataValue> open{*this}; !open.empty();) {
    const DataValue next = std::move(open.back());
    open.pop_back();
    if (next.value->is_string()) texts.push_back(next);
    if (next.value->is_array()) {
      for (DataValue& item : next.Items()) open.push_back(std::move(item));
    } else if (next.value->is_object()) {
      // Not Members(), which would count each field as read.
      for (const auto& member : next.value->items()) {
        open.emplace_back(member.value(), MemberPath(next.where, member.key()));
      }
    }
  }
  return texts;
}

bool DataValue::Bool() const {
  if (!value->is_boolean()) Reject("must be true or false");
  return value->get<bool>();
}

int DataValue::Int(int min, int max) const {
  // The range is compared as a double before the conversion below, so a number too large for an
  // int is rejected rather than cut. 3.0 fails too, as JSON with a fraction is no integer here.
  if (!value->is_number_integer() || !IsWithin(min, max)) {
    Reject(fmt::format("must be a whole number from {} to {}", min, max));
  }
  return value->get<int>();
}

float DataValue::Float(float min, float max) const {
  // Half a float's last digit, so that a limit written in the file counts as within.
  constexpr double kSlack = 1e-7;
  // A min of 0.1f is really about 0.1000000015, so a written 0.1 lies below it; the slack of 1e-8
  // lets it pass, and the clamp then returns min itself. A limit of 0 has no slack.
  if (!value->is_number() || !IsWithin(min - std::abs(min) * kSlack, max + std::abs(max) * kSlack)) {
    Reject(fmt::format("must be a number from {} to {}", min, max));
  }
  return static_cast<float>(std::clamp<double>(value->get<double>(), min, max));
}

std::string DataValue::String() const {
  if (!value->is_string()) Reject("must be a text");
  return value->get<std::string>();
}

Vec2 DataValue::Point() const {
  constexpr float kFar = 1e5f;
  const std::vector<DataValue> items = Items();
  if (items.size() != 2) Reject("must be [x, y]");
  return {items[0].Float(-kFar, kFar), items[1].Float(-kFar, kFar)};
}

Color DataValue::HtmlColor() const {
  const auto color = ParseHtmlColor(String());
  if (!color) Reject("must be a colour such as #FFC62B");
  return *color;
}

const Sprite* DataValue::LoadSprite() const { return LoadNamedBy(*this, &Assets::GetSprite); }

const AudioClip* DataValue::LoadSound() const { return LoadNamedBy(*this, &Assets::GetSound); }

Model& DataValue::LoadModel() const { return LoadNamedBy(*this, &Assets::GetModel); }

DataFile DataValue::LoadData() const { return {String(), LoadNamedBy(*this, &Assets::ReadFile)}; }

void DataValue::Preload() const { LoadNamedBy(*this, &Assets::Preload); }

void DataValue::Reject(std::string_view reason) const {
  // RejectAsset adds its own colon, so the root's is cut off.
  RejectAsset(where.ends_with(':') ? where.substr(0, where.size() - 1) : where, reason);
}

std::vector<std::string> DataValue::FieldsNotIn(const std::set<std::string, std::less<>>& asked) const {
  std::vector<std::string> fields;
  for (std::vector<DataValue> open{*this}; !open.empty();) {
    const DataValue next = std::move(open.back());
    open.pop_back();
    if (next.value->is_array()) {
      for (DataValue& item : next.Items()) open.push_back(std::move(item));
    } else if (next.value->is_object()) {
      for (const auto& member : next.value->items()) {
        std::string path = MemberPath(next.where, member.key());
        // An unread field is listed without going into it, so a whole unread object shows up once
        // and not once for each of its members.
        if (!asked.contains(path)) {
          fields.push_back(std::move(path));
        } else {
          open.emplace_back(member.value(), std::move(path));
        }
      }
    }
  }
  return fields;
}

// The value must be a number already, or get throws the library's own error without a path.
// Callers test the type first.
bool DataValue::IsWithin(double min, double max) const {
  const auto number = value->get<double>();
  return number >= min && number <= max;
}

DataFile DataFile::Load(std::string_view assetPath) {
  return {std::string(assetPath), Assets::Current().ReadFile(assetPath)};
}

DataFile::DataFile(std::string name, std::string_view json) : name(std::move(name)) {
  // Called by the parser as it goes, so deep nesting stops the parse early. RejectAsset throws no
  // JSON exception and so passes the catch below unchanged. The parameter `name` has been moved
  // from, hence this->name.
  const auto limitDepth = [this](int depth, auto /*event*/, const auto& /*value*/) {
    if (depth > kDeepestNesting) RejectAsset(this->name, "is nested too deeply");
    return true;
  };
  try {
    root = std::make_shared<const nlohmann::json>(nlohmann::json::parse(json, limitDepth));
  } catch (const nlohmann::json::exception& error) {
    RejectAsset(this->name, fmt::format("is not valid JSON: {}", error.what()));
  }
}

DataValue DataFile::Root() const { return {*root, name + ':'}; }

}  // namespace Halcyra
