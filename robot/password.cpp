/*
 * Both functions start libsodium before using it and hand over the password with its length, so a
 * zero byte inside it does not cut it short.
 */
#include "robot/password.h"

#include <sodium.h>

bool HashPassword(const std::string& password, std::string& hash) {
    if (sodium_init() < 0) return false;
    char text[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(text, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return false;
    }
    hash = text;
    return true;
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
    // crypto_pwhash_STRBYTES counts the closing zero, so a text that long cannot be a hash.
    if (sodium_init() < 0 || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}
