/*
 * Changes a list in memory and records what changed for the upload. Set, Add and Remove change the
 * list first and then call a virtual hook, which a derived class can override to record in another
 * way. By default a replaced or added element is recorded alone, and a removal records the list
 * anew.
 */
#include "game/core/save/tree/data_collection.h"

#include "engine/base/fields/fields.h"
#include "game/core/records/letter.h"
#include "game/core/save/location_object.h"

namespace core::save {
namespace {

template <class T>
bool AreAlike(const T& a, const T& b) {
  // Types without `==` are compared by their JSON, so only fields that are written count.
  if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return engine::ToJson(a) == engine::ToJson(b);
  }
}

}  // namespace

template <class T>
void DataCollection<T>::Describe(engine::Fields<DataCollection>& fields) {
  fields.Optional("data", &DataCollection::data);
}

template <class T>
int DataCollection<T>::IndexOf(const T& value) const {
  for (int index = 0; index < Count(); ++index) {
    if (AreAlike(data[index], value)) return index;
  }
  return -1;
}

template <class T>
void DataCollection<T>::Set(int index, T value) {
  if (!Holds(index)) return;
  data[index] = std::move(value);
  // The hooks read the list, so they must run after it has changed.
  RecordSet(index);
}

template <class T>
void DataCollection<T>::Add(T value) {
  data.push_back(std::move(value));
  RecordAdded();
}

template <class T>
void DataCollection<T>::Remove(const T& value) {
  const int index = IndexOf(value);
  if (index < 0) return;
  data.erase(data.begin() + index);
  RecordRemoved();
}

template <class T>
void DataCollection<T>::RecordSet(int index) {
  RecordUpload(PathOf(std::to_string(index)), engine::ToJson(data[index]));
}

template <class T>
void DataCollection<T>::RecordAdded() {
  // The new element is already in the list, so the size includes it: the first Add passes 1.
  RecordAdd(PATH(), engine::ToJson(data.back()), data.size());
}

template <class T>
void DataCollection<T>::RecordRemoved() {
  // Erasing shifts the later elements down, so their paths by index no longer fit. With three
  // elements, removing 0 turns 1 and 2 into 0 and 1.
  RecordWhole(PATH(), [this] { return engine::ToJson(data); });
}

// The templates are defined in this file, so another element type needs its own line here to link.
template class DataCollection<FastItem>;
template class DataCollection<LocationObject>;
template class DataCollection<NPCObject>;
template class DataCollection<core::Letter>;

}  // namespace core::save
