// Writing a whole file so that a reader sees the old file or the new one,
// never half of either.
#pragma once
#include <string>

// Whether `path` can be written as WriteFileWhole writes it, so that a run
// can refuse before any work: a file can be created beside the file its links
// lead to (by creating and removing a temporary one); true for a file written
// in place. false with `error` ("cannot write 'x.svg': No such file or
// directory").
bool CanWriteBeside(const std::string& path, std::string& error);

// Writes `text` to the file `path` names, following its symbolic links (the
// link stays a link). A regular file or a missing one is written to a
// temporary file beside it and renamed over it, so that it holds either the
// whole new text or what it held before, and a regular file keeps its
// permissions; another name linked to the same file (a hard link) keeps the
// old text. Anything else, a FIFO or a device, is opened and written in place,
// never replaced. false with `error` ("cannot write 'x.svg': Permission
// denied") and no temporary file left behind.
bool WriteFileWhole(const std::string& path, const std::string& text, std::string& error);
