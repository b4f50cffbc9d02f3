#pragma once

#include <string>

namespace engine {

// Keeps a second copy of the program off a data directory that one already
// uses. The lock is the kernel's, on the file "instance.lock" in the directory,
// so it goes with the process however the process ends.
class DataDirLock {
 public:
  enum class Outcome {
    Held,         // this process has the directory
    HeldElsewhere,  // another process has it
    Unavailable,  // no lock file can be made (a read-only directory): nothing keeps a second copy out
  };

  DataDirLock() = default;
  ~DataDirLock() { release(); }
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  // Does not wait. Whatever the outcome, a lock held before is let go first.
  Outcome acquire(const std::string& dir);
  void release();

 private:
  int fd_ = -1;
};

}  // namespace engine
