// The process's Java virtual machine. A process gets one, ever, so unlike everything else it outlives the engine that
// started it; each later engine takes it over.
#pragma once

#include <jni.h>

namespace vantro {

// The main thread's way into it. Starts it if need be, and directs its messages to the running engine.
JNIEnv& JavaEnvironment();

}  // namespace vantro
