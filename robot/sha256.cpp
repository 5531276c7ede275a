/*
 * Digests and random tokens from libsodium. Each function calls NeedSodium first, which throws
 * rather than let a token or digest be made without the library.
 */
#include "robot/sha256.h"

#include <sodium.h>

#include <stdexcept>

namespace {
void NeedSodium() {
    // sodium_init is safe to call from any thread, any number of times.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}
}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    NeedSodium();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Two digits a byte and the closing zero: 32 bytes make 65 characters.
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

std::string RandomToken(size_t characters) {
    NeedSodium();
    static const char kAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";  // 31 signs
    std::string token;
    token.reserve(characters);
    for (size_t i = 0; i < characters; ++i) {
        // The subtracted 1 leaves out the closing zero, so the index runs from 0 to 30, each
        // equally likely.
        token += kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
    }
    return token;
}
