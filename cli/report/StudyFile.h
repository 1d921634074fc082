// The study file of the report command: what a grounding study is made of,
// read as strictly as a design file (unknown keys refused, with their path):
//   {"title": "Substation 12", "project": "..", "site": "..", "engineer": "..",
//    "date": "2024-05-02",
//    "sheets": [{"path": "wenner-feet.csv", "unit": "ft", "layers": "auto",
//                "array": "wenner", "exclude": [14], "fix": ["rho1=300"]}],
//    "soil": {"sheet": "wenner-feet.csv", "station": "S1"},
//    "design": "substation-feet.json"}
// Paths are relative to the study file's folder.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "SoundingOptions.h"

struct StudySheet {
  std::string path;                  // as written
  SoundingOptions options;           // its file the path from the current folder
  std::string layers;                // as invert --layers takes it
  std::vector<std::string> fixed;    // as invert --fix takes them
  std::vector<std::string> exclude;  // line numbers, as invert --exclude takes them
};

struct StudySoil {
  size_t sheet;         // which of the sheets
  std::string station;  // "" for the sheet's only sounding
};

struct Study {
  std::string title, project, site, engineer, date;
  std::vector<StudySheet> sheets;
  std::optional<StudySoil> soil;  // none: the design's own soil
  std::string designPath;         // as written
  std::string designFile;         // from the current folder
};

// A path of the study file from the current folder: `written` itself when
// absolute, else beside the study file.
//   ("studies/a.json", "sheets/w.csv") -> "studies/sheets/w.csv"
//   ("a.json", "w.csv") -> "w.csv";  ("s/a.json", "/data/w.csv") -> "/data/w.csv"
std::string PathBeside(const std::string& studyFile, const std::string& written);

// false with `error` "PATH: what is wrong" (the caller adds the file's name)
// for text that is not JSON, an unknown, missing or mistyped key, a layer
// count, unit or array of no known kind, or a soil sheet that is not among
// the sheets:
//   {"sheets": [{"path": "w.csv", "layers": "six"}], ...}
//   -> "sheets[0].layers: a count from 1 to 5, or auto"
bool ReadStudy(const std::string& text, const std::string& studyFile, Study& study,
               std::string& error);
