// Binary standard streams: a no-op where streams are bytes already.
#include "StandardStreams.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <cstdio>

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
#else
void UseBinaryStandardStreams() {}
#endif
