/*
 * Turns the notification file into a map from kind to titles and contents, rejecting unknown kinds
 * and empty texts as it reads.
 */
#include "content/scenes/Notifications.h"

#include "engine/assets/DataFile.h"

namespace Halcyra::Content {
namespace {

constexpr const char* kPath = "data/notifications.json";

// The match is exact, so "spin" in lower case is refused. A new kind has to be added to this list
// and to the message below.
TypeNoti KindNamed(const std::string& name, const DataValue& entry) {
  for (const auto& [known, kind] : {std::pair{"None", TypeNoti::None}, std::pair{"Spin", TypeNoti::Spin},
                                    std::pair{"Open_App", TypeNoti::Open_App}}) {
    if (name == known) return kind;
  }
  // No return follows, so Reject must not come back.
  entry.Reject("is not a kind of notification: None, Spin or Open_App");
}

std::vector<std::string> LoadTexts(const DataValue& list) {
  std::vector<std::string> texts;
  // At least one text is required, so whoever picks from a list can count on finding something.
  for (const DataValue& item : list.Items(1)) {
    texts.push_back(item.String());
    if (texts.back().empty()) item.Reject("must not be empty");
  }
  return texts;
}

}  // namespace

DataNotification LoadNotifications() {
  const DataFile file = DataFile::Load(kPath);
  DataNotification notifications;
  for (const auto& [name, entry] : file.Root().Members()) {
    notifications.DictDataNoti[KindNamed(name, entry)] = {LoadTexts(entry["ListTitles"]),
                                                          LoadTexts(entry["ListContents"])};
  }
  return notifications;
}

}  // namespace Halcyra::Content
