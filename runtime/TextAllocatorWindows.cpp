// Text values come from OLE Automation, whose byte-length strings have exactly our layout.
#include "TextAllocator.h"

#include <windows.h>
#include <oleauto.h>

char* AllocateText(const char* bytes, uint32_t length) {
  return reinterpret_cast<char*>(SysAllocStringByteLen(bytes, length));
}

void FreeText(char* handle) {
  if (handle) SysFreeString(reinterpret_cast<BSTR>(handle));
}
