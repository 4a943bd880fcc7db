/*
 * Keeps taken-up buildings in the inherited list and looks them up by kind; changes go through Add
 * and Remove, whose hooks record the basket.
 */
#include "game/core/save/tree/build_basket.h"

#include "engine/base/fields/fields.h"

namespace core::save {

void BuildBasket::AddObject(LocationObject locationObject) {
  // Parts of the scene have an ObjectID below 0 and are dropped without a record.
  if (locationObject.ObjectID >= 0) Add(std::move(locationObject));
}

void BuildBasket::AddObjects(std::vector<LocationObject> locationObjects) {
  for (LocationObject& locationObject : locationObjects) AddObject(std::move(locationObject));
}

int BuildBasket::GetCount(int objectID) const {
  return static_cast<int>(std::ranges::count(*this, objectID, &LocationObject::ObjectID));
}

void BuildBasket::RemoveObject(int objectID) {
  // Remove looks for the first record with the same fields. The reference points into the list
  // itself, which holds because Remove has finished with it before it erases.
  if (const LocationObject* building = GetLocationObject(objectID)) Remove(*building);
}

int BuildBasket::GetLevel(int objectID) const {
  const LocationObject* building = GetLocationObject(objectID);
  return building ? building->Level : 0;
}

const LocationObject* BuildBasket::GetLocationObject(int objectID) const {
  const auto found = std::ranges::find(*this, objectID, &LocationObject::ObjectID);
  return found == end() ? nullptr : &*found;
}

void BuildBasket::RecordBasket() {
  // The whole object is written, `data` key included, because the path names the object.
  RecordWhole(PATH(), [this] { return engine::ToJson(*this); });
}

}  // namespace core::save
