/*
 * Reads, writes and copies records through lists of type-erased fields, and finds registered types
 * by name or by an object's actual type. RegisterType fills one shared registry, and the object
 * functions look up their entry there and hand its TypeInfo the address of the complete object.
 * Field lists are walked base first, with toBase moving the record pointer to the part that the
 * base describes. The Reading passed along decides whether a bad member throws, is ignored or is
 * mended. An action is checked when it is read, and looked up by name again at each call.
 */
#include "engine/base/fields/type_info.h"

#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/base/fields/codecs.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string_view, RegisteredType> byName;
  // Points into the nodes of `byName`, which a std::map leaves in place when more types are added.
  std::unordered_map<std::type_index, const RegisteredType*> byType;
};

Registry& Types() {
  // Built on first use, so a registration that runs during static initialisation finds it ready,
  // whatever the order of the source files.
  static Registry registry;
  return registry;
}

const RegisteredType* FindRegistered(const Object& object) {
  // typeid gives the dynamic type, so an unregistered class is not found by way of a registered
  // base.
  const auto found = Types().byType.find(typeid(object));
  return found == Types().byType.end() ? nullptr : found->second;
}

const RegisteredType& Registered(const Object& object) {
  const RegisteredType* type = FindRegistered(object);
  if (!type) throw Error("{} lacks ENGINE_REGISTER", NameOf(typeid(object)));
  return *type;
}

bool HasField(const TypeInfo& type, std::string_view name) {
  const auto isNamed = [name](const FieldInfo& field) { return field.name == name; };
  return std::ranges::any_of(type.fields, isNamed) || (type.base && HasField(*type.base, name));
}

// Goes down through nested lists to the texts. An empty text names no key and is passed over, and
// AsList throws for anything that is neither text nor list.
void CheckTexts(const Value& keys, std::string_view table, Linker& linker) {
  if (!keys.IsString()) {
    for (const Value& key : keys.AsList()) CheckTexts(key, table, linker);
  } else if (!keys.AsString().empty()) {
    linker.CheckText(table, keys.AsString());
  }
}

/// Reads a member of a save that is being mended. One of the wrong kind reads as a missing one.
void MendField(const FieldInfo& field, void* record, const Value* member, Reading reading) {
  static const Value kMissing;
  Mends& mends = *reading.mends;
  mends.At(field.name, [&] {
    const Value& value = member ? *member : kMissing;
    if (!mends.AreKindsMended()) {
      return ReadAt(field.name, [&] { field.read(record, field.member, value, reading); });
    }
    // Only a null that is present is noted. A member that is absent reads the same way, but
    // without a note.
    if (member && member->IsNull() && !field.takesNull) mends.Note("it is null");
    try {
      field.read(record, field.member, value, reading);
    } catch (const Error& error) {
      mends.Note(fmt::format("{}, so it reads as missing", error.what()));
      // This read is outside the try block, so an error from it reaches the caller.
      field.read(record, field.member, kMissing, reading);
    }
  });
}

void ReadFields(const TypeInfo& type, void* record, const Value& value, Reading reading) {
  if (type.base) ReadFields(*type.base, type.toBase(record), value, reading);

  for (const FieldInfo& field : type.fields) {
    Reading inner = reading;
    // Points into the type's own field list, which has to outlive the read. A field without a
    // range passes on the one it was given.
    if (field.range) inner.range = &*field.range;
    if (reading.mends) {
      MendField(field, record, value.Find(field.name), inner);
      continue;
    }
    const Value& member = value[field.name];
    // In content, a missing member and a null one look the same here: both keep the initialiser,
    // or throw if the field is required. Other reads go on and hand the null to the field.
    if (reading.IsContent() && member.IsNull()) {
      if (field.isRequired) throw Error("the field \"{}\" is required", field.name);
      continue;
    }
    ReadAt(field.name, [&] {
      field.read(record, field.member, member, inner);
      if (!reading.IsContent() || field.textTable.empty()) return;
      if (field.textMembers.empty()) {
        CheckTexts(member, field.textTable, *reading.linker);
        return;
      }
      for (const std::string_view name : field.textMembers) {
        // A listed member that is absent or not a text is left unchecked.
        if (const Value* key = member.Find(name); key && key->IsString()) {
          ReadAt(name, [&] { CheckTexts(*key, field.textTable, *reading.linker); });
        }
      }
    });
  }
  // Runs at each level of the inheritance chain, so a base is mended before the fields of the
  // derived type are read.
  if (reading.mends && type.mend) type.mend(record, *reading.mends);
}

void WriteFields(const TypeInfo& type, const void* record, JsonWriter& writer) {
  // The base's members go into the same JSON record, not a nested one. The cast is there because
  // toBase takes a mutable pointer; the record is only read.
  if (type.base) WriteFields(*type.base, type.toBase(const_cast<void*>(record)), writer);
  for (const FieldInfo& field : type.fields) {
    writer.Key(field.name);
    field.write(record, field.member, writer);
  }
}

/// An action, and the part of an object that it works on.
struct BoundAction {
  const ActionInfo* action = nullptr;
  void* record = nullptr;
};

// Searches from the actual type towards its bases, so a derived action hides a base's action of
// the same name. `record` moves along with `type`, because an action expects the part of the
// object that declared it.
BoundAction FindAction(Object& object, std::string_view name) {
  const RegisteredType* registered = FindRegistered(object);
  if (!registered) return {};

  // Yields the address of the complete object, where the registered type's fields and toBase
  // start. The address of the Object part may differ.
  void* record = dynamic_cast<void*>(&object);
  for (const TypeInfo* type = &registered->info(); type; type = type->base) {
    for (const ActionInfo& action : type->actions) {
      if (action.name == name) return {&action, record};
    }
    if (type->base) record = type->toBase(record);
  }
  return {};
}

}  // namespace

// Joins the open steps with dots: member "items", index 2 and member "count" give "items.2.count:
// " before the text. Without open steps the text stands alone.
void Mends::Note(std::string_view what) {
  std::string place;
  for (const Step& step : steps) {
    if (!place.empty()) place += '.';
    place += step.isIndex ? std::to_string(step.index) : std::string(step.member);
  }
  notes.push_back(place.empty() ? std::string(what) : fmt::format("{}: {}", place, what));
}

void TypeInfo::Read(void* record, const Value& value, Reading reading) const {
  if (!value.IsNull()) {
    // AsRecord runs for saves as well, so a value of the wrong kind throws even where unknown
    // names are ignored. Null skips this and reads as a record with every member missing.
    for (const auto& [name, member] : value.AsRecord()) {
      if (!reading.IsContent()) break;
      if (!name.starts_with('$') && !HasField(*this, name))
        throw Error("unknown field \"{}\"", name);
    }
  }
  ReadFields(*this, record, value, reading);
}

void TypeInfo::Write(const void* record, JsonWriter& writer) const {
  writer.BeginRecord();
  WriteFields(*this, record, writer);
  writer.EndRecord();
}

void TypeInfo::Copy(const void* from, void* to, const Copies& copies) const {
  if (base) base->Copy(toBase(const_cast<void*>(from)), toBase(to), copies);
  for (const FieldInfo& field : fields) field.copy(from, to, field.member, copies);
}

void RegisterType(const RegisteredType& type) {
  const auto [entry, isNew] = Types().byName.emplace(type.name, type);
  if (!isNew) {
    // This runs before main(), where nothing could catch an exception.
    fmt::print(stderr, "Two types are registered as {}\n", type.name);
    std::abort();
  }
  // The pointer has to be to the stored entry, not to the parameter. A type registered under a
  // second name keeps its first entry here.
  Types().byType.emplace(type.type, &entry->second);
}

std::vector<std::string_view> RegisteredTypeNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, type] : Types().byName) names.push_back(name);
  return names;
}

std::unique_ptr<Object> CreateObject(const Value& value) {
  // Indexing gives null for a value that is no record, so this one test covers that case as well
  // as a missing or wrong "$type".
  if (!value["$type"].IsString()) throw Error("expected an object of a named type");
  const std::string& name = value["$type"].AsString();
  const auto found = Types().byName.find(name);
  if (found == Types().byName.end()) throw Error("unknown type \"{}\"", name);
  return found->second.create();
}

std::unique_ptr<Object> CreateObjectLike(const Object& original) {
  return Registered(original).create();
}

void ReadObject(Object& object, const Value& value, Reading reading) {
  Registered(object).info().Read(dynamic_cast<void*>(&object), value, reading);
}

void WriteObject(const Object& object, JsonWriter& writer) {
  const RegisteredType& type = Registered(object);
  writer.BeginRecord();
  writer.Key("$type");
  writer.String(type.name);
  // Not TypeInfo::Write, which would open a second record: the fields share the braces with
  // "$type".
  WriteFields(type.info(), dynamic_cast<const void*>(&object), writer);
  writer.EndRecord();
}

void CopyObject(const Object& from, Object& to, const Copies& copies) {
  // The type of `from` describes both objects, so `to` must be of the same type, as
  // CreateObjectLike makes it.
  Registered(from).info().Copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), copies);
}

void ActionCall::operator()() const {
  // A call without a target does nothing, and neither does one whose action is not found.
  if (!target) return;
  const BoundAction bound = FindAction(*target, action);
  if (bound.action) bound.action->call(bound.record, argument ? *argument : Value());
}

void Codec<ActionCall>::Read(ActionCall& to, const Value& value, Reading reading) {
  if (!reading.IsContent()) throw Error("only content can hold an action");
  to.action = value["action"].AsString();

  // Returns the action itself: the linker takes it as a yes or no, and the check of the argument
  // below calls it.
  const auto hasAction = [&](Object& object) { return FindAction(object, to.action).action; };
  to.target = reading.linker->Resolve(value["target"], hasAction);
  if (!to.target) throw Error("{} has no action \"{}\"", value["target"].ToJson(), to.action);

  const Value& argument = value["argument"];
  // With a null record the call only reads the argument, so a wrong one fails while the content
  // loads and not when the action runs.
  ReadAt(to.action, [&] { hasAction(*to.target)->call(nullptr, argument); });
  to.argument = argument.IsNull() ? nullptr : std::make_shared<Value>(argument);
}

void Codec<ActionCall>::Copy(const ActionCall& from, ActionCall& to, const Copies& copies) {
  // Copies the name and shares the argument. It has to come first, since it would overwrite the
  // target that the next line sets.
  to = from;
  Codec<Ref<Object>>::Copy(from.target, to.target, copies);
}

}  // namespace engine
