// Paths into a JSON document and the refusals that name them.
#include "JsonPlace.h"

#include <algorithm>
#include <cmath>

#include "EscapedText.h"

namespace {

const nlohmann::json kNull;

std::string KnownKeys(std::initializer_list<const char*> known) {
  std::string list;
  for (const char* key : known) list += (list.empty() ? "" : ", ") + std::string(key);
  return list;
}

}  // namespace

std::string MemberPath(const std::string& path, const std::string& key) {
  const bool plain =
      !key.empty() && key.size() <= kQuotedBytes && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
      });
  if (!plain) return path + "[" + QuotedText(key) + "]";
  return path.empty() ? key : path + "." + key;
}

std::string ElementPath(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

JsonPlace JsonPlace::Member(const std::string& key) const {
  const auto found = value.find(key);
  return {found == value.end() ? kNull : *found, MemberPath(path, key)};
}

JsonPlace JsonPlace::Element(size_t index) const {
  return {value[index], ElementPath(path, index)};
}

bool JsonPlace::Has(const char* key) const {
  const auto found = value.find(key);
  return found != value.end() && !found->is_null();
}

void RefuseValue(const JsonPlace& place, const std::string& problem) {
  throw JsonValueError{(place.path.empty() ? "" : place.path + ": ") + problem};
}

void RequireObject(const JsonPlace& place, std::initializer_list<const char*> known) {
  // A key can be missing; the document itself, `null`, is just not an object.
  if (place.value.is_null() && !place.path.empty()) RefuseValue(place, "missing");
  if (!place.value.is_object()) RefuseValue(place, "must be an object");
  for (const auto& item : place.value.items()) {
    bool isKnown = false;
    for (const char* key : known) isKnown = isKnown || item.key() == key;
    if (!isKnown)
      RefuseValue(place.Member(item.key()), "unknown key (known: " + KnownKeys(known) + ")");
  }
}

size_t RequireArray(const JsonPlace& place, size_t fewest) {
  if (place.value.is_null()) RefuseValue(place, "missing");
  if (!place.value.is_array()) RefuseValue(place, "must be a list");
  if (place.value.size() < fewest)
    RefuseValue(
        place, "must list at least " + std::to_string(fewest) + (fewest == 1 ? " item" : " items"));
  return place.value.size();
}

double FiniteNumber(const JsonPlace& place) {
  if (place.value.is_null()) RefuseValue(place, "missing");
  const double number = place.value.is_number() ? place.value.get<double>() : NAN;
  if (!std::isfinite(number)) RefuseValue(place, "must be a number");
  return number;
}

double PositiveNumber(const JsonPlace& place) {
  if (place.value.is_null()) RefuseValue(place, "missing");
  const double number = place.value.is_number() ? place.value.get<double>() : NAN;
  if (!(std::isfinite(number) && number > 0)) RefuseValue(place, "must be a positive number");
  return number;
}
