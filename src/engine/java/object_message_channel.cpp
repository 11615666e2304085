/*
 * Carries messages from the threads that post them to the scene: Post queues under a lock, and the
 * frame's Messages phase empties the queue and delivers in posting order. The callback holds a
 * bare pointer to the channel, which must therefore stay in place for as long as the callback can
 * run.
 */
#include "engine/java/object_message_channel.h"

#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene.h"

namespace vantro {

void ObjectMessageChannel::Mailbox::Post(ObjectMessage message) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

std::vector<ObjectMessage> ObjectMessageChannel::Mailbox::TakeAll() {
    const std::lock_guard lock(mutex_);
    // Swapping the list out keeps the lock short: delivery runs without it, so a handler may post
    // again, for a later round.
    return std::exchange(messages_, {});
}

ObjectMessageChannel::ObjectMessageChannel() {
    Service<Frame>().On(Phase::Messages, [this] {
        // Guarded wraps each message by itself, not the whole loop.
        for (const ObjectMessage& message : mailbox_->TakeAll()) Guarded([&] { Deliver(message); });
    });
}

void ObjectMessageChannel::Deliver(const ObjectMessage& message) {
    GameObject* object = Service<Scene>().Find(message.object);
    if (!object) throw Error("The message \"{}\" finds no object \"{}\"", message.method, message.object);
    if (!SendMessage(*object, message.method, message.text)) {
        throw Error("\"{}\" does not take the message \"{}\"", message.object, message.method);
    }
}

}  // namespace vantro
