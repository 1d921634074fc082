// terrax-cli report STUDY.json --out REPORT.html: the study's sheets fitted
// and its design assessed as invert and ground do, written as one
// self-contained HTML report.
#pragma once
#include <vector>

#include "CommandAction.h"

namespace CLI {
class App;
}

void AddReportCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions);
