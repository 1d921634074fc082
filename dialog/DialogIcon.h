// The icons on a toolkit dialog's title bar, loaded from the program's resources.
#pragma once
#include <windows.h>

#include "DynString.h"

// Loads the named icon resource at 32 x 32 and 16 x 16 and sets both on the
// dialog, destroying the icons they replace. A name "#n" is resource number n.
// Only a dialog's record keeps icons.
//   SetDialogIcon(dialog, "#1") -> big and small icon from icon resource 1
//   SetDialogIcon(dialog, "absent") -> the dialog shows no icon of its own
void SetDialogIcon(HWND dialog, TextView name);
