#pragma once

// What the catalogues of items, recipes and object kinds have in common.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace core {

/// Appends every asset below `folder`, by rising id, so that content has no list to keep.
template <class Entry>
void CollectFolder(const std::string& folder, std::vector<engine::Ref<Entry>>& entries) {
  if (folder.empty()) return;
  std::vector<engine::Ref<Entry>> found;
  for (const std::string& name : engine::GetSystem<engine::Assets>().Names(folder + "/")) {
    found.push_back(engine::LoadAsset<Entry>(name));
  }
  std::ranges::stable_sort(found, {}, [](engine::Ref<Entry> entry) { return entry->ID(); });
  entries.insert(entries.end(), found.begin(), found.end());
}

template <class Entry, class Test>
engine::Ref<Entry> FindFirst(const std::vector<engine::Ref<Entry>>& entries, Test test) {
  for (const engine::Ref<Entry>& entry : entries) {
    if (entry && std::invoke(test, *entry)) return entry;
  }
  return {};
}

template <class Entry, class Test>
std::vector<engine::Ref<Entry>> FindAll(const std::vector<engine::Ref<Entry>>& entries, Test test) {
  std::vector<engine::Ref<Entry>> found;
  for (const engine::Ref<Entry>& entry : entries) {
    if (entry && std::invoke(test, *entry)) found.push_back(entry);
  }
  return found;
}

/// Saves name entries by id, so no two may share one.
template <class Entry>
void CheckUniqueIds(const std::vector<engine::Ref<Entry>>& entries, engine::Problems& problems) {
  std::map<int, std::string> names;
  for (const engine::Ref<Entry>& entry : entries) {
    if (!entry) {
      problems.push_back("an entry is empty");
    } else if (const auto [first, isNew] = names.emplace(entry->ID(), entry->Name()); !isNew) {
      problems.push_back(
          fmt::format("{} and {} share the id {}", first->second, entry->Name(), entry->ID()));
    }
  }
}

}  // namespace core
