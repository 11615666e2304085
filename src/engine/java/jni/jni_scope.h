// One visit to Java. Every local reference made during it is released when it ends, also by an error.
#pragma once

#include <string>

#include <jni.h>

namespace vantro {

class JniScope {
public:
    explicit JniScope(JNIEnv& env);
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;
    ~JniScope() { env_.PopLocalFrame(nullptr); }

    JNIEnv* operator->() const { return &env_; }

    // Turns a pending Java exception into an `Error`.
    void Check() const;
    template <class T>
    T Checked(T result) const {
        Check();
        return result;
    }

    jclass ClassNamed(std::string dottedName) const;
    jmethodID MethodOf(jobject object, const char* name, const char* signature) const;
    jstring NewText(const std::string& text) const;

private:
    JNIEnv& env_;
};

// Null gives the empty text.
std::string TextOf(JNIEnv& env, jstring text);

}  // namespace vantro
