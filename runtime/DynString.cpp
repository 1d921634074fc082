// Owned text values over the text allocator.
#include "DynString.h"

#include <cstring>

#include "ProcFrame.h"
#include "TextAllocator.h"

namespace {
// The storage that every empty text reads: a zero length and a NUL.
struct StaticEmptyText {
  uint32_t length;
  char nul;
};
constexpr StaticEmptyText kStaticEmptyText{0, '\0'};
}  // namespace

DynString& DynString::operator=(DynString&& other) noexcept {
  if (this != &other) {
    FreeText(handle_);
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

DynString::~DynString() { FreeText(handle_); }

DynString DynString::Copy(TextView text) {
  if (text.length == 0) return DynString();
  return DynString(AllocateText(text.bytes, text.length));
}

DynString DynString::Allocate(uint32_t length) {
  if (length == 0) return DynString();
  return DynString(AllocateText(nullptr, length));
}

void DynString::Assign(TextView text) {
  DynString copy = Copy(text);
  if (text.length != 0 && copy.Empty()) RaiseError(7);
  *this = static_cast<DynString&&>(copy);
}

uint32_t DynString::Length() const {
  if (!handle_) return 0;
  uint32_t length;
  std::memcpy(&length, handle_ - sizeof length, sizeof length);
  return length;
}

const char* DynString::Bytes() const { return handle_ ? handle_ : &kStaticEmptyText.nul; }
