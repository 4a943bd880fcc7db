/*
 * Keeps one flat list of person and object pairs and answers from either side by scanning it.
 */
#include "game/objects/near_lists.h"

#include <algorithm>

namespace objects {

void NearLists::Add(Person person, engine::Ref<InteractiveObject> object) {
  const Pair pair{person, object};
  // A repeated arrival keeps its first place in the order, and a single Remove undoes any number
  // of Adds.
  if (std::ranges::find(pairs, pair) == pairs.end()) pairs.push_back(pair);
}

void NearLists::Remove(Person person, engine::Ref<InteractiveObject> object) {
  // Does nothing when the pair is not listed.
  std::erase(pairs, Pair{person, object});
}

std::vector<engine::Ref<InteractiveObject>> NearLists::ObjectsNear(Person person) const {
  std::vector<engine::Ref<InteractiveObject>> objects;
  for (const Pair& pair : pairs) {
    if (pair.person == person) objects.push_back(pair.object);
  }
  return objects;
}

std::vector<Person> NearLists::PersonsNear(engine::Ref<InteractiveObject> object) const {
  std::vector<Person> persons;
  for (const Pair& pair : pairs) {
    if (pair.object == object) persons.push_back(pair.person);
  }
  return persons;
}

}  // namespace objects
