// How the device calls a method by name, with one text, on the scene object of a given name. A message may be posted
// from any thread, and arrives on the main thread in the next frame. One that cannot be delivered is logged.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vantro {

struct ObjectMessage {
    std::string object;
    std::string method;
    std::string text;
};

class ObjectMessageChannel {
public:
    // The side that other threads hold. It may outlive the engine; what is posted then is dropped with it.
    class Mailbox {
    public:
        void Post(ObjectMessage message);
        std::vector<ObjectMessage> TakeAll();

    private:
        std::mutex mutex_;
        std::vector<ObjectMessage> messages_;
    };

    ObjectMessageChannel();

    const std::shared_ptr<Mailbox>& GetMailbox() const { return mailbox_; }

    // At once. Raises an `Error` when there is no such object or method.
    static void Deliver(const ObjectMessage& message);

private:
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
};

}  // namespace vantro
