// Showing a dialog: the start messages to its callback, the modal loop, and
// the show state kept for the first show.
#include "DialogShow.h"

#include "RecordRegistry.h"

namespace {

constexpr uint32_t kDialogNoIdleMessages = 0x100;  // DS_NOIDLEMSG

WPARAM SizeKind(int32_t showCommand) {
  if (showCommand == SW_MAXIMIZE) return SIZE_MAXIMIZED;
  if (showCommand == SW_MINIMIZE) return SIZE_MINIMIZED;
  return SIZE_RESTORED;
}

// What every show does first: the callback's start messages, called directly,
// then the callback, the shown flag and the result destination go into the
// record. False when the dialog has no record (it may have been finished by its
// own WM_INITDIALOG) and must stay hidden.
bool AttachDialogCallback(HWND dialog, DialogCallback callback, int32_t* resultDestination) {
  if (callback) {
    callback(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(dialog), 0);
    const WindowRecord* record = FindRecord(dialog);
    RECT client = {};
    GetClientRect(dialog, &client);
    callback(dialog, WM_SIZE, SizeKind(record ? record->showCommand : SW_SHOW),
             MAKELPARAM(client.right, client.bottom));
  }
  WindowRecord* record = FindRecord(dialog);
  if (!record) return false;
  record->callback = callback;
  record->flags |= kRecordShown;
  record->resultDestination = resultDestination;
  return true;
}

// Shows with the command kept in the record: SW_SHOW unless set otherwise.
void ShowAsRecorded(HWND dialog) {
  if (const WindowRecord* record = FindRecord(dialog)) ShowWindow(dialog, record->showCommand);
}

// One message taken by the loop. While the dialog exists, its accelerators and
// the dialog manager's keyboard handling see the message first. A message taken
// once the dialog is gone (it ended during its show, in the owner's idle
// handling or in a message sent from another thread) belongs to another window
// and is still translated and dispatched, so that nothing posted is lost.
// False once the dialog no longer exists.
bool HandleModalMessage(HWND dialog, MSG& message) {
  if (IsWindow(dialog)) {
    const WindowRecord* record = FindRecord(dialog);
    // An accelerator whose command ends the dialog leaves its key to the
    // keyboard handling and dispatch below, as any key taken after the end.
    if (record && record->acceleratorTable &&
        TranslateAcceleratorA(dialog, record->acceleratorTable, &message) && IsWindow(dialog))
      return true;
    if (IsDialogMessageA(dialog, &message) && IsWindow(dialog)) return true;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return IsWindow(dialog);
}

// The modal loop. It polls rather than blocks, so WM_QUIT is dispatched like
// any other message and only the dialog's end leaves the loop; with an empty
// queue it tells the owner (if it asked) and sleeps a millisecond.
void RunModalLoop(HWND dialog, HWND idleOwner) {
  MSG message;
  for (;;) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!HandleModalMessage(dialog, message)) return;
      continue;
    }
    // A dialog ended without a message (from its show or the owner's idle
    // handling) must not leave the loop polling forever.
    if (!IsWindow(dialog)) return;
    if (idleOwner)
      SendMessageA(idleOwner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
    Sleep(1);
  }
}

}  // namespace

void ShowDialogModal(HWND dialog, DialogCallback callback, int32_t* resultDestination) {
  if (!AttachDialogCallback(dialog, callback, resultDestination)) return;
  HWND owner = reinterpret_cast<HWND>(GetWindowLongA(dialog, GWL_HWNDPARENT));
  if (owner) {
    SendMessageA(owner, WM_CANCELMODE, 0, 0);
    EnableWindow(owner, FALSE);
  }
  ShowAsRecorded(dialog);
  bool idleMessages = !(GetWindowLongA(dialog, GWL_STYLE) & kDialogNoIdleMessages);
  RunModalLoop(dialog, idleMessages ? owner : nullptr);
  if (owner) SetFocus(owner);
}

void ShowDialogModeless(HWND dialog, DialogCallback callback, int32_t* resultDestination) {
  if (AttachDialogCallback(dialog, callback, resultDestination)) ShowAsRecorded(dialog);
}

int32_t SetDialogShowState(HWND dialog, int32_t showCommand) {
  WindowRecord* record = FindRecord(dialog);
  if (!record) return 0;
  if (record->flags & (kRecordShown | kRecordControl)) return ShowWindow(dialog, showCommand);
  bool storedAsGiven =
      showCommand == SW_HIDE || showCommand == SW_MAXIMIZE || showCommand == SW_MINIMIZE;
  record->showCommand = storedAsGiven ? showCommand : SW_SHOW;
  return 0;
}
