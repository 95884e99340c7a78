#pragma once

namespace Halcyra {
class SceneObject;
namespace UI {
class PopupSuggest;
}
}  // namespace Halcyra

namespace Halcyra::Content {

UI::PopupSuggest& BuildSuggestPopup(SceneObject& canvas);

}  // namespace Halcyra::Content
