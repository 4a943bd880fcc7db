/*
 * Queues texts and writes them on a detached thread, which starts when work arrives and ends when
 * the queue is empty. The public calls and the thread share a `State` under its mutex, which the
 * thread lets go while it writes to disk. A global list of writers serves `FinishAll` and the fork
 * handlers; where both locks are held, the list's is taken first.
 */
#include "engine/platform/file_writer.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/platform/files.h"

namespace engine {

struct FileWriter::State : std::enable_shared_from_this<State> {
  struct Job {
    std::filesystem::path file;
    std::shared_ptr<const std::string> text;
    std::uint64_t ticket = 0;
  };

  /// Starts the thread if there is work and none runs. Holds the mutex.
  void Start();
  /// Runs on the thread until nothing waits.
  void Work();

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;  ///< At most one for each file.
  bool isRunning = false;
  std::uint64_t lastTicket = 0;
  std::map<std::filesystem::path, Outcome> outcomes;
};

void FileWriter::State::Work() {
  std::unique_lock lock(mutex);
  while (!jobs.empty()) {
    // The job leaves the queue before the lock is released, so a new text for the same file queues
    // up afresh instead of changing the one being written.
    Job job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();

    Outcome outcome{.ticket = job.ticket};
    try {
      WriteFileAtomically(job.file, *job.text);
    } catch (const std::runtime_error& error) {
      outcome.failure = error.what();
    }

    lock.lock();
    outcomes[job.file] = std::move(outcome);
  }
  // Cleared under the same lock that found the queue empty. A job added just after this therefore
  // starts a new thread and is not left lying.
  isRunning = false;
  changed.notify_all();
}

namespace {

std::mutex writersMutex;
std::vector<FileWriter*> writers;  ///< Every one that lives.

}  // namespace

void FileWriter::State::Start() {
  if (isRunning || jobs.empty()) return;
  isRunning = true;
  std::thread([shared = shared_from_this()] { shared->Work(); }).detach();
}

// Holding every mutex across the fork gives the child queues that no other thread was halfway
// through changing.
void FileWriter::BeforeFork() {
  writersMutex.lock();
  for (FileWriter* writer : writers) writer->state->mutex.lock();
}

// A job in hand at the fork has already left the queue, so only the parent's thread finishes it.
void FileWriter::AfterFork(bool isChild) {
  for (FileWriter* writer : writers) {
    // A child has no thread but the one that forked, and starts its own for what waits.
    if (isChild) writer->state->isRunning = false;
    writer->state->mutex.unlock();
  }
  writersMutex.unlock();
}

FileWriter::FileWriter() : state(std::make_shared<State>()) {
  // A static is initialised once, so the handlers are registered once however many writers there
  // are. Twice would lock each mutex twice.
  [[maybe_unused]] static const bool kIsForkSafe = [] {
    pthread_atfork(
        &BeforeFork, [] { AfterFork(false); }, [] { AfterFork(true); });
    return true;
  }();
  const std::scoped_lock lock(writersMutex);
  writers.push_back(this);
}

FileWriter::~FileWriter() {
  {
    // The list is released before the wait below, so that a slow disk does not hold up other
    // writers.
    const std::scoped_lock lock(writersMutex);
    std::erase(writers, this);
  }
  Finish();
}

void FileWriter::FinishAll() {
  const std::scoped_lock lock(writersMutex);
  for (FileWriter* writer : writers) writer->Finish();
}

std::uint64_t FileWriter::Write(std::filesystem::path file,
                                std::shared_ptr<const std::string> text) {
  const std::scoped_lock lock(state->mutex);
  const std::uint64_t ticket = ++state->lastTicket;
  // A newer text keeps the old one's place in the queue but gets a new ticket, so files may finish
  // out of ticket order.
  const auto waiting = std::ranges::find(state->jobs, file, &State::Job::file);
  if (waiting == state->jobs.end()) {
    state->jobs.push_back({std::move(file), std::move(text), ticket});
  } else {
    *waiting = {std::move(file), std::move(text), ticket};
  }
  state->Start();
  return ticket;
}

void FileWriter::Drop(const std::filesystem::path& file) {
  const std::scoped_lock lock(state->mutex);
  std::erase_if(state->jobs, [&](const State::Job& job) { return job.file == file; });
}

void FileWriter::Finish() {
  std::unique_lock lock(state->mutex);
  // A forked child may have jobs but no thread, and without this the wait would end with them
  // unwritten.
  state->Start();
  state->changed.wait(lock, [this] { return !state->isRunning; });
}

std::optional<FileWriter::Outcome> FileWriter::LastOutcome(
    const std::filesystem::path& file) const {
  // A ticket lower than the one `Write` gave means that the newer text has not ended yet, or was
  // dropped.
  const std::scoped_lock lock(state->mutex);
  const auto found = state->outcomes.find(file);
  if (found == state->outcomes.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
