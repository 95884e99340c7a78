#pragma once

namespace Halcyra::Content {

// Gives the running engine the two scenes and the resource templates.
void Register();

}  // namespace Halcyra::Content
