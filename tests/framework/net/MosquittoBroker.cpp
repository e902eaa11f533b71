/*
 * Runs a real mosquitto broker as a child process for a test. The constructor prepares a temporary
 * folder with the password file and configuration and picks a port; Start spawns the program and
 * polls until the port accepts a connection; Kill ends and reaps the child. Since the port and the
 * files stay the same for the object's lifetime, Start can follow Kill to bring the broker back at
 * the same address. pid_ is positive just while there is a child that has not been reaped.
 */
#include "MosquittoBroker.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace Module::Testing {
namespace {

// Forks and runs the program; the child dies with this process.
pid_t Spawn(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    // argv points into the strings of all, which must not change from here on. Both are built
    // before the fork, since allocating in the child of a threaded process can deadlock.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent pid reveals that case.
        if (getppid() != parent) _exit(127);
        const int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit skips the exit handlers and stream buffers copied from
        // the parent, and 127 makes RunProgram return false.
        _exit(127);
    }
    return pid;
}

// Waits for the child at most `seconds`; its exit status, or -1 (then it is killed).
int WaitFor(pid_t pid, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // A child ended by a signal has no exit status and counts as -1.
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // This wait may block because the child has just been killed; it reaps the child so
            // that no zombie stays.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

std::optional<std::filesystem::path> MosquittoBroker::Program() {
    for (const char* candidate : {"/usr/sbin/mosquitto", "/usr/bin/mosquitto", "/usr/local/sbin/mosquitto"}) {
        if (access(candidate, X_OK) == 0) return std::filesystem::path(candidate);
    }
    return std::nullopt;
}

bool RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args) {
    const pid_t pid = Spawn(program, args);
    // A failed fork gives -1, which waitpid would take as any child and kill as every process it
    // may signal.
    return pid > 0 && WaitFor(pid, 10.0) == 0;
}

uint16_t FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is still 0, so the kernel picks a free one, and getsockname reads it back.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

bool Accepts(uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

MosquittoBroker::MosquittoBroker(const std::string& userName, const std::string& password) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mosquitto-XXXXXX").string();
    // mkdtemp replaces the X characters in place. If it fails, folder_ stays empty, and Start then
    // returns false.
    if (mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    const std::filesystem::path passwords = folder_ / "passwd";
    // The tool is looked for in the bin folder beside the broker's: /usr/local/sbin/mosquitto
    // leads to /usr/local/bin/mosquitto_passwd.
    const std::filesystem::path passwdTool = Program() ? Program()->parent_path().parent_path() / "bin" / "mosquitto_passwd" : "";
    RunProgram(access(passwdTool.c_str(), X_OK) == 0 ? passwdTool : std::filesystem::path("/usr/bin/mosquitto_passwd"),
               {"-b", "-c", passwords.string(), userName, password});
    port_ = FreeLoopbackPort();
    const passwd* self = getpwuid(getuid());
    std::ofstream config(folder_ / "mosquitto.conf");
    config << "listener " << port_ << " 127.0.0.1\n"
           << "allow_anonymous false\n"
           << "password_file " << passwords.string() << "\n"
           << "persistence false\n"
           << "log_dest file " << (folder_ / "mosquitto.log").string() << "\n";
    // Started as root, mosquitto would switch to an account of its own, which cannot enter the
    // folder mkdtemp made for its owner alone.
    if (self != nullptr) config << "user " << self->pw_name << "\n";
}

MosquittoBroker::~MosquittoBroker() {
    Kill();
    std::error_code ignored;
    // The broker is dead by now and writes no more into the folder. The error_code overload keeps
    // a failed removal from throwing out of the destructor.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

bool MosquittoBroker::Start() {
    const auto program = Program();
    if (!program || folder_.empty()) return false;
    pid_ = Spawn(*program, {"-c", (folder_ / "mosquitto.conf").string()});
    if (pid_ <= 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // The broker exited by itself, for instance over a port already taken. It is reaped here,
        // so pid_ is cleared to keep Kill from signalling a pid that may be reused.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        if (Accepts(port_)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Kill();
    return false;
}

void MosquittoBroker::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace Module::Testing
