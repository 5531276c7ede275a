/*
 * Builds the record whole, so one Write carries it; an empty list gives a bare LF.
 */
#include "host/output_sink.h"

void WriteRecord(OutputSink& sink, const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        if (&field != &fields.front()) line += '\t';
        line += field;
    }
    line += '\n';
    sink.Write(line);
}
