// The JSON writer's example, in the shortest form and in the digits asked.
#include <gtest/gtest.h>

#include <string>

#include "JsonWriter.h"

namespace {

std::string KmObject(int digits) {
  std::string out;
  JsonWriter json(out, digits);
  json.BeginObject();
  json.Key("k_m");
  json.Number(62.83);
  json.EndObject();
  return out;
}

TEST(JsonWriterTest, NumbersInTheWritersDigits) {
  EXPECT_EQ(KmObject(kShortestDigits), "{\"k_m\":62.83}");
  EXPECT_EQ(KmObject(3), "{\"k_m\":62.8}");
}

TEST(JsonWriterTest, RawValuesTakeTheirCommasAsAnyValue) {
  std::string out;
  JsonWriter json(out, kShortestDigits);
  json.BeginArray();
  json.Number(1);
  json.Raw(R"({"a":[2]})");
  json.Raw("3");
  json.EndArray();
  EXPECT_EQ(out, R"([1,{"a":[2]},3])");
}

}  // namespace
