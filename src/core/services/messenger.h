// The app-wide message bus, by which screens that do not know each other talk. It is a service.
#pragma once

#include <string>
#include <vector>

#include "core/services/message_table.h"
#include "engine/scene/component.h"

namespace vantro {

struct BroadcastException : Error {
    using Error::Error;

    static void Describe(Description<BroadcastException>& type);
};

class Messenger : public MessageTable {
public:
    // Makes its keeper, the object "MessengerHelper".
    Messenger();

    static void Describe(Description<Messenger>& type);

    std::vector<std::string> permanentMessages;  // The names that `Cleanup` spares.

    template <class... Args>
    void DispatchEvent(const std::string& eventType, const Args&... args) const {
        if (!Deliver(eventType, args...)) throw CreateBroadcastSignatureException(eventType);
    }
    static BroadcastException CreateBroadcastSignatureException(const std::string& eventType);

    void MarkAsPermanent(std::string eventType) { permanentMessages.push_back(std::move(eventType)); }
    void Cleanup();
    void PrintEventTable() const;
};

// Outlives scenes, and cleans the bus up when it is disabled.
class MessengerHelper : public Component {
public:
    static void Describe(Description<MessengerHelper>& type);

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace vantro
