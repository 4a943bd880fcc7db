#pragma once

#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "game/core/save/tree/save_data.h"

namespace core::save {

/// A branch that is one list, saved as `{"data": [...]}`. Its path is that of the list.
/// data_collection.cpp names the types of element that it is built for.
template <class T>
class DataCollection : public SaveData {
 public:
  static void Describe(engine::Fields<DataCollection>& fields);

  explicit DataCollection(std::string path = "data") : SaveData(std::move(path)) {}

  int Count() const { return static_cast<int>(data.size()); }
  auto begin() const { return data.begin(); }
  auto end() const { return data.end(); }

  /// The element, until the list next changes; none past the end.
  const T* operator[](int index) const { return Holds(index) ? &data[index] : nullptr; }

  /// The index of the first element like `value`, or -1. Stacks are alike when their items are,
  /// and other records when all their fields are.
  int IndexOf(const T& value) const;

  /// Ignored past the end.
  void Set(int index, T value);
  void Add(T value);
  /// Removes the first element like `value`, if there is one.
  void Remove(const T& value);

 protected:
  virtual void RecordSet(int index);
  virtual void RecordAdded();
  virtual void RecordRemoved();

 private:
  bool Holds(int index) const { return index >= 0 && index < Count(); }

  std::vector<T> data;
};

}  // namespace core::save
