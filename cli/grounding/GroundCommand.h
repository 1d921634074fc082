// terrax-cli ground DESIGN.json [--soil SOIL.json [--station NAME]] [--json]
// [--map OUT.svg] [--max-iterations N]: a grounding design's tolerable voltages, its IEEE 80
// figures where they apply, its numerical analysis and the verdict.
#pragma once
#include <string>
#include <vector>

#include "CommandAction.h"
#include "GroundingResults.h"

namespace CLI {
class App;
}

void AddGroundCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions);

// Why an assessed design cannot be reported: the analysis did not converge,
// or a figure would be no finite number; "" when it can.
std::string AnalysisRefusal(const GroundingResults& results);
