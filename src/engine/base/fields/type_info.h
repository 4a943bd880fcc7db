#pragma once

// The field lists with their types erased. Code that only describes a type wants fields.h.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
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

/// What a read has mended in a save, one line for each mend: "player.energy.value: -5 is out of
/// range, so it reads as 0". A path names members and list indices, as a change's path does.
class Mends {
 public:
  /// `areKindsMended` says whether a member of the wrong kind, or null, reads as a missing one.
  /// Otherwise it is refused, as in a read without mends, and only numbers and records are mended.
  explicit Mends(bool areKindsMended = true) : areKindsMended(areKindsMended) {}

  bool AreKindsMended() const { return areKindsMended; }

  /// Notes a mend of the member that is being read.
  void Note(std::string_view what);
  const std::vector<std::string>& Notes() const { return notes; }

  /// Runs `read` for a member of the record that is being read, or an element of its list.
  template <class Function>
  void At(std::string_view member, Function read) {
    Within({member, 0, false}, read);
  }
  template <class Function>
  void At(std::size_t index, Function read) {
    Within({{}, index, true}, read);
  }

 private:
  struct Step {
    std::string_view member;
    std::size_t index = 0;
    bool isIndex = false;  ///< Whether it is a list's element rather than a member.
  };

  template <class Function>
  void Within(Step step, Function read) {
    steps.push_back(step);
    struct Leave {
      std::vector<Step>& steps;
      ~Leave() { steps.pop_back(); }
    } leave{steps};
    read();
  }

  bool areKindsMended = true;
  std::vector<Step> steps;
  std::vector<std::string> notes;
};

/// The numbers that a field takes. Content that gives another is an error, and a save's reads as
/// the nearest end.
struct NumberRange {
  double least = 0;
  double most = 0;
};

/// Which of the two sets of rules a read follows.
///
/// Content is strict: an unknown member is an error, and an omitted one keeps its initialiser.
/// Saves and server answers are lenient: an unknown member is ignored, and a missing or null one
/// reads as its zero value. A member of the wrong kind is an error in both, unless the read mends:
/// then it reads as a missing one, and each mend is noted.
struct Reading {
  Linker* linker = nullptr;  ///< Set for content only.
  Mends* mends = nullptr;    ///< Set for a save that is read as well as it can be.
  /// That of the field that is being read. It holds for every number within, down to the fields
  /// that have their own.
  const NumberRange* range = nullptr;

  bool IsContent() const { return linker != nullptr; }
};

/// The copies that one deep copy has made, so that references among the originals can follow.
using Copies = std::map<Identity, Object*>;

struct FieldInfo {
  std::string_view name;
  bool isRequired = false;
  bool takesNull = false;      ///< Whether null is a value of its kind, rather than a wrong one.
  std::string_view textTable;  ///< Set when the field holds keys into that string table.
  /// Set when only these members of the field's record hold keys, and the others anything.
  std::vector<std::string_view> textMembers;
  std::optional<NumberRange> range;

  std::ptrdiff_t member = 0;  ///< The bits of the pointer to the member.
  void (*read)(void* record, std::ptrdiff_t member, const Value&, Reading) = nullptr;
  void (*write)(const void* record, std::ptrdiff_t member, JsonWriter&) = nullptr;
  void (*copy)(const void* from, void* to, std::ptrdiff_t member, const Copies&) = nullptr;

  /// Has the content compiler check the field's text, or each of its texts, as a string key.
  void KeyOf(std::string_view table) { textTable = table; }
  /// Has the compiler check only these members of the field's record, such as the title and
  /// description among a quest's free-form fields.
  void KeyOf(std::string_view table, std::initializer_list<std::string_view> members) {
    textTable = table;
    textMembers = members;
  }

  /// Limits the numbers of the field, or of each of its elements, to `least` through `most`.
  FieldInfo& Within(double least, double most = std::numeric_limits<double>::infinity()) {
    range = NumberRange{least, most};
    return *this;
  }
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
  /// Brings a record that a mending read has filled in line with what its fields cannot say.
  std::function<void(void* record, Mends& mends)> mend;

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
