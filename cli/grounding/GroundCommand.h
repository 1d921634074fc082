// terrax-cli ground DESIGN.json [--soil SOIL.json [--station NAME]] [--json]
// [--map OUT.svg] [--max-iterations N]: a grounding design's tolerable voltages, its IEEE 80
// figures where they apply, its numerical analysis and the verdict.
#pragma once
#include <vector>

#include "CommandAction.h"

namespace CLI {
class App;
}

void AddGroundCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions);
