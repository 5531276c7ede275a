/*
 * Fills a dialog's combo and list boxes from the initialisation resource that shares the
 * template's id. The resource is a row of packed records, each a control id, a message number, a
 * length and a text, closed by a zero id. Strings sent before a malformed record stay in their
 * boxes.
 */
#include "windows/dialog_init_data.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {
const WORD kResourceTypeDialogInit = 240;  // RT_DLGINIT
// The data keeps the 16-bit message numbers.
const WORD kAddComboString16 = 0x0403;
const WORD kAddListString16 = 0x0401;

// Records follow each other without padding, so a value may lie at an odd address; copying avoids
// a misaligned read.
template <typename T>
T ReadAt(const unsigned char* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}
}  // namespace

bool ApplyDialogInitData(HWND dialog, HINSTANCE module, int templateId) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(kResourceTypeDialogInit));
    // A template without such data is normal and counts as success.
    if (!found) return true;
    HGLOBAL loaded = LoadResource(module, found);  // resource memory: never freed
    const auto* data = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    const size_t size = SizeofResource(module, found);
    if (!data) return false;

    const size_t kRecordHead = 2 + 2 + 4;
    size_t at = 0;
    while (at + 2 <= size) {
        const WORD controlId = ReadAt<WORD>(data + at);
        if (controlId == 0) return true;
        if (at + kRecordHead > size) return false;
        const WORD message = ReadAt<WORD>(data + at + 2);
        const uint32_t length = ReadAt<uint32_t>(data + at + 4);
        at += kRecordHead;
        // Compared by subtraction, which cannot wrap as at is within size here; at + length could
        // overflow.
        if (length > size - at) return false;
        // Up to the first zero, even when the resource forgot it.
        std::string text(reinterpret_cast<const char*>(data + at), length);
        text.resize(std::strlen(text.c_str()));
        at += length;
        // Records with other messages are skipped, their length already added to at.
        if (message == kAddComboString16) {
            SendDlgItemMessageA(dialog, controlId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        } else if (message == kAddListString16) {
            SendDlgItemMessageA(dialog, controlId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    // Ran out without the closing zero id.
    return at == size;
}
