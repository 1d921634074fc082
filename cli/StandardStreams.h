// Standard input, output and error as plain bytes on every platform.
#pragma once

// The Windows C runtime writes "\n" as "\r\n" and reads "\r\n" as "\n" in
// text mode; binary mode keeps the bytes identical to the native build.
void UseBinaryStandardStreams();
