// Reading a study file with the design reader's checks of JSON places.
#include "StudyFile.h"

#include "InvertSteps.h"
#include "JsonPlace.h"
#include "JsonText.h"

namespace {

// Returns the member's text, or refuses it as "must be text" when the JSON value is a number, list
// or anything else that is not a string.
std::string Text(const JsonPlace& place) {
  if (!place.value.is_string()) RefuseValue(place, "must be text");
  return place.value.get<std::string>();
}

// An absent key gives "", so callers cannot tell a missing key from one written as empty text.
std::string OptionalText(const JsonPlace& object, const char* key) {
  return object.Has(key) ? Text(object.Member(key)) : "";
}

// RequireArray refuses a value that is not a list and gives its length. With `wholeNumbers`, each
// item must be an unsigned JSON integer and becomes its decimal text, so [14] gives "14"; a
// negative or fractional number is refused as a line number. Otherwise each item must be text.
std::vector<std::string> Texts(const JsonPlace& list, bool wholeNumbers) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < RequireArray(list, 0); ++i) {
    const JsonPlace item = list.Element(i);
    if (!wholeNumbers) {
      texts.push_back(Text(item));
    } else if (item.value.is_number_unsigned()) {
      texts.push_back(std::to_string(item.value.get<unsigned long long>()));
    } else {
      RefuseValue(item, "must be a line number of the sheet");
    }
  }
  return texts;
}

// An option's refusal in invert's words ("--layers: ...") said of the key
// that gave it instead.
[[noreturn]] void RefuseOption(const JsonPlace& sheet, const std::string& error) {
  // Finds the first ": " in invert's message, e.g. "--layers: a count from 1 to 5, or auto", where
  // the colon is at 8.
  const size_t colon = error.find(": ");
  // That gives substr(2, 6) = "layers", the study key named after the option; a message not
  // starting with "--" leaves the option empty.
  const std::string option = error.compare(0, 2, "--") == 0 ? error.substr(2, colon - 2) : "";
  // Without an option name, the message is said of the sheet object itself.
  if (option.empty()) RefuseValue(sheet, error);
  // The key's path goes in place of "--layers", so the example becomes "sheets[0].layers: a count
  // from 1 to 5, or auto".
  throw JsonValueError{MemberPath(sheet.path, option) + error.substr(colon)};
}

// The options are built as invert would take them, so a bad layer count, fix or array is refused
// here, at its key, before any sheet file is read.
StudySheet ReadSheet(const JsonPlace& place, const std::string& studyFile) {
  RequireObject(place, {"path", "unit", "layers", "array", "exclude", "fix"});
  StudySheet sheet;
  sheet.options.command = "invert";
  sheet.path = Text(place.Member("path"));
  // The path as written is kept for messages and for matching the soil's "sheet"; the file is
  // opened through this resolved path.
  sheet.options.file = PathBeside(studyFile, sheet.path);
  if (place.Has("unit")) {
    sheet.options.unitName = Text(place.Member("unit"));
    if (sheet.options.unitName != "m" && sheet.options.unitName != "ft")
      RefuseValue(place.Member("unit"), "must be \"m\" or \"ft\"");
  }
  // Member is still asked for, though absent, only to give the refusal its path
  // "sheets[I].layers".
  if (!place.Has("layers")) RefuseValue(place.Member("layers"), "missing (1 to 5, or \"auto\")");
  const JsonPlace layers = place.Member("layers");
  // A number such as 2 becomes "2", as invert --layers takes it; anything else must be text such
  // as "auto", and a negative number falls to Text and is refused as "must be text".
  sheet.layers = layers.value.is_number_unsigned()
                     ? std::to_string(layers.value.get<unsigned long long>())
                     : Text(layers);
  sheet.options.arrayName = OptionalText(place, "array");
  if (place.Has("exclude")) sheet.exclude = Texts(place.Member("exclude"), true);
  if (place.Has("fix")) sheet.fixed = Texts(place.Member("fix"), false);
  // These parsed options and the array are thrown away; only the success or the error of the check
  // is used.
  InversionOptions options;
  std::optional<ElectrodeArray> array;
  std::string error;
  if (!InversionOptionsOf(sheet.layers, sheet.fixed, UnitOf(sheet.options), options, error) ||
      !ArrayOf(sheet.options, array, error))
    RefuseOption(place, error);
  return sheet;
}

// Matches the sheet by its path exactly as written, the first of duplicates winning; `soil.sheet`
// ends equal to the count when none matches.
StudySoil ReadSoil(const JsonPlace& place, const std::vector<StudySheet>& sheets) {
  RequireObject(place, {"sheet", "station"});
  // Taken before the presence check so that a missing "sheet" is refused at "soil.sheet".
  const JsonPlace named = place.Member("sheet");
  if (!place.Has("sheet")) RefuseValue(named, "missing (the path of one of the sheets)");
  const std::string path = Text(named);
  StudySoil soil{0, OptionalText(place, "station")};
  while (soil.sheet < sheets.size() && sheets[soil.sheet].path != path) ++soil.sheet;
  if (soil.sheet == sheets.size()) RefuseValue(named, "not the path of any of the sheets");
  return soil;
}

// The sheets are read before "soil" because the soil names one of them by path.
void ReadDocument(const JsonPlace& document, const std::string& studyFile, Study& study) {
  RequireObject(document,
                {"title", "project", "site", "engineer", "date", "sheets", "soil", "design"});
  if (!document.Has("title")) RefuseValue(document.Member("title"), "missing");
  study.title = Text(document.Member("title"));
  study.project = OptionalText(document, "project");
  study.site = OptionalText(document, "site");
  study.engineer = OptionalText(document, "engineer");
  study.date = OptionalText(document, "date");
  if (document.Has("sheets")) {
    const JsonPlace sheets = document.Member("sheets");
    for (size_t i = 0; i < RequireArray(sheets, 0); ++i)
      study.sheets.push_back(ReadSheet(sheets.Element(i), studyFile));
  }
  if (document.Has("soil")) study.soil = ReadSoil(document.Member("soil"), study.sheets);
  if (!document.Has("design")) RefuseValue(document.Member("design"), "missing");
  study.designPath = Text(document.Member("design"));
  study.designFile = PathBeside(studyFile, study.designPath);
}

// "/data", "\\share" and "C:\\x" count as absolute; a drive letter needs at least three
// characters, so "C:" alone does not.
bool IsAbsolute(const std::string& path) {
  const bool driveLetter = path.size() > 2 && path[1] == ':';
  return !path.empty() && (path[0] == '/' || path[0] == '\\' || driveLetter);
}

}  // namespace

std::string PathBeside(const std::string& studyFile, const std::string& written) {
  // Keeps the study file's folder up to and including its last slash, so "studies/a.json" gives
  // "studies/".
  const size_t slash = studyFile.find_last_of("/\\");
  if (IsAbsolute(written) || slash == std::string::npos) return written;
  return studyFile.substr(0, slash + 1) + written;
}

// Any refusal thrown while reading ends here with its message; `study` may already be partly
// filled when this returns false.
bool ReadStudy(const std::string& text, const std::string& studyFile, Study& study,
               std::string& error) {
  try {
    const nlohmann::json document = ParseJsonText(text);
    ReadDocument(JsonPlace{document, ""}, studyFile, study);
    return true;
  } catch (const JsonValueError& refusal) {
    error = refusal.message;
    return false;
  }
}
