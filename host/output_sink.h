// Where the host's result lines and error messages go: stdout and stderr in
// the Win32 host, strings in tests and the fuzzer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class OutputSink {
public:
    virtual ~OutputSink() = default;
    // Takes the bytes at once; the Win32 sinks flush on every call, so a
    // crash loses nothing already written.
    virtual void Write(std::string_view bytes) = 0;
};

class StringSink : public OutputSink {
public:
    void Write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

// Writes the fields (already in printed form) joined by TAB, and LF.
void WriteRecord(OutputSink& sink, const std::vector<std::string>& fields);
