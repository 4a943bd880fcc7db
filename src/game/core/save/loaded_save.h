#pragma once

#include <memory>

#include "engine/scene/system.h"

namespace core {

class Data;

/// The save tree that is being played, for the records and catalogues below the save manager. The
/// save manager loads the tree and keeps this up to date.
class LoadedSave : public engine::System {
 public:
  /// Whether a tree is loaded and takes note of changes. It is false during every load.
  bool IsRecording() const { return tree && isRecording; }
  /// The tree. Throws before the first load.
  Data& GetData() const;

  void Set(std::shared_ptr<Data> loaded, bool recording) {
    tree = std::move(loaded);
    isRecording = recording;
  }

 private:
  std::shared_ptr<Data> tree;
  bool isRecording = false;
};

}  // namespace core
