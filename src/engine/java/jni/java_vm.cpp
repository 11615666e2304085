/*
 * Loads the Java library at run time, starts one VM for the process and hands out its JNIEnv.
 * JavaEnvironment asks for the Joined service, whose creation calls Join; that starts the VM if
 * none runs and makes the current engine's mailbox the target for messages. In the other direction
 * Java calls Send, which posts to that mailbox. A mutex guards the mailbox pointer, since Send may
 * run on another thread than Join.
 */
#include "engine/java/jni/java_vm.h"

#include <cstdlib>

#include <dlfcn.h>

#include "engine/base/engine.h"
#include "engine/base/error.h"
#include "engine/java/java_bridge.h"
#include "engine/java/jni/jni_scope.h"
#include "engine/java/object_message_channel.h"

namespace vantro {
namespace {

class JavaVm {
public:
    // Never destroyed: the SDK's threads may run, and send, until the process is gone.
    static JavaVm& OfProcess() {
        static JavaVm& vm = *new JavaVm();
        return vm;
    }

    JNIEnv& Join(const JavaSettings& settings, const std::shared_ptr<ObjectMessageChannel::Mailbox>& mailbox) {
        if (!vm_) Start(settings);
        // The class path is fixed when the VM starts, so a later engine must ask for the same one.
        // The other options are not compared and take effect only at the first start.
        if (settings.classPath != classPath_) throw Error("Java: the VM is already running on {}", classPath_);
        const std::lock_guard lock(mailboxMutex_);
        mailbox_ = mailbox;
        return *env_;
    }

private:
    void Start(const JavaSettings& settings) {
        void* library = dlopen(JVM_LIBRARY, RTLD_NOW);
        if (!library) throw Error("Java: {}", dlerror());
        const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));

        // Signals and standard output stay ours, and the main thread keeps its whole stack.
        std::vector<std::string> texts{"-Djava.class.path=" + settings.classPath,
                                       "-Xrs",
                                       "-Xss8m",
                                       "-XX:+DisplayVMOutputToStderr",
                                       "-XX:+UseSerialGC",
                                       "-XX:-UsePerfData"};
        texts.insert(texts.end(), settings.vmOptions.begin(), settings.vmOptions.end());
        std::vector<JavaVMOption> options(texts.size());
        // These pointers lead into `texts`, which must not change until the VM has been created.
        for (size_t i = 0; i < texts.size(); ++i) options[i].optionString = texts[i].data();
        // The closing JNI_FALSE makes an option that the VM does not know fail the start.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        if (!create || create(&vm_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK) {
            // Join takes a non-null vm_ for a running VM, so it is cleared to let a later call try
            // again.
            vm_ = nullptr;
            throw Error("Java: the VM does not start");
        }
        // Registered only after a successful start, so the exit handler can count on vm_ and env_.
        std::atexit([] { OfProcess().StopIfIdle(); });
        classPath_ = settings.classPath;
        OpenMessageChannel();
    }

    // Stopping waits for every Java thread, and the SDK's may never end; then the VM goes down with the process.
    void StopIfIdle() {
        jclass thread = env_->FindClass("java/lang/Thread");
        const jint running = env_->CallStaticIntMethod(thread, env_->GetStaticMethodID(thread, "activeCount", "()I"));
        // The count includes the calling thread, so 1 means that no other is active in its group.
        // After an exception the number means nothing, so that is tested first.
        if (!env_->ExceptionCheck() && running == 1) vm_->DestroyJavaVM();
    }

    // A class path without the channel's class can still be called; it just never answers.
    void OpenMessageChannel() {
        const JniScope java(*env_);
        jclass channel = java->FindClass("com/vantro/player/ObjectMessageChannel");
        // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until
        // it is cleared.
        if (!channel) return java->ExceptionClear();
        // JNINativeMethod takes pointers to non-const char, hence the arrays instead of literals.
        char name[] = "send";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod send{name, signature, reinterpret_cast<void*>(&Send)};
        java.Checked(java->RegisterNatives(channel, &send, 1));
    }

    // Uses the JNIEnv passed in, which belongs to the calling thread, and not env_.
    static void Send(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
        JavaVm& self = OfProcess();
        const std::lock_guard lock(self.mailboxMutex_);
        // The weak pointer does not keep a finished engine's mailbox alive: once that is gone,
        // messages are dropped. Posting under the lock means that after Join has returned nothing
        // more goes to the previous mailbox.
        if (const auto mailbox = self.mailbox_.lock()) {
            mailbox->Post({TextOf(*env, object), TextOf(*env, method), TextOf(*env, text)});
        }
    }

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    std::string classPath_;
    std::mutex mailboxMutex_;
    std::weak_ptr<ObjectMessageChannel::Mailbox> mailbox_;
};

// The running engine's membership of the VM.
struct Joined {
    JNIEnv& env = JavaVm::OfProcess().Join(Service<JavaSettings>(), Service<ObjectMessageChannel>().GetMailbox());
};

}  // namespace

JNIEnv& JavaEnvironment() {
    // Checked before Joined is asked for, so a run without Java never loads the library.
    if (Service<JavaSettings>().classPath.empty()) throw Error("Java: no class path is set");
    return Service<Joined>().env;
}

}  // namespace vantro
