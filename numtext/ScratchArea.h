// Work bytes for one rendering: on the caller's stack when few are needed,
// from the heap when a long mask or a long number needs more.
#pragma once
#include <cstdint>
#include <cstdlib>

class ScratchArea {
 public:
  ScratchArea() = default;
  ~ScratchArea() {
    if (bytes_ != local_) std::free(bytes_);
  }
  ScratchArea(const ScratchArea&) = delete;
  ScratchArea& operator=(const ScratchArea&) = delete;

  // Makes room for `size` bytes, once per area; false when no memory is left.
  bool Reserve(uint64_t size) {
    if (size <= sizeof local_) return true;
    if (size > SIZE_MAX) return false;
    bytes_ = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
    return bytes_ != nullptr;
  }
  char* Bytes() { return bytes_; }

 private:
  char local_[256];
  char* bytes_ = local_;
};
