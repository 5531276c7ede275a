// The live-window verbs that measure what is drawn: a pixel's colour, whether
// a text is drawn at a point exactly as the system font draws it, and
// screenshots as PNG files.
#pragma once

#include "host/script_interpreter.h"

namespace live_window_verbs {
void Pixel(VerbCall& call);       // pixel WINDOW X Y
void TextAt(VerbCall& call);      // text WINDOW X Y TEXT
void Screenshot(VerbCall& call);  // screenshot FILE [WINDOW]
}  // namespace live_window_verbs
