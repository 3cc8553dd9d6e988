// drivesim's control channel: a UNIX stream socket; every connected client
// sends command lines and gets one answer line each (see RunCommand).
#pragma once

#include "drivesim/Line.h"

#include <poll.h>

#include <string>
#include <vector>

namespace drivesim {

class ControlChannel {
public:
    ~ControlChannel() { Close(); }

    // Listens on path (a socket left there is replaced); false with the
    // reason on stderr.
    bool Open(const std::string& path);
    // Closes every client and the listener and removes the socket.
    void Close();
    bool IsOpen() const { return m_listener >= 0; }

    // The descriptors to wait on: the listener and every client.
    void AddPollFds(std::vector<pollfd>& fds) const;
    // Takes new clients and answers every complete command line; a client
    // that hung up or sent an overlong line is dropped.
    void Serve(Line& line);

private:
    struct Client {
        int fd = -1;
        std::string in;
    };
    bool ServeClient(Line& line, Client& c);  // false: drop the client

    int m_listener = -1;
    std::string m_path;
    std::vector<Client> m_clients;
};

}  // namespace drivesim
