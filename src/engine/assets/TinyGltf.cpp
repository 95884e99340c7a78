// The library's writer needs this even without a file system.
#include <fstream>

#define TINYGLTF_IMPLEMENTATION
#include "engine/assets/TinyGltf.h"
