/*
 * Reads time and value pairs and interpolates between the two keys around a time, wrapping from
 * the last to the first. The constructor ensures at least one key and strictly rising times before
 * the loop's end, and the binary search and both neighbour look-ups rely on that.
 */
#include "engine/assets/LoopingCurve.h"

#include <algorithm>

#include "engine/assets/DataFile.h"

namespace Halcyra {

LoopingCurve::LoopingCurve(const DataValue& data, float loopSeconds, float minValue, float maxValue)
    : loopSeconds(loopSeconds) {
  for (const DataValue& key : data.Items(1)) {
    const std::vector<DataValue> pair = key.Items(2);
    const float time = pair[0].Float(0, loopSeconds);
    if (time == loopSeconds) key.Reject("must come before the loop's end");
    if (!keys.empty() && time <= keys.back().time) key.Reject("must come later than the key before it");
    keys.push_back({time, pair[1].Float(minValue, maxValue)});
  }
}

float LoopingCurve::Eased(float time) const {
  const Key from = KeyBefore(time);
  const Key to = KeyAfter(time);
  return from.value + (to.value - from.value) * glm::smoothstep(from.time, to.time, time);
}

std::vector<LoopingCurve::Key>::const_iterator LoopingCurve::FirstLaterThan(float time) const {
  return std::partition_point(keys.begin(), keys.end(), [time](const Key& key) { return key.time <= time; });
}

LoopingCurve::Key LoopingCurve::KeyBefore(float time) const {
  const auto later = FirstLaterThan(time);
  // With a loop of 2 s and keys at 0.5 and 1.5, time 0.2 gets the last key moved to -0.5; KeyAfter
  // likewise answers 1.8 with the first key at 2.5.
  return later == keys.begin() ? Key{keys.back().time - loopSeconds, keys.back().value} : *(later - 1);
}

LoopingCurve::Key LoopingCurve::KeyAfter(float time) const {
  const auto later = FirstLaterThan(time);
  return later == keys.end() ? Key{keys.front().time + loopSeconds, keys.front().value} : *later;
}

}  // namespace Halcyra
