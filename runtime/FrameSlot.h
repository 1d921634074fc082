// Where each thread keeps its innermost ProcFrame. Natively a thread_local;
// on Windows a TLS slot of the runtime's own, because the compiler's
// thread_local there pulls in a threads library several times the size of
// the whole program.
#pragma once

class ProcFrame;

ProcFrame* LoadInnermostFrame();           // null on a thread outside any procedure
void StoreInnermostFrame(ProcFrame* frame);
