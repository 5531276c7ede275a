/*
 * Carries integers as decimal text through ReadText and WriteText; absent keys read 0.
 */
#include "base/settings_store.h"

#include "base/text.h"

int SettingsStore::ReadInt(const std::string& key) { return ParseAtoi(ReadText(key, std::string())); }

bool SettingsStore::WriteInt(const std::string& key, int value) { return WriteText(key, std::to_string(value)); }
