/*
 * Computes MD5 and SHA-1 through OpenSSL's digest contexts. The constructor starts a digest, `Add`
 * feeds it, and `Finish` returns the hex and starts it again. The one-shot functions run the same
 * three steps on a temporary object.
 */
#include "engine/base/digest.h"

#include <openssl/evp.h>

#include "engine/base/encoding.h"
#include "engine/base/error.h"

namespace vantro {
namespace {

EVP_MD_CTX* AsContext(void* context) {
    return static_cast<EVP_MD_CTX*>(context);
}

void Require(int status) {
    // OpenSSL reports success as 1.
    if (status != 1) throw Error("The system's crypto library cannot compute the digest");
}

std::string DigestOf(Digest::Algorithm algorithm, ByteView bytes) {
    Digest digest(algorithm);
    digest.Add(bytes);
    return digest.Finish();
}

}  // namespace

Digest::Digest(Algorithm algorithm)
    : context_(EVP_MD_CTX_new(), [](void* context) { EVP_MD_CTX_free(AsContext(context)); }) {
    Require(
        EVP_DigestInit_ex2(AsContext(context_.get()), algorithm == Algorithm::Md5 ? EVP_md5() : EVP_sha1(), nullptr));
}

void Digest::Add(ByteView bytes) {
    Require(EVP_DigestUpdate(AsContext(context_.get()), bytes.data(), bytes.size()));
}

std::string Digest::Finish() {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    Require(EVP_DigestFinal_ex(AsContext(context_.get()), digest, &size));
    // Without an algorithm, the context starts again with the one it already has.
    Require(EVP_DigestInit_ex2(AsContext(context_.get()), nullptr, nullptr));
    // Only the first `size` bytes were written: 16 for MD5 and 20 for SHA-1, so 32 or 40 digits.
    return ToHex({digest, size});
}

std::string Md5Hex(ByteView bytes) {
    return DigestOf(Digest::Algorithm::Md5, bytes);
}

std::string Sha1Hex(ByteView bytes) {
    return DigestOf(Digest::Algorithm::Sha1, bytes);
}

}  // namespace vantro
