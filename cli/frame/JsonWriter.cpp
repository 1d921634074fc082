// A streaming JSON writer over nlohmann JSON's string escaping.
#include "JsonWriter.h"

#include <nlohmann/json.hpp>

#include "ShortestNumber.h"

void JsonWriter::BeforeValue() {
  if (needsComma_) out_ += ',';
  needsComma_ = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  needsComma_ = false;
}

void JsonWriter::EndObject() {
  out_ += '}';
  needsComma_ = true;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  needsComma_ = false;
}

void JsonWriter::EndArray() {
  out_ += ']';
  needsComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
  String(name);
  out_ += ':';
  needsComma_ = false;
}

void JsonWriter::Number(double value) {
  BeforeValue();
  AppendShortest(value, digits_, out_);
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  out_ += nlohmann::json(std::string(text))
              .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Raw(std::string_view json) {
  BeforeValue();
  out_ += json;
}

void JsonWriter::Boolean(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::NumberFields(std::initializer_list<std::pair<const char*, double>> fields) {
  for (const auto& [name, value] : fields) {
    Key(name);
    Number(value);
  }
}

void JsonWriter::NumberObject(std::initializer_list<std::pair<const char*, double>> fields) {
  BeginObject();
  NumberFields(fields);
  EndObject();
}
