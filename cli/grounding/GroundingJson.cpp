// The JSON report, object by object in the order the report lists them.
#include "GroundingJson.h"

#include "FaultCurrentReport.h"
#include "JsonWriter.h"
#include "SafetyVerdict.h"
#include "ShortestNumber.h"

namespace {

void WriteLimits(const char* key, const ShockLimits& limits, JsonWriter& json) {
  json.Key(key);
  json.NumberObject({{"cs", limits.cs},
                     {"touch_50kg_v", limits.touch50kg},
                     {"touch_70kg_v", limits.touch70kg},
                     {"step_50kg_v", limits.step50kg},
                     {"step_70kg_v", limits.step70kg}});
}

void WriteIeee80(const Ieee80Assessment& ieee80, double decrementFactor, JsonWriter& json) {
  json.Key("ieee80");
  json.BeginObject();
  json.Key("applicable");
  json.Boolean(ieee80.applicable);
  json.Key("reason");
  json.String(ieee80.reason);
  const MeshFactors& f = ieee80.factors;
  const std::pair<const char*, double> figures[] = {{"resistance_ohm", ieee80.resistance},
                                                    {"gpr_v", ieee80.gpr},
                                                    {"n", f.n},
                                                    {"km", f.km},
                                                    {"kii", f.kii},
                                                    {"kh", f.kh},
                                                    {"ki", f.ki},
                                                    {"ks", f.ks},
                                                    {"lm_m", f.lm},
                                                    {"ls_m", f.ls},
                                                    {"mesh_voltage_v", ieee80.meshVoltage},
                                                    {"step_voltage_v", ieee80.stepVoltage}};
  for (const auto& [name, value] : figures) {
    json.Key(name);
    if (ieee80.applicable)
      json.Number(value);
    else
      json.Null();
  }
  json.Key("decrement_factor");
  json.Number(decrementFactor);
  json.EndObject();
}

// {"current_a":..,"duration_s":..,"conductors":[{"path":"grid","material":..,...}]}
void WriteConductorSizes(const ConductorSizes& sizes, JsonWriter& json) {
  json.Key("conductor_size");
  json.BeginObject();
  json.NumberFields({{"current_a", sizes.current}, {"duration_s", sizes.duration}});
  json.Key("conductors");
  json.BeginArray();
  for (const ConductorSizing& s : sizes.kinds) {
    json.BeginObject();
    json.Key("path");
    json.String(s.kind.path);
    json.Key("material");
    json.String(s.kind.material->name);
    json.NumberFields({{"diameter_m", s.kind.diameter},
                       {"max_temperature_c", s.kind.maxTemperature},
                       {"ambient_c", s.kind.ambient},
                       {"kf", s.kf},
                       {"needed_mm2", s.needed},
                       {"needed_kcmil", KcmilFrom(s.needed)},
                       {"own_mm2", s.own},
                       {"own_kcmil", KcmilFrom(s.own)}});
    json.Key("suffices");
    json.Boolean(s.suffices);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

void WritePoint(const SurfacePoint& at, JsonWriter& json) {
  json.BeginArray();
  json.Number(at.x);
  json.Number(at.y);
  json.EndArray();
}

void WriteBooleans(std::initializer_list<std::pair<const char*, bool>> fields, JsonWriter& json) {
  for (const auto& [name, value] : fields) {
    json.Key(name);
    json.Boolean(value);
  }
}

// [[x, y], [x, y]]: a step's feet.
void WriteFeet(const SurfacePoint& from, const SurfacePoint& to, JsonWriter& json) {
  json.BeginArray();
  WritePoint(from, json);
  WritePoint(to, json);
  json.EndArray();
}

// What `write` writes, or null.
template <typename Write>
void WriteOrNull(const char* key, bool present, Write write, JsonWriter& json) {
  json.Key(key);
  if (present)
    write();
  else
    json.Null();
}

// The largest touch and step off the rock, null where the areas searched hold none.
void WriteOffRock(const GroundingAnalysis& a, JsonWriter& json) {
  const std::optional<MaximumTouch>& touch = a.maxTouchOffRock;
  const std::optional<MaximumStep>& step = a.maxStepOffRock;
  WriteOrNull(
      "max_touch_off_rock_v", touch.has_value(), [&] { json.Number(touch->touch); }, json);
  WriteOrNull(
      "max_touch_off_rock_at_m", touch.has_value(), [&] { WritePoint(touch->at, json); }, json);
  WriteOrNull(
      "max_step_off_rock_v", step.has_value(), [&] { json.Number(step->step); }, json);
  WriteOrNull(
      "max_step_off_rock_at_m", step.has_value(), [&] { WriteFeet(step->from, step->to, json); },
      json);
}

void WriteNumerical(const GroundingAnalysis& a, const std::vector<ShockPlace>& places,
                    JsonWriter& json) {
  json.Key("numerical");
  json.BeginObject();
  json.NumberFields({{"resistance_ohm", a.resistance},
                     {"gpr_v", a.gpr},
                     {"segments", static_cast<double>(a.segments)},
                     {"iterations", static_cast<double>(a.iterations)},
                     {"max_touch_v", a.maxTouch}});
  json.Key("max_touch_at_m");
  WritePoint(a.maxTouchAt, json);
  json.Key("max_step_v");
  json.Number(a.maxStep);
  json.Key("max_step_at_m");
  WriteFeet(a.maxStepFrom, a.maxStepTo, json);
  if (!a.rockArea.empty()) WriteOffRock(a, json);
  json.Key("points");
  json.BeginArray();
  // The points' places follow the others, in the points' order.
  const size_t first = places.size() - a.points.size();
  for (size_t i = 0; i < a.points.size(); ++i) {
    const PointResult& point = a.points[i];
    const Judgement judged = Judge(places[first + i]);
    json.BeginObject();
    json.NumberFields({{"x_m", point.at.x},
                       {"y_m", point.at.y},
                       {"potential_v", point.potential},
                       {"touch_v", point.touch}});
    WriteBooleans({{"touch_50kg_ok", judged.within50kg}, {"touch_70kg_ok", judged.within70kg}},
                  json);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

// Each fence: its potential, its largest touch voltage and with the rock's
// extent the largest off the rock (null where no place 1 m from it is), and
// whether all of them are within their limits; its places stand in `places`
// after the grid's, before the points'.
void WriteFences(const GroundingAnalysis& a, const std::vector<ShockPlace>& places,
                 JsonWriter& json) {
  json.Key("fences");
  json.BeginArray();
  size_t place = places.size() - a.points.size();
  for (const FenceResult& fence : a.fences) place -= fence.maxTouchOffRock ? 2 : 1;
  for (const FenceResult& fence : a.fences) {
    json.BeginObject();
    WriteBooleans({{"bonded", fence.bonded}}, json);
    json.NumberFields({{"posts", static_cast<double>(fence.posts)},
                       {"potential_v", fence.potential},
                       {"max_touch_v", fence.maxTouch.touch}});
    json.Key("max_touch_at_m");
    WritePoint(fence.maxTouch.at, json);
    const std::optional<MaximumTouch>& off = fence.maxTouchOffRock;
    if (!a.rockArea.empty()) {
      WriteOrNull(
          "max_touch_off_rock_v", off.has_value(), [&] { json.Number(off->touch); }, json);
      WriteOrNull(
          "max_touch_off_rock_at_m", off.has_value(), [&] { WritePoint(off->at, json); }, json);
    }
    Judgement judged = Judge(places[place++]);
    if (off) {
      const Judgement offRock = Judge(places[place++]);
      judged = {judged.within50kg && offRock.within50kg, judged.within70kg && offRock.within70kg};
    }
    WriteBooleans({{"touch_50kg_ok", judged.within50kg}, {"touch_70kg_ok", judged.within70kg}},
                  json);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

void WriteVerdictJson(const GroundingResults& results, JsonWriter& json) {
  const GroundingVerdict verdict = VerdictOf(results.places);
  json.Key("verdict");
  json.BeginObject();
  WriteBooleans({{"touch_50kg_ok", verdict.touch50kg},
                 {"touch_70kg_ok", verdict.touch70kg},
                 {"step_50kg_ok", verdict.step50kg},
                 {"step_70kg_ok", verdict.step70kg}},
                json);
  if (!results.conductorSizes.kinds.empty())
    WriteBooleans({{"conductors_ok", AllSuffice(results.conductorSizes)}}, json);
  json.EndObject();
}

void WriteNumericalJson(const GroundingResults& results, JsonWriter& json) {
  WriteNumerical(results.numerical, results.places, json);
}

void AppendGroundingJson(const GroundingResults& results, std::string& out) {
  JsonWriter json(out, kShortestDigits);
  json.BeginObject();
  if (results.faultCurrent) WriteFaultCurrentJson(*results.faultCurrent, json);
  json.NumberFields({{"grid_current_a", results.gridCurrent}});
  WriteLimits("limits", results.limits, json);
  if (results.bareSoil) WriteLimits("limits_bare_soil", *results.bareSoil, json);
  WriteIeee80(results.ieee80, results.decrementFactor, json);
  if (!results.conductorSizes.kinds.empty()) WriteConductorSizes(results.conductorSizes, json);
  WriteNumericalJson(results, json);
  if (!results.numerical.fences.empty()) WriteFences(results.numerical, results.places, json);
  WriteVerdictJson(results, json);
  json.EndObject();
  out += '\n';
}
