// Text values: counted byte strings in the ANSI code page, any byte allowed.
#pragma once
#include <cstddef>
#include <cstdint>

// A borrowed text: bytes and length, never freed by whoever holds it.
struct TextView {
  const char* bytes = "";
  uint32_t length = 0;
};

// A literal in the constant pool, laid out like every other text value
// (32-bit length, bytes, NUL), lent to operations as a TextView.
template <size_t N>
struct LiteralText {
  uint32_t length;
  char bytes[N];
  constexpr LiteralText(const char (&text)[N]) : length(N - 1), bytes{} {
    for (size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
  constexpr operator TextView() const { return TextView{bytes, length}; }
};

// An owned text value. The handle points at the first byte; the length stands
// in the four bytes before it. Length 0 is the null handle. Move-only, so each
// owned text is freed exactly once.
class DynString {
 public:
  DynString() = default;
  DynString(DynString&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  DynString& operator=(DynString&& other) noexcept;
  DynString(const DynString&) = delete;
  DynString& operator=(const DynString&) = delete;
  ~DynString();

  // A new text holding a copy of `text`; the empty text when no memory is left.
  static DynString Copy(TextView text);
  // A new text of `length` bytes to be filled in place (their values are
// unspecified until then); empty when no memory is left.
  static DynString Allocate(uint32_t length);

  // Copies `text` into this variable. When no memory is left the variable
  // becomes empty and error 7 is recorded in the innermost ProcFrame.
  void Assign(TextView text);

  uint32_t Length() const;
  const char* Bytes() const;  // NUL-terminated; the static empty text when empty
  char* MutableBytes() { return handle_; }
  const char* Handle() const { return handle_; }
  bool Empty() const { return handle_ == nullptr; }
  operator TextView() const { return TextView{Bytes(), Length()}; }

 private:
  explicit DynString(char* handle) : handle_(handle) {}
  char* handle_ = nullptr;
};
