// The live-window verbs that act: the host's thread calling the plug-in
// (check-burst, rescore, refresh, unload, load) and a user working its
// windows (move, hover, close-box, click, key, resize), each then waiting
// until the UI thread has done what it was given.
#pragma once

#include "host/script_interpreter.h"

namespace live_window_verbs {
void CheckBurst(VerbCall& call);  // check-burst N CALL MODE PREFIX BAND BAND2
void Rescore(VerbCall& call);     // rescore
void Refresh(VerbCall& call);     // refresh
void Move(VerbCall& call);        // move WINDOW X Y
void Hover(VerbCall& call);       // hover WINDOW
void CloseBox(VerbCall& call);    // close-box WINDOW
void Click(VerbCall& call);       // click WINDOW ID
void Key(VerbCall& call);         // key WINDOW escape|enter
void Resize(VerbCall& call);      // resize WINDOW W H
void Unload(VerbCall& call);      // unload
void Load(VerbCall& call);        // load
}  // namespace live_window_verbs
