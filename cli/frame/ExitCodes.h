// terrax-cli's exit codes, as the README documents them.
#pragma once

constexpr int kExitDone = 0;         // a batch with ERR lines included
constexpr int kExitWriteFailed = 1;  // the output could not be written
constexpr int kExitUsage = 2;        // bad arguments or options
constexpr int kExitReadFailed = 3;   // an input could not be read
constexpr int kExitBadInput = 4;     // a readings table or model that cannot be used
constexpr int kExitOutOfMemory = 5;
constexpr int kExitNoSafeDesign = 6;  // design: none of the family is safe
