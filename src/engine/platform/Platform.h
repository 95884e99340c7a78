// Everything that the engine needs from a host. The host owns each piece and keeps it alive for the whole run.
// What a host pushes instead (touches, the screen's size, the background) goes through Engine.
#pragma once

namespace Halcyra {

class AssetSource;
class Cameras;
class Clocks;
class Diagnostics;
class Http;
class Phone;
class Storage;

struct Platform {
  AssetSource& assets;
  Cameras& cameras;
  Clocks& clocks;
  Diagnostics& diagnostics;
  Http& http;
  Phone& phone;
  Storage& storage;

  static const Platform& Current();
};

}  // namespace Halcyra
