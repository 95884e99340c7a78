#pragma once

#include "game/core/DataNotification.h"

namespace Halcyra::Content {

// Reads the texts of the phone's notifications from data/notifications.json, by kind. Every text must have words.
DataNotification LoadNotifications();

}  // namespace Halcyra::Content
