/*
 * Calls Java through JNI by names and types worked out at run time. Call builds a signature from
 * the alternatives held by its arguments and by `resultLike`, packs the arguments into jvalues,
 * and lets Invoke pick the JNI function for the result. OfStaticField gets hold of an object in
 * the first place and keeps it by a global reference, which copies of a JavaObject share. Java
 * exceptions are looked for after a call, before its result is used.
 */
#include "engine/base/error.h"
#include "engine/java/java_bridge.h"
#include "engine/java/jni/java_vm.h"
#include "engine/java/jni/jni_scope.h"

namespace vantro {
namespace {

using TextMap = std::map<std::string, std::string>;

// The list follows the order of the alternatives in JavaValue: an int32_t has index 2 and gives
// "I". A new alternative needs its entry at the same place.
const char* SignatureOf(const JavaValue& value) {
    static constexpr const char* signatures[] = {"V", "Z", "I", "J", "F", "Ljava/lang/String;", "Ljava/util/HashMap;"};
    return signatures[value.index()];
}

jobject NewHashMap(const JniScope& java, const TextMap& entries) {
    jclass type = java.ClassNamed("java.util.HashMap");
    jobject map = java.Checked(java->NewObject(type, java.Checked(java->GetMethodID(type, "<init>", "()V"))));
    // Generic types are erased in Java, so put is declared with Object although the entries are
    // Strings.
    jmethodID put = java.MethodOf(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    for (const auto& [key, value] : entries) {
        const JniScope entry(JavaEnvironment());
        entry.Checked(entry->CallObjectMethod(map, put, entry.NewText(key), entry.NewText(value)));
    }
    return map;
}

// Text and maps become local references, so the jvalue must be used while `java` is in scope. An
// empty value stands for a result only; as an argument it makes std::get raise.
jvalue Pack(const JniScope& java, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* integer = std::get_if<int32_t>(&value)) return {.i = *integer};
    if (const auto* integer = std::get_if<int64_t>(&value)) return {.j = *integer};
    if (const auto* number = std::get_if<float>(&value)) return {.f = *number};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = java.NewText(*text)};
    return {.l = NewHashMap(java, std::get<TextMap>(value))};
}

JavaValue Invoke(const JniScope& java, jobject self, jmethodID method, const jvalue* arguments, char resultKind) {
    switch (resultKind) {
        case 'V':
            java->CallVoidMethodA(self, method, arguments);
            return java.Checked(JavaValue());
        case 'Z':
            // The comparison yields a bool, which selects that alternative; a jboolean is an
            // unsigned char.
            return java.Checked(java->CallBooleanMethodA(self, method, arguments)) == JNI_TRUE;
        case 'I':
            return java.Checked(java->CallIntMethodA(self, method, arguments));
        case 'J':
            return java.Checked(java->CallLongMethodA(self, method, arguments));
        case 'F':
            return java.Checked(java->CallFloatMethodA(self, method, arguments));
        default:
            auto* text = static_cast<jstring>(java.Checked(java->CallObjectMethodA(self, method, arguments)));
            // A null comes back as the empty alternative even when a String was asked for, so
            // callers must test for it.
            return text ? JavaValue(TextOf(JavaEnvironment(), text)) : JavaValue();
    }
}

}  // namespace

// Through reflection, because JNI would need to know the type that the field is declared with.
JavaObject JavaObject::OfStaticField(const std::string& className, const std::string& field) {
    JNIEnv& env = JavaEnvironment();
    const JniScope java(env);
    jclass type = java.ClassNamed(className);
    // `type` is itself an object of java.lang.Class, so getField is looked up as an ordinary
    // method on it.
    jmethodID getField = java.MethodOf(type, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    jobject reflected = java.Checked(java->CallObjectMethod(type, getField, java.NewText(field)));
    jobject value = java.Checked(java->GetStaticObjectField(type, java.Checked(java->FromReflectedField(reflected))));

    JavaObject object;
    // A JNIEnv is valid only on its own thread, so the last copy of the object must be dropped on
    // the thread that fetched it.
    const auto release = [&env](void* reference) { env.DeleteGlobalRef(static_cast<jobject>(reference)); };
    // A local reference would not outlive this call. For a null field the object stays empty and
    // tests as false.
    if (value) object.reference_.reset(static_cast<void*>(java->NewGlobalRef(value)), release);
    return object;
}

JavaValue JavaObject::Call(const std::string& method, std::span<const JavaValue> arguments,
                           const JavaValue& resultLike) const {
    if (!reference_) throw Error("Java: there is no object yet to call {} on", method);
    const JniScope java(JavaEnvironment());
    std::string signature = "(";
    std::vector<jvalue> packed;
    for (const JavaValue& argument : arguments) {
        signature += SignatureOf(argument);
        packed.push_back(Pack(java, argument));
    }
    // An int32_t and a text with a bool result give "(ILjava/lang/String;)Z". Only the type of
    // `resultLike` matters, not its value.
    signature += std::string(")") + SignatureOf(resultLike);

    auto* self = static_cast<jobject>(reference_.get());
    jmethodID id = java.MethodOf(self, method.c_str(), signature.c_str());
    // The first letter of the result's signature is enough to choose the call; classes begin with
    // "L" and take the default case.
    return Invoke(java, self, id, packed.data(), *SignatureOf(resultLike));
}

}  // namespace vantro
