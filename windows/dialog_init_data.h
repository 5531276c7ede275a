// A dialog template's initialisation data (resource type RT_DLGINIT, same
// id as the template): the strings its combo and list boxes start with, in
// resource order. Records: WORD control id, WORD message (0x403 add a combo
// string, 0x401 add a list string, the 16-bit message numbers), DWORD
// length, then that many bytes of zero-terminated text; a zero id ends it.
#pragma once

#include <windows.h>

// Adds the strings to the dialog's controls. False when the resource is
// present but malformed (whatever came before the fault is applied); a
// dialog without the resource has nothing to do and gets true.
bool ApplyDialogInitData(HWND dialog, HINSTANCE module, int templateId);
