/*
 * Keeps one save as a value tree in memory and answers reads from it a frame later. SetValue and
 * SetAllValue do not touch the tree: they queue a closure, and Update runs one per call, in order,
 * while acceptsWrites is true. A test can therefore hold writes back, or look at the state between
 * two of them.
 */
#include "tests/game/core/save/fake_server.h"

#include "backend/patch.h"
#include "game/core/save/data.h"

namespace tests {

using core::UploadData;
using engine::Value;

engine::Routine FakeServer::GetData(DataCallback callback) {
  co_await engine::NextFrame();
  if (state.IsNull()) state = Value::Parse(core::Data::Default()->ToJson());
  callback(core::Data::Parse(state.ToJson()));
}

engine::Routine FakeServer::SetValue(const core::Data&, std::vector<UploadData> uploadDatas,
                                     UploadData::Type) {
  Value::List entries;
  for (const UploadData& change : uploadDatas) {
    const bool isArray = change.typeObject == UploadData::TypeObject::Array;
    entries.push_back(Value::Members{{"path", change.path},
                                     {"type", isArray ? "array" : "object"},
                                     {"data", Value::Parse(change.data)}});
  }
  // The closure owns a copy of the entries, because Update may run it long after this routine has
  // ended.
  requests.push_back([this, entries] {
    // As the real store tells of a state that another device has deleted.
    if (state.IsNull()) return OnStateMissing();
    backend::ApplyPatch(state, Value::Members{{"data", entries}});
  });
  groups.push_back(std::move(uploadDatas));
  co_await engine::NextFrame();
}

engine::Routine FakeServer::SetAllValue(const core::Data& data) {
  requests.push_back([this, json = data.ToJson()] { state = Value::Parse(json); });
  co_await engine::NextFrame();
}

engine::Routine FakeServer::DeleteSave(std::function<void()> callback) {
  state = {};
  co_await engine::NextFrame();
  if (callback) callback();
}

engine::Routine FakeServer::GetNickName(NickNameCallback callback) {
  co_await engine::NextFrame();
  callback("user-7", "Fern");
}

void FakeServer::Update() {
  if (!acceptsWrites || requests.empty()) return;
  // Moved out and popped before it runs, so whatever OnStateMissing sets off sees a queue without
  // this request.
  const std::function<void()> request = std::move(requests.front());
  requests.pop_front();
  request();
}

std::string WithoutEnergy(Value tree) {
  tree.Find("player")->Set("energy", {});
  return tree.ToJson();
}

}  // namespace tests
