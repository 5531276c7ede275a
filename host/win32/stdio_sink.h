// stdout and stderr as output sinks: binary (LF stays LF) and flushed on
// every write, so whatever ran before a crash has been printed.
#pragma once

#include <cstdio>

#include "host/output_sink.h"

class StdioSink : public OutputSink {
public:
    explicit StdioSink(std::FILE* file);
    void Write(std::string_view bytes) override;

private:
    std::FILE* m_file;
};
