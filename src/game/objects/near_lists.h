#pragma once

#include <vector>

#include "game/objects/interactive_person.h"

namespace objects {

/// Which persons stand within the range of which objects. Answers are in the order of arrival.
class NearLists {
 public:
  /// Does nothing for a pair that is listed already.
  void Add(Person person, engine::Ref<InteractiveObject> object);
  void Remove(Person person, engine::Ref<InteractiveObject> object);

  /// Whether the person is near to anything.
  bool Knows(Person person) const { return !ObjectsNear(person).empty(); }
  std::vector<engine::Ref<InteractiveObject>> ObjectsNear(Person person) const;
  std::vector<Person> PersonsNear(engine::Ref<InteractiveObject> object) const;

 private:
  struct Pair {
    bool operator==(const Pair&) const = default;

    Person person;
    engine::Ref<InteractiveObject> object;
  };

  std::vector<Pair> pairs;
};

}  // namespace objects
