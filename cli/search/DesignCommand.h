// terrax-cli design SEARCH.json [--soil SOIL.json [--station NAME]] [--json]
// [--out WINNER.json] [--map OUT.svg] [--top N]: the cheapest safe design of
// the family a search file describes, each candidate analysed as ground
// analyses it.
#pragma once
#include <vector>

#include "CommandAction.h"

namespace CLI {
class App;
}

void AddDesignCommand(CLI::App& app, ToolStreams streams, std::vector<CommandAction>& actions);
