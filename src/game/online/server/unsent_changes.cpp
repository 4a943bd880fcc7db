/*
 * Holds the waiting changes in memory and mirrors them to the file after each edit, so that the
 * next run can take them up. `Send` moves a tree or a patch from the waiting members to the
 * sending ones, and `Forget` drops it there. `Send` does not check for a request on its way, so it
 * should be called only while `HasNext` is true.
 */
#include "game/online/server/unsent_changes.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "game/online/server/server_records.h"

namespace online {
namespace {

/// The file: the whole tree to send first, if any, and then the changes, oldest first.
struct UnsentRecord {
  static void Describe(engine::Fields<UnsentRecord>& fields) {
    fields.Optional("tree", &UnsentRecord::tree);
    fields.Optional("changes", &UnsentRecord::changes);
  }

  std::string tree;  ///< As JSON; empty for none.
  std::vector<core::UploadData> changes;
};

}  // namespace

UnsentChanges::UnsentChanges(std::filesystem::path unsentFile) : file(std::move(unsentFile)) {
  if (file.empty()) return;
  try {
    const std::optional<std::string> text = engine::ReadFileIfPresent(file);
    if (!text) return;
    UnsentRecord record = engine::FromJson<UnsentRecord>(*text);
    if (!record.tree.empty()) tree = std::move(record.tree);
    for (const core::UploadData& change : record.changes) changes.Push(change);
    engine::LogInfo("{} changes from an earlier run wait to be sent{}", record.changes.size(),
                    tree ? ", after the whole tree" : "");
  } catch (const std::runtime_error& error) {
    engine::LogError("The unsent changes are unreadable: {}", error.what());
    // The reading may have failed halfway, with the tree already taken over, so both parts are
    // emptied.
    tree.reset();
    changes.Clear();
    try {
      engine::LogInfo("They are kept as {}", engine::SetAside(file).string());
    } catch (const std::runtime_error& failure) {
      engine::LogError("{}", failure.what());
    }
  }
}

void UnsentChanges::AddTree(std::string json) {
  tree = std::move(json);
  changes.Clear();
  Write();
}

void UnsentChanges::Add(const std::vector<core::UploadData>& additions) {
  for (const core::UploadData& change : additions) changes.Push(change);
  Write();
}

// Nothing is written here: the file already lists this request ahead of the rest, so a run that
// ends before the answer leads to its being sent again.
StateRequest UnsentChanges::Send() {
  isSending = true;
  if (tree) {
    // This empties `tree`, so that a newer one can wait while the old one is on its way.
    sendingTree = std::exchange(tree, std::nullopt);
    return {true, *sendingTree};
  }
  // With 250 changes waiting, three requests in turn take 100, 100 and 50.
  sendingPatch = changes.Take(kPatchSize);
  return {false, PatchBody(sendingPatch)};
}

void UnsentChanges::Forget() {
  // `Clear` ends a request too, so a `Forget` after it has nothing to do.
  if (!isSending) return;
  isSending = false;
  sendingTree.reset();
  sendingPatch.clear();
  Write();
}

void UnsentChanges::ForgetChanges() {
  changes.Clear();
  Write();
}

void UnsentChanges::Clear() {
  tree.reset();
  changes.Clear();
  isSending = false;
  sendingTree.reset();
  sendingPatch.clear();
  Write();
}

void UnsentChanges::Write() {
  if (file.empty()) return;

  // A whole tree that waits makes what is on its way moot.
  UnsentRecord record;
  // The record has room for one tree, and the newer one that waits wins.
  const std::optional<std::string>& first = tree ? tree : sendingTree;
  if (first) record.tree = *first;
  // What is on its way is older than what waits, so it goes first: a patch of a and b with c
  // waiting is kept as a, b, c.
  if (!tree && isSending) record.changes = sendingPatch;
  for (core::UploadData& change : changes.Peek()) record.changes.push_back(std::move(change));

  // Writes finish off the frame, so a failure is heard of only at a later change to the list.
  HearOutcome();
  if (record.tree.empty() && record.changes.empty()) {
    // No write on its way may bring the file back.
    writer->Drop(file);
    writer->Finish();
    std::error_code failure;
    // With an error code the removal does not throw, and a file that is already gone is no
    // failure.
    std::filesystem::remove(file, failure);
    if (failure) engine::LogError("The sent changes could not be cleared: {}", failure.message());
    return;
  }
  writer->Write(file, engine::ToJson(record));
}

void UnsentChanges::HearOutcome() {
  const std::optional<engine::FileWriter::Outcome> outcome = writer->LastOutcome(file);
  if (!outcome) return;
  if (!outcome->failure) {
    isWriteFailing = false;
  } else if (!std::exchange(isWriteFailing, true)) {
    engine::LogError("The unsent changes could not be kept: {}", *outcome->failure);
  }
}

}  // namespace online
