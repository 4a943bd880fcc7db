/*
 * Scores a save by averaging the progress of its zones, with missing or misshapen parts of the
 * save read as empty. The first score reads the zone kinds out of the content's packs, to learn
 * which zones have no water. Later scores reuse that set, which nothing changes any more, so
 * threads can read it without a lock.
 */
#include "backend/ecology.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/catalogue.h"
#include "engine/assets/pack.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace backend {
namespace {

using engine::Value;

constexpr std::string_view kZoneKind = R"("$type":"ZoneData")";

/// A saved ratio of pollution, from 0 to 1.
double Ratio(const Value& zone, std::string_view name) {
  const Value& value = zone[name];
  return value.IsNumber() ? std::clamp(value.AsNumber(), 0.0, 1.0) : 0;
}

const Value::List& ListOr(const Value& value) {
  static const Value::List kNone;
  return value.IsList() ? value.AsList() : kNone;
}

}  // namespace

double Ecology::Of(const Value& state) {
  const std::set<std::string>& dry = DryZones();
  double sum = 0;
  int count = 0;
  for (const Value& location : ListOr(state["locations"]["data"])) {
    for (const Value& zone : ListOr(location["zones"])) {
      const Value& name = zone["NameKey"];
      const bool hasWater = !name.IsString() || !dry.contains(name.AsString());
      // With ground 0.3, water 0.6 and air 0, a zone with water has pollution 0.3 and adds 0.7 to
      // the sum; a dry one has 0.15 and adds 0.85.
      const double pollution =
          hasWater ? (Ratio(zone, "GroundPollution") + Ratio(zone, "WaterPollution") +
                      Ratio(zone, "AirPollution")) /
                         3
                   : (Ratio(zone, "GroundPollution") + Ratio(zone, "AirPollution")) / 2;
      sum += 1 - pollution;
      ++count;
    }
  }
  if (count == 0) return 0;
  // A mean of 0.8766 becomes 876.6, is rounded to 877 and comes out as 87.7.
  return std::round(sum / count * 1000) / 10;
}

const std::set<std::string>& Ecology::DryZones() {
  std::call_once(isRead, [this] {
    const std::optional<std::string> catalogue =
        engine::ReadFileIfPresent(contentFolder / engine::Catalogue::kFileName);
    if (!catalogue) return;
    // Failures are caught in here because one that left `call_once` would leave the flag unset,
    // and the next score would read the packs again.
    try {
      for (const engine::PackInfo& info : engine::Catalogue::Parse(*catalogue).packs) {
        const std::filesystem::path file = contentFolder / info.FileName();
        if (!std::filesystem::exists(file)) continue;
        const engine::Pack pack(file);
        for (const std::string& name : pack.Names()) {
          if (!name.ends_with(".asset")) continue;
          const std::string text = pack.Read(name);
          // Searching the raw text spares parsing assets of other kinds. The marker has to match
          // exactly, with no space after the colon.
          if (text.find(kZoneKind) == text.npos) continue;
          const Value zone = Value::Parse(text);
          const Value& water = zone["maxWaterPollution"];
          if (!(water.IsNumber() && water.AsNumber() > 0) && zone["nameKey"].IsString())
            dryZones.insert(zone["nameKey"].AsString());
        }
      }
    } catch (const std::exception& error) {
      engine::LogWarning("The zones' kinds cannot be read ({}); every zone counts its water",
                         error.what());
      // Zones found before the failure are dropped too, so a score does not depend on how far the
      // reading came.
      dryZones.clear();
    }
  });
  return dryZones;
}

}  // namespace backend
