/*
 * Keeps the objects and zones of the visited locations, and records each change under a path made
 * of list positions. Lookups scan for the first match by locationID, GlobalID or NameKey.
 * Replacing one object or zone records just that entry, while adding or removing an object records
 * its whole location. The objects carry a cache of their JSON, which their changes keep in step,
 * so that writing the tree again converts only what has changed.
 */
#include "game/core/save/tree/locations.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"

namespace core::save {
namespace {

/// The index of the first record whose `member` equals `key`, or -1.
template <class Record, class Member, class Key>
int IndexIn(const std::vector<Record>& records, Member member, const Key& key) {
  // The scan is linear, and among duplicates the first one wins.
  const auto found = std::ranges::find(records, key, member);
  return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

int IndexOfObject(const Location& location, std::string_view globalID) {
  return IndexIn(location.objects.Items(), &LocationObject::GlobalID, globalID);
}

int IndexOfZone(const Location& location, std::string_view nameKey) {
  return IndexIn(location.zones, &ZoneObject::NameKey, nameKey);
}

// An object without a GlobalID could not be told from another such object, so it is logged and
// refused.
bool CheckGlobalID(const LocationObject& locationObject) {
  if (locationObject.GlobalID.empty()) engine::LogError("WTF GlobalID == -1");
  return !locationObject.GlobalID.empty();
}

}  // namespace

void ObjectRecords::Add(LocationObject object) {
  items.push_back(std::move(object));
  // The empty text marks the object as not yet written. Its JSON is never empty, so the mark is
  // unambiguous.
  texts.emplace_back();
}

// Without `json` the old text is replaced by an empty one, so the next Write converts the object
// again.
void ObjectRecords::Set(std::size_t place, LocationObject object, std::string json) {
  items.at(place) = std::move(object);
  texts.at(place) = std::move(json);
}

void ObjectRecords::Erase(std::size_t place) {
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(place));
  // Both lists lose the same place. Otherwise the objects behind it would be written with the text
  // of a neighbour.
  texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(place));
}

void ObjectRecords::Assign(std::vector<LocationObject> objects) {
  items = std::move(objects);
  texts.assign(items.size(), {});
}

void ObjectRecords::Read(const engine::Value& value, engine::Reading reading) {
  engine::Codec<std::vector<LocationObject>>::Read(items, value, reading);
  // The texts are dropped even if the number of objects is unchanged, since they belong to the
  // previous objects.
  texts.assign(items.size(), {});
}

void ObjectRecords::Write(engine::JsonWriter& writer) const {
  writer.BeginList();
  for (std::size_t place = 0; place < items.size(); ++place) {
    // Although the method is const, it fills the cache, so two threads must not write the same
    // records at once. With 1000 objects of which one has changed, one is converted and 999 texts
    // are reused.
    if (texts[place].empty()) texts[place] = engine::ToJson(items[place]);
    writer.Raw(texts[place]);
  }
  writer.EndList();
}

void ObjectRecords::CopyTo(ObjectRecords& to, const engine::Copies& copies) const {
  engine::Codec<std::vector<LocationObject>>::Copy(items, to.items, copies);
  // The texts are copied too, so that the copy need not convert unchanged objects again.
  to.texts = texts;
}

void Location::Describe(engine::Fields<Location>& fields) {
  fields.Optional("locationID", &Location::locationID);
  fields.Optional("objects", &Location::objects);
  fields.Optional("zones", &Location::zones);
}

void Locations::Describe(engine::Fields<Locations>& fields) {
  fields.Optional("data", &Locations::data);
}

std::vector<LocationObject> Locations::GetObjects(int locationID) const {
  const std::span<const LocationObject> objects = ViewObjects(locationID);
  return {objects.begin(), objects.end()};
}

std::span<const LocationObject> Locations::ViewObjects(int locationID) const {
  const int index = IndexOf(locationID);
  // An unknown location gives an empty view and is not added.
  if (index < 0) return {};
  return data[index].objects.Items();
}

void Locations::AddObject(LocationObject locationObject, int locationID) {
  if (!CheckGlobalID(locationObject)) return;
  // The location gets its record even when the object turns out to be there already.
  const int index = IndexOrAdd(locationID);
  if (IndexOfObject(data[index], locationObject.GlobalID) >= 0) return;

  data[index].objects.Add(std::move(locationObject));
  RecordLocation(index);
}

void Locations::UpdateObject(LocationObject locationObject, int locationID) {
  if (!CheckGlobalID(locationObject)) return;
  const int index = IndexOrAdd(locationID);
  const int place = IndexOfObject(data[index], locationObject.GlobalID);
  if (place < 0) {
    // IndexOrAdd has made the location by now, so AddObject finds it and only appends the object.
    AddObject(std::move(locationObject), locationID);
    return;
  }
  // The text is made once, for both the upload and the cache. It has to be made before the object
  // is moved, and uploaded before it is moved in turn. Object 5 of the location at index 2 gets a
  // path that ends in `.data.2.objects.5`. An object equal to the saved one is recorded as well.
  std::string json = engine::ToJson(locationObject);
  RecordUpload(fmt::format("{}.objects.{}", LocationPath(index), place), json);
  data[index].objects.Set(place, std::move(locationObject), std::move(json));
}

void Locations::UpdateObjects(int locationID, std::vector<LocationObject> locationObjects) {
  // An empty list is taken too: it clears the location, or adds it without objects.
  const int index = IndexOrAdd(locationID);
  data[index].objects.Assign(std::move(locationObjects));
  RecordLocation(index);
}

void Locations::RemoveObject(std::string_view objectGlobalID, int locationID) {
  const int index = IndexOf(locationID);
  const int place = index < 0 ? -1 : IndexOfObject(data[index], objectGlobalID);
  if (place < 0) return;

  // `objectGlobalID` may view the text of the very record that goes, so it must not be used after
  // this.
  data[index].objects.Erase(place);
  RecordLocation(index);
}

std::vector<ZoneObject> Locations::GetZones(int locationID) const {
  const int index = IndexOf(locationID);
  return index < 0 ? std::vector<ZoneObject>() : data[index].zones;
}

const ZoneObject* Locations::GetZoneObject(int locationID, std::string_view nameKey) const {
  const int index = IndexOf(locationID);
  const int place = index < 0 ? -1 : IndexOfZone(data[index], nameKey);
  return place < 0 ? nullptr : &data[index].zones[place];
}

void Locations::AddZone(ZoneObject zoneObject, int locationID) {
  const int index = IndexOrAdd(locationID);
  if (IndexOfZone(data[index], zoneObject.NameKey) >= 0) return;

  std::vector<ZoneObject>& zones = data[index].zones;
  zones.push_back(std::move(zoneObject));
  // The zone has been moved into the list, so its text is taken from there, and the size already
  // counts it.
  RecordAdd(LocationPath(index) + ".zones", engine::ToJson(zones.back()), zones.size());
}

void Locations::UpdateZone(ZoneObject zoneObject, int locationID) {
  const int index = IndexOrAdd(locationID);
  const int place = IndexOfZone(data[index], zoneObject.NameKey);
  if (place < 0) {
    AddZone(std::move(zoneObject), locationID);
    return;
  }
  ZoneObject& saved = data[index].zones[place];
  // The names match already, so this compares the pollution. An unchanged zone causes no upload.
  if (saved == zoneObject) return;

  saved = std::move(zoneObject);
  RecordUpload(fmt::format("{}.zones.{}", LocationPath(index), place), engine::ToJson(saved));
}

int Locations::IndexOf(int locationID) const {
  return IndexIn(data, &Location::locationID, locationID);
}

int Locations::IndexOrAdd(int locationID) {
  if (const int index = IndexOf(locationID); index >= 0) return index;
  // The location starts with only its ID, and is recorded at once, before paths that contain its
  // index are used.
  data.push_back({locationID});
  RecordAdd(PathOf("data"), engine::ToJson(data.back()), data.size());
  return static_cast<int>(data.size()) - 1;
}

std::string Locations::LocationPath(int index) const {
  return fmt::format("{}.data.{}", PATH(), index);
}

void Locations::RecordLocation(int index) {
  // The callback finds the location by index. The methods here append locations but erase none, so
  // an index keeps its meaning.
  RecordWhole(LocationPath(index), [this, index] { return engine::ToJson(data[index]); });
}

}  // namespace core::save
