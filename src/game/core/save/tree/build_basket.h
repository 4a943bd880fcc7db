#pragma once

#include <vector>

#include "game/core/save/location_object.h"
#include "game/core/save/tree/data_collection.h"

namespace core::save {

/// Buildings that the player has taken up again, and that wait to be placed.
/// Every change records the whole basket, whose path is that of the record and not of its list.
class BuildBasket : public DataCollection<LocationObject> {
 public:
  BuildBasket() : DataCollection("buildBasket") {}

  /// Only takes an object whose kind is in the catalogue.
  void AddObject(LocationObject locationObject);
  void AddObjects(std::vector<LocationObject> locationObjects);

  int GetCount(int objectID) const;

  // These work on the first building of that kind.
  void RemoveObject(int objectID);
  int GetLevel(int objectID) const;                             ///< 0 when there is none.
  const LocationObject* GetLocationObject(int objectID) const;  ///< Until the next change.

 private:
  void RecordSet(int) override { RecordBasket(); }
  void RecordAdded() override { RecordBasket(); }
  void RecordRemoved() override { RecordBasket(); }
  void RecordBasket();
};

}  // namespace core::save
