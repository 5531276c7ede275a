/*
 * Hashes the exact bytes given, so even a changed space yields a different source.
 */
#include "cli/check/csp_source.h"

#include <sodium.h>

std::string CspHashSource(std::string_view code) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(code.data()), code.size());
    // The length macro counts the terminating zero, which the string conversion below needs.
    char base64[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(base64, sizeof base64, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
    return "'sha256-" + std::string(base64) + "'";
}
