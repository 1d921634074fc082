// Items of combo boxes and list boxes, counted from 1.
#pragma once
#include <windows.h>

#include <cstdint>

#include "DynString.h"

//   AddComboItem(dialog, 130, "ohm"); SelectComboItem(dialog, 130, 1);
//   SelectedComboText(dialog, 130) -> "ohm"
//   SelectComboItem(dialog, 130, 0) -> nothing selected; SelectedComboText -> ""
void AddComboItem(HWND dialog, int32_t id, TextView text);
void DeleteComboItem(HWND dialog, int32_t id, int32_t item);
DynString SelectedComboText(HWND dialog, int32_t id);  // empty when nothing is selected
void ResetComboBox(HWND dialog, int32_t id);
void SelectComboItem(HWND dialog, int32_t id, int32_t item);

// The same five for list boxes.
void AddListItem(HWND dialog, int32_t id, TextView text);
void DeleteListItem(HWND dialog, int32_t id, int32_t item);
DynString SelectedListText(HWND dialog, int32_t id);
void ResetListBox(HWND dialog, int32_t id);
void SelectListItem(HWND dialog, int32_t id, int32_t item);
