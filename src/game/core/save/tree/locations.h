#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/codecs.h"
#include "engine/base/fields/fields_fwd.h"
#include "game/core/save/location_object.h"
#include "game/core/save/tree/save_data.h"

namespace core::save {

/// A location's objects, each with its JSON as it was last written. A farm has thousands, and a
/// save turns only those to text that have changed since.
class ObjectRecords {
 public:
  const std::vector<LocationObject>& Items() const { return items; }

  void Add(LocationObject object);
  /// `json` is the object's text, when the caller has it already.
  void Set(std::size_t place, LocationObject object, std::string json = "");
  void Erase(std::size_t place);
  void Assign(std::vector<LocationObject> objects);

  void Read(const engine::Value& value, engine::Reading reading);
  void Write(engine::JsonWriter& writer) const;
  void CopyTo(ObjectRecords& to, const engine::Copies& copies) const;

 private:
  std::vector<LocationObject> items;
  /// In step with `items`: empty for one that has not been written since it changed.
  mutable std::vector<std::string> texts;
};

struct Location {
  static void Describe(engine::Fields<Location>& fields);

  int locationID = 0;
  ObjectRecords objects;
  std::vector<ZoneObject> zones;
};

/// The world objects and zones of every location that the player has been to.
/// Objects are matched by their `GlobalID`, and zones by their `NameKey`.
class Locations : public SaveData {
 public:
  static void Describe(engine::Fields<Locations>& fields);

  Locations() : SaveData("locations") {}

  /// A copy of the location's objects.
  std::vector<LocationObject> GetObjects(int locationID) const;
  /// The objects themselves, for a quick look: the view ends with the next change.
  std::span<const LocationObject> ViewObjects(int locationID) const;

  /// Does nothing when the location holds that object already.
  void AddObject(LocationObject locationObject, int locationID);
  /// Replaces the object, or else adds it.
  void UpdateObject(LocationObject locationObject, int locationID);
  /// Replaces all objects of the location.
  void UpdateObjects(int locationID, std::vector<LocationObject> locationObjects);
  void RemoveObject(std::string_view objectGlobalID, int locationID);
  void RemoveObject(const LocationObject& locationObject, int locationID) {
    RemoveObject(locationObject.GlobalID, locationID);
  }

  std::vector<ZoneObject> GetZones(int locationID) const;
  /// The zone, until the next change; or none.
  const ZoneObject* GetZoneObject(int locationID, std::string_view nameKey) const;

  /// Does nothing when the location holds that zone already.
  void AddZone(ZoneObject zoneObject, int locationID);
  /// Replaces the zone if its pollution differs, or else adds it.
  void UpdateZone(ZoneObject zoneObject, int locationID);

 private:
  int IndexOf(int locationID) const;  ///< -1 when it has no record.
  int IndexOrAdd(int locationID);
  std::string LocationPath(int index) const;
  void RecordLocation(int index);

  std::vector<Location> data;
};

}  // namespace core::save

template <>
struct engine::Codec<core::save::ObjectRecords> {
  static void Read(core::save::ObjectRecords& to, const Value& value, Reading reading) {
    to.Read(value, reading);
  }
  static void Write(const core::save::ObjectRecords& from, JsonWriter& writer) {
    from.Write(writer);
  }
  static void Copy(const core::save::ObjectRecords& from, core::save::ObjectRecords& to,
                   const Copies& copies) {
    from.CopyTo(to, copies);
  }
};
