// One line of a host script: TAB-separated fields with a few escapes, so a
// script can hand the plug-in any bytes, including a null pointer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ScriptField {
    std::string text;
    bool isNull = false;  // the field was exactly \N
};

// A line never has more fields than this: the longest host call takes 13.
constexpr std::size_t kMaxScriptFields = 64;

// Unescapes one field: \t \r \n \\ and \xHH stand for those bytes, and a
// field that is exactly \N is the null pointer. False with a reason on any
// other backslash sequence.
bool UnescapeField(std::string_view raw, ScriptField& out, std::string& error);

// Splits a line (its line end already removed) at every TAB and unescapes
// each field. False with a reason on a malformed field or too many fields.
// A line the script skips: blank, or a comment (# after any blanks).
bool IsBlankOrComment(std::string_view line);

bool SplitScriptLine(std::string_view line, std::vector<ScriptField>& fields, std::string& error);

// The printed form of a text: the escapes above, and \xHH for every other
// control byte and every byte from 127 up, so a result line stays one line
// of plain ASCII whatever the plug-in hands back.
std::string EscapeField(std::string_view text);

// The printed form of a text pointer from the plug-in: null prints as \N.
std::string EscapeText(const char* text);
