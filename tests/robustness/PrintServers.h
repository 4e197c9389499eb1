#pragma once
// Print servers that misbehave, on a loopback port of their own: one that takes
// the connection and never answers, and one that answers every request with bytes
// no print server sends.

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vendrix {

// A listening socket that is never accepted from: the kernel completes the
// connection, and no answer ever comes.
class TSilentServer {
public:
    TSilentServer()
    {
        FFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(FFd, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(FFd, 16) == 0
            && ::getsockname(FFd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            FPort = ntohs(address.sin_port);
    }
    virtual ~TSilentServer() { ::close(FFd); }
    TSilentServer(const TSilentServer&) = delete;
    TSilentServer& operator=(const TSilentServer&) = delete;
    int Port() const { return FPort; }

protected:
    int FFd = -1;
    int FPort = 0;
};

// Accepts every connection, reads what comes and answers with garbage, then
// closes it.
class TGarbageServer : public TSilentServer {
public:
    TGarbageServer()
    {
        FThread = std::thread([this] {
            while (!FStop) {
                pollfd wait{FFd, POLLIN, 0};
                if (::poll(&wait, 1, 50) <= 0)
                    continue;
                const int peer = ::accept(FFd, nullptr, nullptr);
                if (peer < 0)
                    continue;
                char request[4096];
                pollfd readable{peer, POLLIN, 0};
                if (::poll(&readable, 1, 200) > 0)
                    (void)::read(peer, request, sizeof request);
                static const char garbage[] = "\x17\x03\x03 NOT/AN IPP ANSWER \xff\xfe\r\n\r\n\x00\x01";
                (void)::write(peer, garbage, sizeof garbage - 1);
                ::close(peer);
            }
        });
    }
    ~TGarbageServer() override
    {
        FStop = true;
        FThread.join();
    }

private:
    std::atomic<bool> FStop{false};
    std::thread FThread;
};

} // namespace vendrix
