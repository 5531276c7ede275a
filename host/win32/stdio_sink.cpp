/*
 * Passes bytes unchanged to a stream it borrows and does not close.
 */
#include "host/win32/stdio_sink.h"

#include <fcntl.h>
#include <io.h>

StdioSink::StdioSink(std::FILE* file) : m_file(file) { _setmode(_fileno(file), _O_BINARY); }

void StdioSink::Write(std::string_view bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), m_file);
    std::fflush(m_file);
}
