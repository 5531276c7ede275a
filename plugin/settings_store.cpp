/*
 * Integers are kept as decimal text, so a store supplies only text calls.
 */
#include "base/text.h"
#include "plugin/platform.h"

int SettingsStore::ReadInt(const std::string& key) { return ParseAtoi(ReadText(key, std::string())); }

bool SettingsStore::WriteInt(const std::string& key, int value) {
    return WriteText(key, std::to_string(value));
}
