// The JSON writer's example, in the shortest form and in the digits asked.
#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
