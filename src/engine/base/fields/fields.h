#pragma once

// A type lists its fields once, in `static void Describe(engine::Fields<T>& fields)`. That list
// serves loading from content, deep copies, validation and JSON. codecs.h has the kinds of field.
// A header that only declares `Describe` needs no more than fields_fwd.h.

#include <bit>
#include <string>
#include <string_view>

#include "engine/base/fields/codecs.h"
#include "engine/base/fields/fields_fwd.h"

namespace engine {

template <class T>
class Fields {
 public:
  explicit Fields(TypeInfo& info) : info(info) {}

  /// Takes over the fields and actions of a base class.
  template <class Parent>
  void Base() {
    info.base = &TypeOf<Parent>();
    info.toBase = [](void* record) -> void* {
      return static_cast<Parent*>(static_cast<T*>(record));
    };
  }

  /// A field that content must set. `name` has to outlive the program, as a literal does.
  template <class Member, class Owner>
  FieldInfo& Required(std::string_view name, Member Owner::*member) {
    FieldInfo& field = Optional(name, member);
    field.isRequired = true;
    return field;
  }

  /// A field that content may leave at its initialiser.
  template <class Member, class Owner>
  FieldInfo& Optional(std::string_view name, Member Owner::*member) {
    using Pointer = Member T::*;
    return info.fields.emplace_back(FieldInfo{
        .name = name,
        .takesNull = kTakesNull<Member>,
        .member = std::bit_cast<std::ptrdiff_t>(Pointer(member)),
        .read =
            [](void* record, std::ptrdiff_t bits, const Value& value, Reading reading) {
              Codec<Member>::Read(At<Member>(record, bits), value, reading);
            },
        .write = [](const void* record, std::ptrdiff_t bits,
                    JsonWriter& writer) { Codec<Member>::Write(At<Member>(record, bits), writer); },
        .copy =
            [](const void* from, void* to, std::ptrdiff_t bits, const Copies& copies) {
              Codec<Member>::Copy(At<Member>(from, bits), At<Member>(to, bits), copies);
            },
    });
  }

  /// Has a mending read of a save bring each record in line with what its field list cannot say,
  /// and note what it changes. It runs once the fields of the record are read.
  void Mend(void (*mend)(T& record, Mends& mends)) {
    info.mend = [mend](void* record, Mends& mends) { mend(*static_cast<T*>(record), mends); };
  }

  /// A method that content can bind to a signal or call from a timeline.
  template <class Owner>
  void Action(std::string_view name, void (Owner::*method)()) {
    info.actions.push_back({name, [method](void* record, const Value& argument) {
                              if (!argument.IsNull()) throw Error("it takes no argument");
                              if (record) (static_cast<T*>(record)->*method)();
                            }});
  }

  /// The same, with an argument that is plain data.
  template <class Owner, class Argument>
  void Action(std::string_view name, void (Owner::*method)(Argument)) {
    info.actions.push_back({name, [method](void* record, const Value& argument) {
                              if (argument.IsNull()) throw Error("it needs an argument");
                              std::decay_t<Argument> value{};
                              Codec<decltype(value)>::Read(value, argument, {});
                              if (record) (static_cast<T*>(record)->*method)(value);
                            }});
  }

 private:
  template <class Member>
  static Member& At(void* record, std::ptrdiff_t bits) {
    return static_cast<T*>(record)->*std::bit_cast<Member T::*>(bits);
  }

  template <class Member>
  static const Member& At(const void* record, std::ptrdiff_t bits) {
    return static_cast<const T*>(record)->*std::bit_cast<Member T::*>(bits);
  }

  TypeInfo& info;
};

namespace detail {

template <class Owner>
Owner* DescribedClass(void (*describe)(Fields<Owner>&));

template <class T>
TypeInfo BuildTypeInfo() {
  TypeInfo info;
  Fields<T> fields(info);
  // A family of types, such as the components, may name a root whose fields they all have.
  if constexpr (requires { typename T::DescribedRoot; }) {
    using Root = typename T::DescribedRoot;
    if constexpr (!std::is_same_v<T, Root>) fields.template Base<Root>();
  }
  if constexpr (requires { T::Describe(fields); }) {
    T::Describe(fields);
  } else if constexpr (requires { DescribedClass(&T::Describe); }) {
    // A class that adds no fields needs no list of its own.
    fields.template Base<std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>>();
  } else {
    static_assert(std::is_base_of_v<Object, T>, "this type needs a public Describe, or a Codec");
  }
  return info;
}

template <class T>
bool Register(std::string_view name) {
  RegisterType({name, typeid(T), &TypeOf<T>,
                []() -> std::unique_ptr<Object> { return std::make_unique<T>(); }});
  return true;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = detail::BuildTypeInfo<T>();
  return info;
}

template <class T>
std::string ToJson(const T& value) {
  JsonWriter writer;
  Codec<T>::Write(value, writer);
  return writer.Take();
}

/// Reads by the lenient rules of saves and server answers. Throws `Error` for what does not fit,
/// unless `mends` is given: then that is read as missing, and noted there.
template <class T>
T FromValue(const Value& value, Mends* mends = nullptr) {
  T result{};
  Codec<T>::Read(result, value, {.mends = mends});
  return result;
}

template <class T>
T FromJson(std::string_view json, Mends* mends = nullptr) {
  return FromValue<T>(Value::Parse(json), mends);
}

/// A copy of the listed fields that shares no record with the original.
template <class T>
T DeepCopy(const T& original) {
  T copy{};
  Codec<T>::Copy(original, copy, {});
  return copy;
}

}  // namespace engine

/// Lets content create a component, an asset or another object by the name of its class. It goes in
/// the class's .cpp file, inside its namespace: `ENGINE_REGISTER(Lantern);`.
#define ENGINE_REGISTER(Type) \
  [[maybe_unused]] static const bool kIsRegistered##Type = ::engine::detail::Register<Type>(#Type)

/// The same, under another name, for a class whose own name another namespace has taken already.
#define ENGINE_REGISTER_AS(Type, Name) \
  [[maybe_unused]] static const bool kIsRegistered##Type = ::engine::detail::Register<Type>(Name)
