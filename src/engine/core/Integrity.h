// Whether a file is still as it was written. The decoders skip their formats' checksums: they would show or play
// damage as it is, or stumble over it in the middle of play.
#pragma once

#include <string_view>

namespace Halcyra {

// PNG or JPEG. The latter has no checksum, so of it this tells only that its structure is sound.
bool IsWholePicture(std::string_view file);
bool IsWholeOgg(std::string_view file);

}  // namespace Halcyra
