// JSON text written as it is produced, so that a long result need not be held
// as a tree. Strings are escaped by nlohmann JSON; numbers are written by
// AppendShortest in the digits the writer was given.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "ShortestNumber.h"

// Appends to `out`; the caller keeps objects and arrays balanced:
//   JsonWriter json(out, kShortestDigits);
//   json.BeginObject(); json.Key("k_m"); json.Number(62.83); json.EndObject();
//   -> {"k_m":62.83}                (with 3 digits: {"k_m":62.8})
class JsonWriter {
 public:
  // `digits` as AppendShortest takes them: kShortestDigits, or 1 to 17.
  JsonWriter(std::string& out, int digits) : out_(out), digits_(digits) {}
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);
  void Number(double value);           // non-finite values are written as null
  void String(std::string_view text);  // bytes that are not UTF-8 become U+FFFD
  void Null();
  // A value written as JSON already, as it is: Raw(R"({"a":1})") -> {"a":1}
  void Raw(std::string_view json);
  void Boolean(bool value);
  // Named numbers inside an open object: "k_m":62.83,"rhoa_ohm_m":94.2
  void NumberFields(std::initializer_list<std::pair<const char*, double>> fields);
  // An object of named numbers: {"k_m":62.83,"rhoa_ohm_m":94.2}.
  void NumberObject(std::initializer_list<std::pair<const char*, double>> fields);

 private:
  void BeforeValue();
  std::string& out_;
  int digits_;
  bool needsComma_ = false;
};
