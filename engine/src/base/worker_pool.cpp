#include "engine/base/worker_pool.hpp"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/threading.hpp"

namespace engine {

WorkerPool::WorkerPool(unsigned threads) {
#if defined(__GLIBC__)
  // Pictures decoded here are freed on the main thread. With its adaptive
  // threshold glibc would soon carve such large blocks from each thread's own
  // arena and keep them there once freed; at a fixed threshold they go back to
  // the system, and memory stays what the live pictures take.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  if (!platform::hasThreads()) return;
  for (unsigned i = 0; i < std::max(threads, 1u); ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::post(std::function<void()> job) {
  // Without threads the job is done here, before its future is handed back.
  if (threads_.empty()) {
    job();
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) break;  // stopping, and nothing left to do
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
  platform::releaseThreadState();
}

}  // namespace engine
