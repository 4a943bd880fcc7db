#pragma once

// How each kind of field is read, written and copied. Specialise `Codec` to add a kind.

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/fields/enum_names.h"
#include "engine/base/fields/type_info.h"
#include "engine/base/objects/signal.h"
#include "engine/base/values/color.h"
#include "engine/base/values/math.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

/// A record: anything with a field list.
template <class T>
struct Codec {
  static void Read(T& to, const Value& value, Reading reading) {
    TypeOf<T>().Read(&to, value, reading);
  }
  static void Write(const T& from, JsonWriter& writer) { TypeOf<T>().Write(&from, writer); }
  static void Copy(const T& from, T& to, const Copies& copies) {
    TypeOf<T>().Copy(&from, &to, copies);
  }
};

/// A base for the codecs of values that are copied by assignment.
template <class T>
struct PlainCodec {
  static void Copy(const T& from, T& to, const Copies&) { to = from; }
};

/// Runs `read`, and puts `place` in front of the text of any failure.
template <class Place, class Function>
void ReadAt(const Place& place, Function read) {
  try {
    read();
  } catch (const Error& error) {
    throw Error("{}: {}", place, error.what());
  }
}

/// Whether null is a value of the kind, rather than a wrong one.
template <class T>
inline constexpr bool kTakesNull = false;
template <>
inline constexpr bool kTakesNull<Value> = true;
template <class T>
inline constexpr bool kTakesNull<std::optional<T>> = true;

/// Reads an element of a list or map. In a save that is being mended, one of the wrong kind may
/// read as a missing one.
template <class T, class Place>
void ReadElement(T& to, const Place& place, const Value& value, Reading reading) {
  if (!reading.mends) return ReadAt(place, [&] { Codec<T>::Read(to, value, reading); });
  reading.mends->At(place, [&] {
    if (!reading.mends->AreKindsMended()) {
      return ReadAt(place, [&] { Codec<T>::Read(to, value, reading); });
    }
    if (value.IsNull() && !kTakesNull<T>) reading.mends->Note("it is null");
    try {
      Codec<T>::Read(to, value, reading);
    } catch (const Error& error) {
      reading.mends->Note(fmt::format("{}, so it reads as missing", error.what()));
      Codec<T>::Read(to, Value(), reading);
    }
  });
}

#define ENGINE_PLAIN_CODEC(Type)                             \
  template <>                                                \
  struct Codec<Type> : PlainCodec<Type> {                    \
    static void Read(Type& to, const Value& value, Reading); \
    static void Write(const Type& from, JsonWriter& writer); \
  }

// In a save, a number that does not fit its field reads as the nearest that does.
ENGINE_PLAIN_CODEC(bool);
ENGINE_PLAIN_CODEC(int);
ENGINE_PLAIN_CODEC(std::int64_t);
ENGINE_PLAIN_CODEC(float);
ENGINE_PLAIN_CODEC(double);
ENGINE_PLAIN_CODEC(std::string);
ENGINE_PLAIN_CODEC(Value);

// These are written as {"x":1,"y":2} and {"r":1,...}. Content may also say [1, 2], give a rotation
// as three Euler angles, and a colour as "#RRGGBB" or "#RRGGBBAA".
ENGINE_PLAIN_CODEC(Vector2);
ENGINE_PLAIN_CODEC(Vector3);
ENGINE_PLAIN_CODEC(Vector4);
ENGINE_PLAIN_CODEC(Vector2Int);
ENGINE_PLAIN_CODEC(Quaternion);
ENGINE_PLAIN_CODEC(Color);

/// Written as a number. Content may give the enumerator's name.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T> {
  static void Read(T& to, const Value& value, Reading reading) {
    if (reading.IsContent() && value.IsString()) {
      const std::optional<T> named = EnumNamed<T>(value.AsString());
      if (!named) throw Error("{} has no value \"{}\"", NameOf(typeid(T)), value.AsString());
      to = *named;
      return;
    }
    int number = 0;
    Codec<int>::Read(number, value, reading);
    to = static_cast<T>(number);
  }
  static void Write(T from, JsonWriter& writer) { writer.Number(static_cast<std::int64_t>(from)); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& to, const Value& value, Reading reading) {
    to.clear();
    if (value.IsNull()) return;
    to.reserve(value.AsList().size());
    for (const Value& entry : value.AsList()) {
      T item{};
      // Content counts from 1, as Lua does, and a save from 0, as the paths of its changes do.
      ReadElement(item, to.size() + (reading.mends ? 0 : 1), entry, reading);
      to.push_back(std::move(item));
    }
  }
  static void Write(const std::vector<T>& from, JsonWriter& writer) {
    writer.BeginList();
    for (const T& item : from) Codec<T>::Write(item, writer);
    writer.EndList();
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const Copies& copies) {
    to.clear();
    to.reserve(from.size());
    for (const T& original : from) {
      T item{};
      Codec<T>::Copy(original, item, copies);
      to.push_back(std::move(item));
    }
  }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;

  static void Read(Map& to, const Value& value, Reading reading) {
    to.clear();
    if (value.IsNull()) return;
    for (const auto& [key, entry] : value.AsRecord()) {
      ReadElement(to[key], std::string_view(key), entry, reading);
    }
  }
  static void Write(const Map& from, JsonWriter& writer) {
    writer.BeginRecord();
    for (const auto& [key, item] : from) {
      writer.Key(key);
      Codec<T>::Write(item, writer);
    }
    writer.EndRecord();
  }
  static void Copy(const Map& from, Map& to, const Copies& copies) {
    to.clear();
    for (const auto& [key, item] : from) Codec<T>::Copy(item, to[key], copies);
  }
};

/// Stays absent when the member is missing, and is then written as a default one.
template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& to, const Value& value, Reading reading) {
    to.reset();
    if (!value.IsNull()) Codec<T>::Read(to.emplace(T{}), value, reading);
  }
  static void Write(const std::optional<T>& from, JsonWriter& writer) {
    from ? Codec<T>::Write(*from, writer) : Codec<T>::Write(T{}, writer);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Copies& copies) {
    to.reset();
    if (from) Codec<T>::Copy(*from, to.emplace(T{}), copies);
  }
};

/// A shared record. It is never null after a read, and a null one is written as a default one.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& to, const Value& value, Reading reading) {
    to = std::make_shared<T>();
    Codec<T>::Read(*to, value, reading);
  }
  static void Write(const std::shared_ptr<T>& from, JsonWriter& writer) {
    from ? Codec<T>::Write(*from, writer) : Codec<T>::Write(T{}, writer);
  }
  static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Copies& copies) {
    to = from ? std::make_shared<T>() : nullptr;
    if (from) Codec<T>::Copy(*from, *to, copies);
  }
};

/// An owned object of any registered type derived from `T`, which its "$type" member names.
template <class T>
struct Codec<std::unique_ptr<T>> {
  static void Read(std::unique_ptr<T>& to, const Value& value, Reading reading) {
    to.reset();
    if (!value.Find("$type") && (value.IsNull() || value.AsRecord().empty())) return;
    to = Narrow(CreateObject(value));
    ReadObject(*to, value, reading);
  }
  static void Write(const std::unique_ptr<T>& from, JsonWriter& writer) {
    from ? WriteObject(*from, writer) : writer.Write(Value::Members());
  }
  static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, const Copies& copies) {
    to = from ? Narrow(CreateObjectLike(*from)) : nullptr;
    if (from) CopyObject(*from, *to, copies);
  }

 private:
  static std::unique_ptr<T> Narrow(std::unique_ptr<Object> owner) {
    Object& object = *owner;
    if (!dynamic_cast<T*>(&object)) {
      throw Error("a {} is not a {}", NameOf(typeid(object)), NameOf(typeid(T)));
    }
    return std::unique_ptr<T>(static_cast<T*>(owner.release()));
  }
};

/// The object that content means by `reference`, or none for an empty one. Throws if it does not
/// fit.
Object* ResolveReference(const Value& reference, Reading reading, const std::type_info& wanted,
                         const Linker::Fits& fits);

/// A base for the codecs of what only content can hold.
template <class T>
struct UnwritableCodec {
  static void Write(const T&, JsonWriter&) { throw Error("{} has no JSON", NameOf(typeid(T))); }
};

/// A node or component nearby, an asset, or a template.
template <class T>
struct Codec<Ref<T>> : UnwritableCodec<Ref<T>> {
  static void Read(Ref<T>& to, const Value& value, Reading reading) {
    const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    to = dynamic_cast<T*>(ResolveReference(value, reading, typeid(T), fits));
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const Copies& copies) {
    const auto copy = copies.find(from.GetIdentity());
    to = copy == copies.end() ? from : dynamic_cast<T*>(copy->second);
  }
};

/// `{"target": reference, "action": name, "argument": value}`.
template <>
struct Codec<ActionCall> : UnwritableCodec<ActionCall> {
  static void Read(ActionCall& to, const Value& value, Reading reading);
  static void Copy(const ActionCall& from, ActionCall& to, const Copies& copies);
};

/// A list of action calls. Listeners added by code are not copied.
template <class... Args>
struct Codec<Signal<Args...>> : UnwritableCodec<Signal<Args...>> {
  static void Read(Signal<Args...>& to, const Value& value, Reading reading) {
    Codec<std::vector<ActionCall>>::Read(to.actions, value, reading);
  }
  static void Copy(const Signal<Args...>& from, Signal<Args...>& to, const Copies& copies) {
    Codec<std::vector<ActionCall>>::Copy(from.actions, to.actions, copies);
  }
};

}  // namespace engine
