#pragma once
// A mosquitto broker for one test: a fresh temporary folder with a configuration file (a free
// port on 127.0.0.1, no anonymous access) and a password file made with mosquitto_passwd, the
// broker run as a child process (killed with the test process at the latest) and removed at the
// end. Every wait is bounded.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Module::Testing {

class MosquittoBroker {
public:
    // The broker program, when installed.
    static std::optional<std::filesystem::path> Program();

    MosquittoBroker(const std::string& userName, const std::string& password);
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    // Starts the broker and waits (at most 10 s) until it accepts connections.
    bool Start();
    // Kills the broker at once and reaps it.
    void Kill();
    bool Running() const { return pid_ > 0; }
    uint16_t port() const { return port_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    uint16_t port_ = 0;
    pid_t pid_ = -1;
};

// Runs a program with arguments and waits for it (at most 10 s); true when it exited with 0.
bool RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args);
// A TCP port on 127.0.0.1 that was free a moment ago.
uint16_t FreeLoopbackPort();
// True when something accepts TCP connections on 127.0.0.1:port.
bool Accepts(uint16_t port);

}  // namespace Module::Testing
