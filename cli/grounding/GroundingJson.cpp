// The JSON report, object by object in the order the report lists them.
#include "GroundingJson.h"

#include "JsonWriter.h"
#include "SafetyVerdict.h"
#include "ShortestNumber.h"

namespace {

void WriteLimits(const ShockLimits& limits, JsonWriter& json) {
  json.Key("limits");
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

void WritePoint(const SurfacePoint& at, JsonWriter& json) {
  json.BeginArray();
  json.Number(at.x);
  json.Number(at.y);
  json.EndArray();
}

void WriteNumerical(const GroundingAnalysis& a, JsonWriter& json) {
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
  json.BeginArray();
  WritePoint(a.maxStepFrom, json);
  WritePoint(a.maxStepTo, json);
  json.EndArray();
  json.Key("points");
  json.BeginArray();
  for (const PointResult& point : a.points)
    json.NumberObject({{"x_m", point.at.x},
                       {"y_m", point.at.y},
                       {"potential_v", point.potential},
                       {"touch_v", point.touch}});
  json.EndArray();
  json.EndObject();
}

void WriteVerdict(const GroundingResults& results, JsonWriter& json) {
  const GroundingVerdict verdict =
      VerdictOf(results.limits, results.numerical.maxTouch, results.numerical.maxStep);
  json.Key("verdict");
  json.BeginObject();
  for (const auto& [name, ok] : {std::pair<const char*, bool>{"touch_50kg_ok", verdict.touch50kg},
                                 {"touch_70kg_ok", verdict.touch70kg},
                                 {"step_50kg_ok", verdict.step50kg},
                                 {"step_70kg_ok", verdict.step70kg}}) {
    json.Key(name);
    json.Boolean(ok);
  }
  json.EndObject();
}

}  // namespace

void AppendGroundingJson(const GroundingResults& results, std::string& out) {
  JsonWriter json(out, kShortestDigits);
  json.BeginObject();
  WriteLimits(results.limits, json);
  WriteIeee80(results.ieee80, results.decrementFactor, json);
  WriteNumerical(results.numerical, json);
  WriteVerdict(results, json);
  json.EndObject();
  out += '\n';
}
