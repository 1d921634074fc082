// The command table of terrax-cli on CLI11: each command a subcommand with
// its own --help, run after the whole line has been read.
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <deque>
#include <functional>
#include <new>

#include "ApparentCommand.h"
#include "BatchMode.h"
#include "CommandAction.h"
#include "Commands.h"
#include "DesignCommand.h"
#include "ErrorReport.h"
#include "EscapedText.h"
#include "ExitCodes.h"
#include "ForwardCommand.h"
#include "GroundCommand.h"
#include "InvertCommand.h"
#include "OutputText.h"
#include "ReportCommand.h"

namespace {

// The single command prints its fields raw, separated by TAB; only the batch escapes them.
int RunNumericCommand(const CommandWords& words, ByteSink& output) {
  CommandFields fields;
  std::string error;
  if (!RunCommand(words, fields, error)) return ReportFailure(kExitUsage, error);
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "\t" : "") + fields[i];
  return WriteOutputText(output, line + "\n");
}

int RunBatchCommand(ByteSource& input, ByteSink& output) {
  switch (RunBatch(input, output)) {
    case BatchEnd::InputDone: return kExitDone;
    case BatchEnd::ReadFailed:
      return ReportFailure(kExitReadFailed, "cannot read standard input: " + input.ErrorText());
    case BatchEnd::WriteFailed: break;
  }
  return ReportFailure(kExitWriteFailed, "cannot write the output: " + output.ErrorText());
}

const NumericCommand* FindNumericCommand(const std::string& name) {
  for (const NumericCommand& command : NumericCommands)
    if (name == command.name) return &command;
  return nullptr;
}

std::string CommandSummary() {
  std::string summary;
  for (const NumericCommand& command : NumericCommands)
    summary += CommandUsage(command).substr(7) + ", ";
  return summary +
         "batch, apparent FILE, forward, invert FILE, ground DESIGN, design SEARCH, "
         "report STUDY";
}

class ToolCommandLine {
 public:
  ToolCommandLine(ByteSource& input, ByteSink& output) : input_(input), output_(output) {
    app_.name("terrax-cli");
    app_.description(
        "Resistivity surveys from the command line and from scripts: apparent resistivity "
        "exactly as the calculator computes it; soundings, from field sheets of readings to "
        "apparent resistivities, layered-earth models and their pictures (apparent, forward, "
        "invert); grounding designs (ground), and the cheapest safe one of a family (design); "
        "and whole studies as one HTML report (report).");
    app_.require_subcommand(0, 1);
    // CLI11 would read "/x" as the option x in the Windows build only, and an
    // absolute path such as /data/design.json is a file in both.
    app_.allow_windows_style_options(false);
    for (const NumericCommand& command : NumericCommands) AddNumericCommand(command);
    CLI::App* batch = app_.add_subcommand(
        "batch", "One answer line for each TAB-separated command line on standard input");
    actions_.push_back({batch, [this] { return RunBatchCommand(input_, output_); }});
    const ToolStreams streams{input_, output_};
    AddApparentCommand(app_, streams, actions_);
    AddForwardCommand(app_, streams, actions_);
    AddInvertCommand(app_, streams, actions_);
    AddGroundCommand(app_, streams, actions_);
    AddDesignCommand(app_, streams, actions_);
    AddReportCommand(app_, streams, actions_);
  }

  int Run(std::vector<std::string> arguments) {
    const NumericCommand* numeric = arguments.empty() ? nullptr : FindNumericCommand(arguments[0]);
    // A number command's texts are taken as they are, even "-.5" or "-x":
    // everything after its name is positional unless help is all that is asked.
    const bool help = arguments.size() == 2 && (arguments[1] == "--help" || arguments[1] == "-h");
    if (numeric && !help) arguments.insert(arguments.begin() + 1, "--");
    std::reverse(arguments.begin(), arguments.end());
    try {
      app_.parse(arguments);
    } catch (const CLI::CallForHelp&) {
      return WriteOutputText(output_, app_.help());
    } catch (const CLI::ParseError& error) {
      if (numeric) return ReportFailure(kExitUsage, CommandUsage(*numeric));
      std::string message;
      AppendEscaped(error.what(), message);  // it may quote the arguments
      return ReportFailure(kExitUsage, message + " (" + HelpThatFits() + ")");
    }
    for (const CommandAction& action : actions_)
      if (action.command->parsed()) return action.run();
    return ReportFailure(kExitUsage,
                         "usage: terrax-cli COMMAND ARGUMENTS (" + CommandSummary() + ")");
  }

 private:
  // The help of the command whose arguments were refused, else the list of
  // commands.
  std::string HelpThatFits() const {
    for (const CommandAction& action : actions_) {
      if (action.command->parsed()) return "terrax-cli " + action.command->get_name() + " --help";
    }
    return "terrax-cli --help lists the commands";
  }

  void AddNumericCommand(const NumericCommand& command) {
    CLI::App* sub = app_.add_subcommand(command.name, command.help);
    CommandWords& words = words_.emplace_back(command.argumentCount + 1);
    words[0] = command.name;
    for (size_t i = 0; i < command.argumentCount; ++i)
      sub->add_option(command.arguments[i].name, words[i + 1], command.arguments[i].help)
          ->required();
    actions_.push_back({sub, [this, &words] { return RunNumericCommand(words, output_); }});
  }

  ByteSource& input_;
  ByteSink& output_;
  CLI::App app_;
  std::deque<CommandWords> words_;  // filled by the parser; a deque keeps each in place
  std::vector<CommandAction> actions_;
};

}  // namespace

int RunCommandLine(int argc, const char* const* argv, ByteSource& input, ByteSink& output) {
  try {
    ToolCommandLine commandLine(input, output);
    return commandLine.Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    return ReportFailure(kExitOutOfMemory, "out of memory");
  }
}
