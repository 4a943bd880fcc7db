/*
 * Shares a loop between the calling thread and helper threads, with one count of idle cores for
 * the whole program, so nested loops do not multiply threads.
 */
#include "tools/content/parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace content {
namespace {

std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeIdleCore() {
  // A failed take is undone at once. If the core count is unknown, idleCores starts at -1 and
  // loops stay on their own thread.
  if (--idleCores >= 0) return true;
  ++idleCores;
  return false;
}

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto workOnNext = [&] {
    const std::size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (...) {
      failures[index] = std::current_exception();
    }
    return true;
  };

  // Cores fall idle as other loops end, so this thread looks for help before each of its turns.
  std::vector<std::thread> workers;
  do {
    // One index is left for this thread, so a helper starts only when at least two remain.
    while (next + 1 < count && TakeIdleCore()) {
      workers.emplace_back([&] {
        while (workOnNext()) continue;
        ++idleCores;
      });
    }
  } while (workOnNext());

  // While it waits, this thread lends its core to other loops.
  ++idleCores;
  for (std::thread& worker : workers) worker.join();
  --idleCores;
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace content
