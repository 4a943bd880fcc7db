/*
 * Lists the outside doors and sends the player to the oldest room of the same kind.
 */
#include "game/objects/rooms/interactive_door.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/save/location_object.h"
#include "game/objects/rooms/inside_room.h"

namespace objects {

ENGINE_REGISTER(InteractiveDoor);

void InteractiveDoor::OnCreate() {
  AllDoor.push_back(this);
  Doorway::OnCreate();
}

void InteractiveDoor::OnDestroy() {
  std::erase(AllDoor, engine::Ref<InteractiveDoor>(this));
  Doorway::OnDestroy();
}

// With no such room, `LeadTo` returns false and the player stays outside.
void InteractiveDoor::OnInteractive(Person person) { LeadTo(InsideRoom::GetRoom(data), person); }

core::LocationObject InteractiveDoor::GetLocationObject() const {
  core::LocationObject record = Doorway::GetLocationObject();
  // The id of the kind, by which door and room are matched.
  record.ObjectID = data->ID();
  return record;
}

}  // namespace objects
