// Keyboard accelerators of a toolkit dialog, translated by its modal loop.
#pragma once
#include <windows.h>

#include <cstdint>

// Replaces the dialog's table with one made of `count` entries (none when count
// is 0 or entries is null). Only a dialog's record keeps a table.
//   ACCEL keys[] = {{FVIRTKEY, VK_F5, 107}}; SetAcceleratorTable(dialog, keys, 1)
//     -> F5 in the modal loop sends WM_COMMAND 107 to the dialog
//   SetAcceleratorTable(dialog, nullptr, 0) -> the table is gone
void SetAcceleratorTable(HWND dialog, const ACCEL* entries, int32_t count);
