#pragma once

#include <vector>

namespace Halcyra {

class DataValue;

// A value that changes over a loop, whose last key leads back to its first.
class LoopingCurve final {
 public:
  explicit LoopingCurve(float constant = 0) : keys{{0, constant}} {}
  // From [[time, value], ...], with times that rise within the loop.
  LoopingCurve(const DataValue& data, float loopSeconds, float minValue, float maxValue);

  // Both take a time within the loop. The first comes to rest at each key; the second jumps there.
  float Eased(float time) const;
  float Stepped(float time) const { return KeyBefore(time).value; }

 private:
  struct Key {
    float time;
    float value;
  };

  std::vector<Key>::const_iterator FirstLaterThan(float time) const;
  Key KeyBefore(float time) const;
  Key KeyAfter(float time) const;

  std::vector<Key> keys;
  float loopSeconds = 1;
};

}  // namespace Halcyra
