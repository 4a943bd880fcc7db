/*
 * Reads and writes the basic kinds of field as JSON, and looks up the objects that references
 * mean. Single numbers go through ReadNumber, which converts them, and then KeepInRange, which
 * holds them to the field's range. Vectors, rotations and colours go through ReadParts, which
 * calls ReadNumber for each part. The reading sets how strict this is: content throws on a number
 * outside its range, a fraction in a whole number or an unknown part, while a save gets the
 * nearest number that fits. Writing takes no such choices and has one form for each kind.
 */
#include "engine/base/fields/codecs.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace engine {
namespace {

/// Keeps `number`, the nearest to `given` that its type holds, within the field's range. A save's
/// mend is noted; in content a number outside the range is an error.
template <class T>
T KeepInRange(T number, double given, Reading reading) {
  using Limits = std::numeric_limits<T>;
  const NumberRange* range = reading.range;
  // Judged by `given`, since `number` has already been brought within the type and would hide the
  // overflow.
  const bool isOutsideType =
      given < static_cast<double>(Limits::lowest()) || given > static_cast<double>(Limits::max());
  const bool isOutsideRange = range && (given < range->least || given > range->most);
  if (!isOutsideType && !isOutsideRange) return number;

  if (reading.IsContent() && isOutsideRange) {
    throw Error("expected a number from {} to {}, found {}", range->least, range->most, given);
  }
  // The ends of a range lie within its type, or else are never passed.
  const T nearest =
      range ? static_cast<T>(std::clamp<double>(number, range->least, range->most)) : number;
  // Without mends the number is still changed, only silently: with a range of 0 to 1, a saved 1.5
  // reads as 1 either way.
  if (reading.mends) {
    reading.mends->Note(fmt::format("{} is out of range, so it reads as {}", given, nearest));
  }
  return nearest;
}

template <class T>
T ReadNumber(const Value& value, Reading reading) {
  // Null gives 0 at once, without the range check at the end.
  if (value.IsNull()) return 0;

  using Limits = std::numeric_limits<T>;
  T number = 0;
  if constexpr (std::is_integral_v<T>) {
    // Clamped while still 64 bits wide, so that 3000000000 becomes 2147483647 in an int instead of
    // wrapping round in the cast.
    number = static_cast<T>(Clamp<std::int64_t>(value.AsInteger(), Limits::min(), Limits::max()));
    // Catches a fraction, which no integer equals, and also a whole number too large for T, which
    // the clamp has changed.
    if (reading.IsContent() && static_cast<double>(number) != value.AsNumber()) {
      throw Error("expected a whole number, found {}", value.AsNumber());
    }
  } else {
    // Clamped before the cast, because converting a double beyond the range of float is undefined.
    number = static_cast<T>(Clamp<double>(value.AsNumber(), Limits::lowest(), Limits::max()));
  }
  return KeepInRange(number, value.AsNumber(), reading);
}

/// Reads `parts` from a record with one-letter `names`, or, in content, from a list.
template <class T>
void ReadParts(std::initializer_list<T*> parts, std::string_view names, const Value& value,
               Reading reading) {
  const bool isList = reading.IsContent() && value.IsList();
  // The exact count lets the loop over the parts index the list without a check of its own.
  if (isList && value.AsList().size() != parts.size()) {
    throw Error("expected {} numbers, found {}", parts.size(), value.AsList().size());
  }
  if (!isList && !value.IsNull()) {
    for (const auto& [name, member] : value.AsRecord()) {
      // `names` is cut to the parts in use, so a Vector2 knows x and y but not z. The length check
      // is needed because find would also accept "xy" or an empty name as a substring.
      const bool isKnown =
          name.size() == 1 && names.substr(0, parts.size()).find(name) != name.npos;
      if (reading.IsContent() && !isKnown) throw Error("unknown field \"{}\"", name);
    }
  }
  for (size_t index = 0; T * part : parts) {
    const std::string_view name = names.substr(index, 1);
    const Value& entry = isList ? value.AsList()[index] : value[name];
    // A mending read takes each part under its own name, so that a note can tell which one it is
    // about. Without mends, a part that content leaves out keeps its present value, while in a
    // save it becomes 0: {"x":1} read into (5, 5) gives (1, 5) from content and (1, 0) from a
    // save.
    if (reading.mends) {
      reading.mends->At(name, [&] { *part = ReadNumber<T>(entry, reading); });
    } else if (!reading.IsContent() || !entry.IsNull()) {
      *part = ReadNumber<T>(entry, reading);
    }
    ++index;
  }
}

template <class T>
void WriteParts(std::initializer_list<T> parts, std::string_view names, JsonWriter& writer) {
  writer.BeginRecord();
  // Parts and names are paired by position, so callers have to list the parts in the order of
  // kAxes or kChannels.
  for (size_t index = 0; const T part : parts) {
    writer.Key(names.substr(index++, 1));
    Codec<T>::Write(part, writer);
  }
  writer.EndRecord();
}

// The order matters here and in kChannels: a kind with fewer parts uses the front of the string.
constexpr std::string_view kAxes = "xyzw";
constexpr std::string_view kChannels = "rgba";

}  // namespace

void Codec<bool>::Read(bool& to, const Value& value, Reading) {
  // Null reads as false and never reaches AsBool.
  to = !value.IsNull() && value.AsBool();
}
void Codec<bool>::Write(const bool& from, JsonWriter& writer) { writer.Bool(from); }

void Codec<int>::Read(int& to, const Value& value, Reading reading) {
  to = ReadNumber<int>(value, reading);
}
void Codec<int>::Write(const int& from, JsonWriter& writer) { writer.Number(std::int64_t{from}); }

void Codec<std::int64_t>::Read(std::int64_t& to, const Value& value, Reading reading) {
  to = ReadNumber<std::int64_t>(value, reading);
}
void Codec<std::int64_t>::Write(const std::int64_t& from, JsonWriter& writer) {
  writer.Number(from);
}

void Codec<float>::Read(float& to, const Value& value, Reading reading) {
  to = ReadNumber<float>(value, reading);
}
void Codec<float>::Write(const float& from, JsonWriter& writer) { writer.Number(from); }

void Codec<double>::Read(double& to, const Value& value, Reading reading) {
  to = ReadNumber<double>(value, reading);
}
void Codec<double>::Write(const double& from, JsonWriter& writer) { writer.Number(from); }

void Codec<std::string>::Read(std::string& to, const Value& value, Reading) {
  to = value.IsNull() ? "" : value.AsString();
}
void Codec<std::string>::Write(const std::string& from, JsonWriter& writer) { writer.String(from); }

void Codec<Value>::Read(Value& to, const Value& value, Reading) { to = value; }
void Codec<Value>::Write(const Value& from, JsonWriter& writer) { writer.Write(from); }

// The reading is passed on to each part, so a range on the field bounds x and y separately, not
// the length of the vector.
void Codec<Vector2>::Read(Vector2& to, const Value& value, Reading reading) {
  ReadParts({&to.x, &to.y}, kAxes, value, reading);
}
void Codec<Vector2>::Write(const Vector2& from, JsonWriter& writer) {
  WriteParts({from.x, from.y}, kAxes, writer);
}

void Codec<Vector3>::Read(Vector3& to, const Value& value, Reading reading) {
  ReadParts({&to.x, &to.y, &to.z}, kAxes, value, reading);
}
void Codec<Vector3>::Write(const Vector3& from, JsonWriter& writer) {
  WriteParts({from.x, from.y, from.z}, kAxes, writer);
}

void Codec<Vector4>::Read(Vector4& to, const Value& value, Reading reading) {
  ReadParts({&to.x, &to.y, &to.z, &to.w}, kAxes, value, reading);
}
void Codec<Vector4>::Write(const Vector4& from, JsonWriter& writer) {
  WriteParts({from.x, from.y, from.z, from.w}, kAxes, writer);
}

void Codec<Vector2Int>::Read(Vector2Int& to, const Value& value, Reading reading) {
  ReadParts({&to.x, &to.y}, kAxes, value, reading);
}
void Codec<Vector2Int>::Write(const Vector2Int& from, JsonWriter& writer) {
  WriteParts({from.x, from.y}, kAxes, writer);
}

void Codec<Quaternion>::Read(Quaternion& to, const Value& value, Reading reading) {
  // Three entries mean Euler angles. A list of four goes on to ReadParts as the quaternion itself,
  // and any other length fails the count check there.
  if (reading.IsContent() && value.IsList() && value.AsList().size() == 3) {
    Vector3 angles;
    Codec<Vector3>::Read(angles, value, reading);
    to = Euler(angles);
    return;
  }
  ReadParts({&to.x, &to.y, &to.z, &to.w}, kAxes, value, reading);
}
// Writes the four components whatever form was read, so a rotation given as angles does not come
// back as angles.
void Codec<Quaternion>::Write(const Quaternion& from, JsonWriter& writer) {
  WriteParts({from.x, from.y, from.z, from.w}, kAxes, writer);
}

void Codec<Color>::Read(Color& to, const Value& value, Reading reading) {
  if (reading.IsContent() && value.IsString()) {
    const std::optional<Color> color = Color::FromHex(value.AsString());
    if (!color) throw Error("\"{}\" is not a colour", value.AsString());
    to = *color;
  } else if (value.IsList() && value.AsList().size() == 3) {
    // Three numbers say nothing of alpha, so it is set to opaque. Read as four parts, the same
    // list would fail the count check in content.
    to.a = 1;
    ReadParts({&to.r, &to.g, &to.b}, kChannels, value, reading);
  } else {
    ReadParts({&to.r, &to.g, &to.b, &to.a}, kChannels, value, reading);
  }
}
void Codec<Color>::Write(const Color& from, JsonWriter& writer) {
  WriteParts({from.r, from.g, from.b, from.a}, kChannels, writer);
}

// `fits` alone decides which objects will do, and is handed to the linker; `wanted` only names the
// type in the error.
Object* ResolveReference(const Value& reference, Reading reading, const std::type_info& wanted,
                         const Linker::Fits& fits) {
  if (reference.IsNull()) return nullptr;
  // Comes after the null check, so that an empty reference passes in a save too.
  if (!reading.IsContent()) throw Error("only content can hold a reference");

  Object* object = reading.linker->Resolve(reference, fits);
  if (!object) {
    // A reference is a bare string or a record with its name under "$ref"; the error quotes just
    // that name.
    const Value& name = reference.IsString() ? reference : reference["$ref"];
    throw Error("{} is no {}", name.ToJson(), NameOf(wanted));
  }
  return object;
}

}  // namespace engine
