// Writing a command's output, with the failure reported as the tool
// reports every failed write.
#pragma once
#include <string>

#include "ByteStreams.h"
#include "JsonWriter.h"

// Writes `text`; returns 0, or reports the failure and returns exit code 1.
int WriteOutputText(ByteSink& output, const std::string& text);

// Output written in pieces of about a megabyte as it is composed, so that
// the report of a million readings is never held whole. Compose into Text()
// or through Json(), call WriteWhenFull() now and then (after each row, say)
// and Finish() once at the end. After a failed write the rest is composed
// but dropped, and Finish reports the failure as WriteOutputText does.
// Numbers are written in `digits` (see AppendShortest), through Json() and by
// CSV rows that ask Digits().
class PiecewiseOutput {
 public:
  PiecewiseOutput(ByteSink& output, int digits) : output_(output), digits_(digits) {}
  std::string& Text() { return text_; }
  JsonWriter& Json() { return json_; }
  int Digits() const { return digits_; }
  void WriteWhenFull() {
    if (text_.size() >= kPieceBytes) WritePiece();
  }
  int Finish();  // 0, or exit code 1 with the failure reported

 private:
  static constexpr size_t kPieceBytes = size_t{1} << 20;
  void WritePiece();

  ByteSink& output_;
  int digits_;
  std::string text_;
  JsonWriter json_{text_, digits_};
  bool failed_ = false;
};
