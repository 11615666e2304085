/*
 * Brackets native work in a frame of local references and turns Java failures into C++ errors.
 * Lookups and new strings pass through Checked, so a pending exception is thrown as an Error
 * before their result is used. Text goes by way of whole code points: NewText splits wide ones
 * into surrogate pairs, and TextOf joins them again.
 */
#include "engine/java/jni/jni_scope.h"

#include <algorithm>
#include <vector>

#include "engine/base/encoding.h"
#include "engine/base/error.h"

// Texts cross as UTF-16, because JNI's own "UTF" functions corrupt characters beyond 16 bits, such as emoji.
namespace vantro {
namespace {

constexpr char32_t firstWideCharacter = 0x10000;
constexpr jchar highSurrogate = 0xD800;
constexpr jchar lowSurrogate = 0xDC00;
constexpr jchar surrogateBits = 0x3FF;

bool IsSurrogate(jchar unit, jchar kind) {
    return (unit & ~surrogateBits) == kind;
}

}  // namespace

JniScope::JniScope(JNIEnv& env) : env_(env) {
    constexpr int localReferences = 32;
    // A throw here skips the destructor, so a frame that was never pushed is not popped either.
    if (env_.PushLocalFrame(localReferences) != JNI_OK) Check();
}

void JniScope::Check() const {
    if (!env_.ExceptionCheck()) return;
    jthrowable exception = env_.ExceptionOccurred();
    // JNI forbids most calls while an exception is pending, so this must come before the lookup of
    // toString.
    env_.ExceptionClear();
    jmethodID toString = env_.GetMethodID(env_.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    auto* description = static_cast<jstring>(env_.CallObjectMethod(exception, toString));
    // If toString itself threw, this drops that second exception, and the null description reads
    // as empty text.
    env_.ExceptionClear();
    throw Error("Java: {}", TextOf(env_, description));
}

jclass JniScope::ClassNamed(std::string dottedName) const {
    std::ranges::replace(dottedName, '.', '/');
    return Checked(env_.FindClass(dottedName.c_str()));
}

jmethodID JniScope::MethodOf(jobject object, const char* name, const char* signature) const {
    return Checked(env_.GetMethodID(env_.GetObjectClass(object), name, signature));
}

jstring JniScope::NewText(const std::string& text) const {
    std::vector<jchar> units;
    for (const char32_t character : DecodeUtf8(text)) {
        const bool wide = character >= firstWideCharacter;
        // For 0x1F600 the offset is 0xF600, whose upper bits 0x3D give 0xD83D; the low ten bits,
        // 0x200, give 0xDE00 below.
        if (wide) units.push_back(highSurrogate | ((character - firstWideCharacter) >> 10));
        units.push_back(wide ? lowSurrogate | (character & surrogateBits) : character);
    }
    return Checked(env_.NewString(units.data(), static_cast<jsize>(units.size())));
}

std::string TextOf(JNIEnv& env, jstring text) {
    if (!text) return "";
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    env.ExceptionCheck();
    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        characters += static_cast<char32_t>(units[i]);
        // The end test comes first so that the next unit is not read past the end. A surrogate
        // without its partner stays as a character of its own.
        if (i + 1 == units.size() || !IsSurrogate(units[i], highSurrogate) || !IsSurrogate(units[i + 1], lowSurrogate))
            continue;
        characters.back() = firstWideCharacter + ((units[i] & surrogateBits) << 10 | (units[i + 1] & surrogateBits));
        ++i;
    }
    return EncodeUtf8(characters);
}

}  // namespace vantro
