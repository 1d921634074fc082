// The study's sheets fitted and its design assessed with the commands' own
// steps (InvertSteps.h, DesignAssessment.h), so that the report's figures
// are theirs.
#include "StudyAnalysis.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "DesignAssessment.h"
#include "DesignReader.h"
#include "ErrorReport.h"
#include "EscapedText.h"
#include "ExcludedLines.h"
#include "ExitCodes.h"
#include "GroundCommand.h"
#include "GroundingAnalysis.h"
#include "InputFile.h"
#include "InvertSoundings.h"
#include "InvertSteps.h"
#include "TextCase.h"

namespace {

// Prefix for a sheet's messages: the study's name as messages give it, then the sheet's index,
// e.g. sheets[2] for the third.
std::string SheetPlace(const std::string& studyFile, size_t index) {
  return InputNameInMessages(studyFile) + ": sheets[" + std::to_string(index) + "]: ";
}

// A file the study names that cannot be opened, by its path as written.
int CheckReadable(const std::string& file, const std::string& written, const std::string& place) {
  // The file is opened only to test it, by the path resolved for reading. The message quotes the
  // path as the study writes it.
  std::FILE* opened = std::fopen(file.c_str(), "rb");
  // errno is saved straight after fopen, before any other call can change it, so the message gives
  // the open's own reason.
  const int reason = errno;
  if (!opened)
    return ReportFailure(kExitReadFailed, place + "cannot read " + QuotedText(written) + ": " +
                                              std::strerror(reason));
  std::fclose(opened);
  return kExitDone;
}

// The sheet fitted as invert fits it without --keep-going: the first
// sounding it refuses fails the whole.
int FitSheet(const StudySheet& sheet, const std::string& place, ByteSource& input,
             SheetAnalysis& fit) {
  // The test comes first, so an unreadable sheet is reported under the study's path for it.
  if (const int failed = CheckReadable(sheet.options.file, sheet.path, place)) return failed;
  std::string message;
  if (const int failed = ReadReadingsQuietly(sheet.options, true, input, fit.table, message))
    return ReportFailure(failed, place + message);
  for (const std::string& notice : fit.table.notices)
    ReportNotice(place + FileNameInMessages(sheet.options) + ": " + notice);
  // Filled by ReadExcludedLines from the sheet's exclude list, then passed to PrepareSoundings.
  std::vector<bool> leftOut;
  if (!ReadExcludedLines(sheet.exclude, fit.table, leftOut, message))
    return ReportFailure(kExitBadInput, place + message);
  InversionOptions options;
  InversionOptionsOf(sheet.layers, sheet.fixed, UnitOf(sheet.options), options, message);
  const std::vector<PreparedSounding> soundings = PrepareSoundings(fit.table, leftOut);
  // Every sounding is checked before any is fitted, so a refusal stops the sheet before any
  // inversion runs.
  message = FirstRefusal(fit.table, soundings, options, sheet.options);
  if (!message.empty()) return ReportFailure(kExitBadInput, place + message);
  // Sized first because the callback stores each result by its index rather than appending.
  fit.results.resize(soundings.size());
  InvertSoundings(soundings, options, [&](size_t index, InversionResult&& result) {
    fit.results[index] = std::move(result);
  });
  // Soundings are checked in index order. Each one's suspect readings are reported as notices, and
  // the first failed fit fails the sheet.
  for (size_t index = 0; index < fit.results.size(); ++index) {
    const InversionResult& result = fit.results[index];
    if (!result.error.empty()) {
      return ReportFailure(kExitBadInput,
                           place + RefusalMessage(fit.table, index, result.errorReading,
                                                  sheet.options, result.error));
    }
    for (const std::string& notice : SuspectReadingNotices(fit.table, index, result, sheet.options))
      ReportNotice(place + notice);
  }
  return kExitDone;
}

// The sounding of the soil sheet the study names: its station exactly, else
// the only one that matches ignoring case; without a station, the only
// sounding.
int ChosenSounding(const ReadingsTable& table, const std::string& station, const std::string& place,
                   size_t& chosen) {
  const std::vector<Sounding>& soundings = table.soundings;
  // Without a station, the sheet must hold exactly one sounding; chosen is set to 0 either way.
  if (station.empty()) {
    chosen = 0;
    if (soundings.size() == 1) return kExitDone;
    return ReportFailure(kExitBadInput, place + "soil.station: the sheet holds " +
                                            std::to_string(soundings.size()) +
                                            " stations: name the one whose soil to take");
  }
  // An exact match returns at once. Otherwise, matches ignoring case are counted and the last is
  // kept. Example: stations "AB" and "ab" with "Ab" asked gives two matches and fails as if the
  // station were missing.
  size_t matches = 0;
  for (size_t i = 0; i < soundings.size(); ++i) {
    if (soundings[i].station == station) {
      chosen = i;
      return kExitDone;
    }
    if (EqualIgnoringCase(soundings[i].station, station)) chosen = i, ++matches;
  }
  if (matches == 1) return kExitDone;
  return ReportFailure(kExitBadInput,
                       place + "soil.station: no station " + QuotedText(station) + " in the sheet");
}

int ReadDesign(const Study& study, const std::string& studyFile, ByteSource& input,
               GroundingDesign& design) {
  // Read failures are placed under the study's design entry; parse and reading errors are named by
  // the design file itself.
  const std::string place = InputNameInMessages(studyFile) + ": design: ";
  if (const int failed = CheckReadable(study.designFile, study.designPath, place)) return failed;
  std::string text, error;
  if (!ReadInputFile(study.designFile, input, text, error))
    return ReportFailure(kExitReadFailed, place + error);
  nlohmann::json document;
  const std::string refused = InputNameInMessages(study.designFile) + ": ";
  if (!ParseDesignText(text, true, document, error) || !ReadDesignDocument(document, design, error))
    return ReportFailure(kExitBadInput, refused + error);
  return kExitDone;
}

int TakeSoil(const Study& study, const std::string& studyFile, StudyAnalysis& analysis) {
  // Without the study's soil, the design file must give it; soilFrom names the design file in that
  // case.
  if (!study.soil) {
    analysis.soilFrom = "the design file";
    if (analysis.design.soil) return kExitDone;
    return ReportFailure(kExitBadInput, InputNameInMessages(study.designFile) +
                                            ": soil: missing (give it there or with the "
                                            "study's \"soil\")");
  }
  // The chosen sounding's fitted earth replaces any soil the design file gives.
  const SheetAnalysis& sheet = analysis.sheets[study.soil->sheet];
  size_t chosen;
  if (const int failed = ChosenSounding(sheet.table, study.soil->station,
                                        InputNameInMessages(studyFile) + ": ", chosen))
    return failed;
  analysis.design.soil = sheet.results[chosen].earth;
  analysis.soilFrom = study.sheets[study.soil->sheet].path;
  // The station is added only when the sounding has one.
  if (!sheet.table.soundings[chosen].station.empty())
    analysis.soilFrom += ", station " + sheet.table.soundings[chosen].station;
  return kExitDone;
}

}  // namespace

// The steps run in this order because each needs the one before: the sheets are fitted first,
// since the soil may come from one of them, and the soil must be in the design before segments are
// cut. Each failure is reported where it happens and its code returned; zero means success.
int AnalyseStudy(const Study& study, const std::string& studyFile, ByteSource& standardInput,
                 StudyAnalysis& analysis) {
  // One fit per sheet, indexed as the study's sheets are.
  analysis.sheets.resize(study.sheets.size());
  for (size_t i = 0; i < study.sheets.size(); ++i) {
    if (const int failed =
            FitSheet(study.sheets[i], SheetPlace(studyFile, i), standardInput, analysis.sheets[i]))
      return failed;
  }
  if (const int failed = ReadDesign(study, studyFile, standardInput, analysis.design))
    return failed;
  if (const int failed = TakeSoil(study, studyFile, analysis)) return failed;
  std::vector<Segment> segments;
  const std::string refused = InputNameInMessages(study.designFile) + ": ";
  // Either fills the segments the assessment runs on, or names what keeps the design from being
  // analysed.
  const std::string problem = ProblemBeforeAnalysis(analysis.design, segments);
  if (!problem.empty()) return ReportFailure(kExitBadInput, refused + problem);
  analysis.results = AssessDesign(analysis.design, segments, kDefaultMostIterations);
  // Even after AssessDesign returns, its results may carry a refusal; that refusal fails the run
  // under the design file's name.
  const std::string unfinished = AnalysisRefusal(analysis.results);
  if (!unfinished.empty()) return ReportFailure(kExitBadInput, refused + unfinished);
  return kExitDone;
}
