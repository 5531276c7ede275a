// The live-window verbs that look at the plug-in's windows from outside, as
// a user and a screen reader would: which are open, where, with what title
// and checked boxes, which stay on top, and the message boxes of its threads.
#pragma once

#include "host/script_interpreter.h"

namespace live_window_verbs {
void ListWindows(VerbCall& call);  // windows
void Topmost(VerbCall& call);      // topmost WINDOW
void Boxes(VerbCall& call);        // boxes
}  // namespace live_window_verbs
