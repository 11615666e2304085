// Lets a player open a gift link while the toy runs: a second start with a link hands it over through a socket in the
// data folder, which only the folder's owner can reach. The running toy takes it as if it had come then.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/link_socket.h"

namespace vantro {

class LinkInbox {
public:
    // What the run would answer a link now; when it is not `Taken`, the log says why.
    using Answer = std::function<LinkAnswer()>;
    // A link whose sender has been told that it was taken.
    using Take = std::function<void(std::string link)>;

    // For the run that holds the folder, as soon as it holds it: a start that lost the race for the lock waits only a
    // moment for the socket. Raises an `Error` if the socket cannot be made.
    LinkInbox(const std::string& dataFolder, Answer answer, Take take);
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;
    ~LinkInbox();

    // Reads what has come, without waiting; a link is answered once its sender has said all.
    void Poll();

private:
    struct Sender {
        int socket;
        std::string link;
        double deadline;  // By the engine's real time.
    };

    void Accept();
    // False once the sender is done with.
    bool Read(Sender& sender);

    std::string path_;
    int listener_;
    std::vector<Sender> senders_;
    Answer answer_;
    Take take_;
};

}  // namespace vantro
