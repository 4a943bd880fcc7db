/*
 * Turns queued changes into the body of a patch, and reads the server's answers back into game
 * data. The fields of the records are all optional, so a missing one leaves its default, and the
 * readers test for empty values to learn what has come.
 */
#include "game/online/server/server_records.h"

#include "engine/base/fields/fields.h"
#include "game/core/save/data.h"

namespace online {
namespace {

struct AccountResult {
  static void Describe(engine::Fields<AccountResult>& fields) {
    fields.Optional("id", &AccountResult::id);
    fields.Optional("data", &AccountResult::data);
  }

  std::string id;  ///< Empty for a player without a state.
  engine::Value data;
};

/// The body of a refusal.
struct Refusal {
  static void Describe(engine::Fields<Refusal>& fields) {
    fields.Optional("error", &Refusal::error);
  }

  std::string error;
};

/// What the server says to a patch for an account that has no state.
constexpr std::string_view kNoStateToPatch = "there is no state to patch";

// The enumerator's number is the position in `kNames`, so both must keep the same order. A number
// past the end makes `at` throw.
std::string_view NameOf(core::UploadData::TypeObject type) {
  constexpr std::array kNames{"object", "array", "primitive"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace

void UserState::Describe(engine::Fields<UserState>& fields) {
  fields.Optional("id", &UserState::id);
  fields.Optional("nickname", &UserState::nickname);
}

void Nick::Describe(engine::Fields<Nick>& fields) { fields.Optional("nickname", &Nick::nickname); }

void EventError::Describe(engine::Fields<EventError>& fields) {
  fields.Optional("serverError", &EventError::serverError);
  fields.Optional("uid", &EventError::uid);
  fields.Optional("stateJson", &EventError::stateJson);
}

std::string PatchBody(const std::vector<core::UploadData>& changes) {
  std::vector<std::string> entries;
  for (const core::UploadData& change : changes) {
    // Where an addition goes, so that the server can tell a request that is sent again.
    const bool isAddition = change.type == core::UploadData::Type::Add &&
                            change.typeObject == core::UploadData::TypeObject::Array;
    // An addition at 3 gives `"index":3,` with its own comma, so that the entry stays valid when
    // this text is empty.
    const std::string index = isAddition ? fmt::format(R"("index":{},)", change.arrayIndex) : "";
    // The path is quoted and escaped here, but the data goes in as it stands and so must already
    // be JSON.
    entries.push_back(fmt::format(R"({{"path":{},"type":"{}",{}"data":{}}})",
                                  engine::ToJson(change.path), NameOf(change.typeObject), index,
                                  change.data));
  }
  return fmt::format(R"({{"data":[{}]}})", fmt::join(entries, ","));
}

bool IsMissingState(std::string_view body) {
  try {
    // The text must match exactly. A body that cannot be read counts as some other refusal and
    // gives false.
    return engine::FromJson<Refusal>(body).error == kNoStateToPatch;
  } catch (const engine::Error&) {
    return false;
  }
}

std::shared_ptr<core::Data> ReadAccountResult(std::string_view body) {
  // An empty body is no JSON, so it has to be caught before the parser sees it.
  if (body.empty()) return nullptr;
  const auto result = engine::FromJson<AccountResult>(body);
  if (result.id.empty()) return nullptr;
  if (!result.data.IsRecord()) throw engine::Error("the stored state came without its data");
  return core::Data::Parse(result.data.ToJson());
}

}  // namespace online
