// A study's analyses, run as the commands run them: each sheet fitted as
// invert fits it, then the design assessed as ground assesses it, its soil
// the chosen sounding's fitted model where the study names one.
#pragma once
#include <string>
#include <vector>

#include "ByteStreams.h"
#include "GroundingDesign.h"
#include "GroundingResults.h"
#include "Inversion.h"
#include "ReadingsTable.h"
#include "StudyFile.h"

struct SheetAnalysis {
  ReadingsTable table;
  std::vector<InversionResult> results;  // one per sounding of the table
};

struct StudyAnalysis {
  std::vector<SheetAnalysis> sheets;  // one per sheet of the study
  GroundingDesign design;             // with the soil it was assessed in
  std::string soilFrom;               // where that soil came from, for people
  GroundingResults results;
};

// Runs them all; 0, or the exit code of the first failure, reported as the
// command that failed would report it, after "STUDY: " and, for a sheet,
// "sheets[I]: " (a file that cannot be read named by its path as written).
// The notices of invert (columns not read, suspect readings) go to standard
// error after the same words.
int AnalyseStudy(const Study& study, const std::string& studyFile, ByteSource& standardInput,
                 StudyAnalysis& analysis);
