#pragma once

#include <cstddef>
#include <functional>

namespace content {

/// Calls `work(index)` for each index below `count`, on this thread and on the cores that are idle.
/// It may be nested. If any call throws, so does this, with the failure of the lowest index.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace content
