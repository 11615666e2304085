// Lets a player open a gift link while the toy runs: a second start with a link hands it over through a socket in the
// data folder, which only the folder's owner can reach, and ends. The running toy takes it as if it had come then.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vantro {

// Whether a run holds the data folder. A missing folder is held by none.
bool IsDataFolderHeld(const std::string& dataFolder);

// Gives the link to the run that holds the folder, and returns once that run has taken it. Raises an `Error` if it
// did not.
void HandLinkToRunningToy(const std::string& dataFolder, const std::string& link);

class LinkInbox {
public:
    // True if the link was taken; the sender is told either way.
    using Take = std::function<bool(std::string link)>;

    // For the run that holds the folder. Raises an `Error` if the socket cannot be made.
    LinkInbox(const std::string& dataFolder, Take take);
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;
    ~LinkInbox();

    // Reads what has come, without waiting; a link is taken once its sender has said all.
    void Poll();

private:
    struct Sender {
        int socket;
        std::string link;
    };

    void Accept();
    // False once the sender is done with.
    bool Read(Sender& sender);
    void Answer(const Sender& sender, bool taken);

    std::string path_;
    int listener_;
    std::vector<Sender> senders_;
    Take take_;
};

}  // namespace vantro
