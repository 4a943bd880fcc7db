/*
 * Gives each object a slot and a generation, so that a reference can tell whether its object lives
 * without touching that object's memory. Construction takes a free slot, growing the table if
 * there is none, and expiry frees it for reuse.
 */
#include "engine/base/objects/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/error.h"

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations{0};  // Slot 0 means "no object".
  std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
  [[clang::no_destroy]] static Slots slots;  // Static objects may die in any order.
  return slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(slots.generations.size());
    slots.generations.push_back(0);
    // Growth may move the vector's storage, and `IsAlive` reads through this pointer.
    Identity::generations = slots.generations.data();
  }
  identity.slot = slots.free.back();
  identity.generation = slots.generations[identity.slot];
  slots.free.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
  // The destructor comes here again after an early `Expire`; freeing twice would give two objects
  // one slot.
  if (!identity.IsAlive()) return;
  // When {5, 2} expires, slot 5 moves to generation 3: old references read as dead, and the next
  // user is {5, 3}.
  ++AllSlots().generations[identity.slot];
  AllSlots().free.push_back(identity.slot);
}

std::string NameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> spelled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = spelled ? spelled.get() : type.name();
  // Searching back from the first '<' keeps template arguments whole: `a::B<c::D>` gives
  // `B<c::D>`.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyReference() { throw Error("an empty reference was used"); }

}  // namespace engine
