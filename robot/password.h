// The organisers' password, kept only as an Argon2id hash (libsodium's
// crypto_pwhash_str: salt and costs inside the text).
#pragma once

#include <string>

// False when the system could not make the hash (out of memory).
bool HashPassword(const std::string& password, std::string& hash);
// Whether the password is the one hashed; a hash that is no such text
// matches nothing. Takes the hash's time whatever the password.
bool PasswordMatches(const std::string& hash, const std::string& password);
