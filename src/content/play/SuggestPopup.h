#pragma once

namespace Halcyra {
class PopupSuggest;
class SceneObject;
}  // namespace Halcyra

namespace Halcyra::Content {

PopupSuggest& BuildSuggestPopup(SceneObject& canvas);

}  // namespace Halcyra::Content
