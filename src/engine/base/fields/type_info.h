#pragma once

// The field lists with their types erased. Code that only describes a type wants fields.h.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/fields/json_writer.h"
#include "engine/base/fields/value.h"
#include "engine/base/objects/object.h"

namespace engine {

/// Gives meaning to the names in content.
class Linker {
 public:
  /// Whether an object will do for the field that is being read.
  using Fits = std::function<bool(Object&)>;

  virtual ~Linker() = default;

  /// The first fitting object that `reference` leads to, or none. A string names an asset or a
  /// template, and `{"$ref": path}` a node nearby. Throws when it leads nowhere.
  virtual Object* Resolve(const Value& reference, const Fits& fits) = 0;

  /// These throw when there is no such asset or text, if this linker cares.
  virtual void CheckAsset(std::string_view /*name*/) {}
  virtual void CheckText(std::string_view /*table*/, std::string_view /*key*/) {}
};

/// Which of the two sets of rules a read follows.
///
/// Content is strict: an unknown member is an error, and an omitted one keeps its initialiser.
/// Saves and server answers are lenient: an unknown member is ignored, and a missing or null one
/// reads as its zero value. A member of the wrong kind is an error in both.
struct Reading {
  Linker* linker = nullptr;  ///< Set for content only.

  bool IsContent() const { return linker != nullptr; }
};

/// The copies that one deep copy has made, so that references among the originals can follow.
using Copies = std::map<Identity, Object*>;

struct FieldInfo {
  std::string_view name;
  bool isRequired = false;
  std::string_view textTable;  ///< Set when the field holds keys into that string table.

  std::ptrdiff_t member = 0;  ///< The bits of the pointer to the member.
  void (*read)(void* record, std::ptrdiff_t member, const Value&, Reading) = nullptr;
  void (*write)(const void* record, std::ptrdiff_t member, JsonWriter&) = nullptr;
  void (*copy)(const void* from, void* to, std::ptrdiff_t member, const Copies&) = nullptr;

  /// Has the content compiler check the field's text, or each of its texts, as a string key.
  void KeyOf(std::string_view table) { textTable = table; }
};

struct ActionInfo {
  std::string_view name;
  /// Reads the argument, which throws for a wrong one, and calls the action unless `record` is
  /// null.
  std::function<void(void* record, const Value& argument)> call;
};

struct TypeInfo {
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  const TypeInfo* base = nullptr;  ///< Its fields come first.
  void* (*toBase)(void* record) = nullptr;

  /// Members whose name starts with '$' belong to the format, and are passed over.
  void Read(void* record, const Value& value, Reading reading) const;
  void Write(const void* record, JsonWriter& writer) const;
  void Copy(const void* from, void* to, const Copies& copies) const;
};

/// A type that content can ask for by name. See `ENGINE_REGISTER`.
struct RegisteredType {
  std::string_view name;
  const std::type_info& type;
  const TypeInfo& (*info)();
  std::unique_ptr<Object> (*create)();
};

void RegisterType(const RegisteredType& type);

/// The names of all registered types, sorted.
std::vector<std::string_view> RegisteredTypeNames();

// The functions below work on the actual type of an object, and throw unless it is registered.

/// A new object of the type that the "$type" member of `value` names. Its fields are not read yet.
std::unique_ptr<Object> CreateObject(const Value& value);

/// A new object of the same type as `original`. Its fields are not copied yet.
std::unique_ptr<Object> CreateObjectLike(const Object& original);

void ReadObject(Object& object, const Value& value, Reading reading);
void WriteObject(const Object& object, JsonWriter& writer);  ///< With its "$type" first.
void CopyObject(const Object& from, Object& to, const Copies& copies);

}  // namespace engine
