/*
 * Packs the given files into a zip held wholly in memory and copies the finished bytes out. The
 * archive writes into a growing libzip buffer, which is kept alive past the close and then opened
 * as a source and read back. The steps must run in this order, since the bytes are complete only
 * after the close.
 */
#include "robot/logs_zip.h"

#include <zip.h>

#include <memory>

namespace {
struct SourceFree {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;
}  // namespace

bool ZipFiles(const std::vector<CheckFile>& files, std::string& zip, std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &ze));
    if (!buffer) {
        error = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return false;
    }
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &ze);
    if (!archive) {
        error = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return false;
    }
    zip_error_fini(&ze);
    zip_source_keep(buffer.get());  // the archive's close must leave the bytes to us
    for (const CheckFile& f : files) {
        // The last 0 leaves the bytes with the caller and libzip reads them at the close, so files
        // must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, f.bytes.data(), f.bytes.size(), 0);
        if (!data || zip_file_add(archive, f.name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A successful add takes the source over; after a failed one it is still ours to free.
            if (data) zip_source_free(data);
            error = zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        error = zip_strerror(archive);
        // A failed close leaves the archive open, so it has to be discarded.
        zip_discard(archive);
        return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buffer.get(), &st) != 0 || zip_source_open(buffer.get()) != 0) {
        error = "the zip in memory cannot be read back";
        return false;
    }
    zip.resize(static_cast<size_t>(st.size));
    zip_int64_t read = zip_source_read(buffer.get(), zip.data(), st.size);
    zip_source_close(buffer.get());
    if (read < 0 || static_cast<zip_uint64_t>(read) != st.size) {
        error = "the zip in memory cannot be read back";
        return false;
    }
    return true;
}
