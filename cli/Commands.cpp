// The command table and the commands.
#include "Commands.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "Escaping.h"
#include "ExtendedReal.h"
#include "FormatWithMask.h"
#include "GenerateDigits.h"
#include "HexDigits.h"
#include "Resistivity.h"
#include "TextToNumber.h"
#include "ValueArgument.h"

namespace {

using Arguments = const std::string*;  // exactly the command's argument count

std::string DoubleHex(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::string hex;
  AppendHex(bits, 16, hex);
  return hex;
}

std::string ExtendedHex(long double value) {
  const ExtendedBits bits = BitsOfExtended(value);
  std::string hex;
  AppendHex(bits.signExponent, 4, hex);
  AppendHex(bits.significand, 16, hex);
  return hex;
}

TextView ViewOf(const std::string& text) {
  return TextView{text.data(), static_cast<uint32_t>(text.size())};
}

std::string TextOf(const DynString& text) { return std::string(text.Bytes(), text.Length()); }

// User text inside a message, escaped so that the message stays one line.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  AppendEscaped(text, quoted);
  return quoted + "'";
}

ResistivityValues Resistivity(Arguments args) {
  ResistivityValues values;
  ComputeResistivity(ViewOf(args[0]), ViewOf(args[1]), ViewOf(args[2]), values);
  return values;
}

bool ReadValue(const std::string& text, long double& value, std::string& error) {
  if (ParseValueArgument(text, value)) return true;
  error = "bad VALUE " + Quoted(text) + ": 0x takes 16 hex digits (double) or 20 (extended)";
  return false;
}

bool Parse(Arguments args, CommandFields& fields, std::string&) {
  const long double value = TextToNumber(ViewOf(args[0]));
  fields = {DoubleHex(static_cast<double>(value)), ExtendedHex(value)};
  return true;
}

bool RhoValue(Arguments args, CommandFields& fields, std::string&) {
  fields = {DoubleHex(Resistivity(args).Rho)};
  return true;
}

bool Rho(Arguments args, CommandFields& fields, std::string&) {
  fields = {TextOf(ResistivityResultText(Resistivity(args)))};
  return true;
}

bool Format(Arguments args, CommandFields& fields, std::string& error) {
  long double value;
  if (!ReadValue(args[0], value, error)) return false;
  fields = {TextOf(FormatWithMask(value, ViewOf(args[1])))};
  return true;
}

bool General(Arguments args, CommandFields& fields, std::string& error) {
  long double value;
  if (!ReadValue(args[0], value, error)) return false;
  char text[32];
  fields = {std::string(text, GeneralNumberText(value, text))};
  return true;
}

bool Digits(Arguments args, CommandFields& fields, std::string& error) {
  long double value;
  uint16_t wanted;
  if (!ReadValue(args[0], value, error)) return false;
  if (!ParseDigitCount(args[1], wanted)) {
    error = "bad N " + Quoted(args[1]) + ": a count from 1 to 65535";
    return false;
  }
  std::string buffer(wanted + 1u, '\0');
  const DigitsResult result = GenerateDigits(value, wanted, buffer.data());
  buffer.resize(std::strlen(buffer.c_str()));
  fields = {buffer, std::to_string(result.exponent), result.negative ? "1" : "0"};
  return true;
}

struct Command {
  const char* name;
  const char* argumentNames;
  size_t argumentCount;
  bool (*run)(Arguments args, CommandFields& fields, std::string& error);
};

const Command kCommands[] = {
    {"parse", "TEXT", 1, Parse},
    {"rhovalue", "A V I", 3, RhoValue},
    {"rho", "A V I", 3, Rho},
    {"format", "VALUE MASK", 2, Format},
    {"general", "VALUE", 1, General},
    {"digits", "VALUE N", 2, Digits},
};

}  // namespace

bool RunCommand(const CommandWords& words, CommandFields& fields, std::string& error) {
  fields.clear();
  for (const Command& command : kCommands) {
    if (words[0] != command.name) continue;
    if (words.size() - 1 != command.argumentCount) {
      error = std::string("usage: ") + command.name + " " + command.argumentNames;
      return false;
    }
    return command.run(words.data() + 1, fields, error);
  }
  error = "unknown command " + Quoted(words[0]);
  return false;
}

std::string CommandSummary() {
  std::string summary;
  for (const Command& command : kCommands) {
    summary += summary.empty() ? "" : ", ";
    summary += std::string(command.name) + " " + command.argumentNames;
  }
  return summary;
}
