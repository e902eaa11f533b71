#pragma once
// The runner's hold on the persistent data folder. Before anything in it is touched, the start
// is checked (the content settings and the database passphrase); then the folder is made when
// missing (mode 0700) and locked, so one runner at a time plays on it: an exclusive advisory
// lock (flock) on the file "tombgame.lock" in the folder, held until the process ends. The lock
// file holds the process id of the runner that holds it.
#include <filesystem>
#include <memory>
#include <string>

namespace tomb {

class DataFolder {
public:
    // The file in the data folder that the lock is taken on.
    static constexpr const char* LockFileName = "tombgame.lock";
    // The exit status of a runner that refuses to start (bad arguments exit with 2).
    static constexpr int RefusedStatus = 3;

    // The content settings are usable and the database passphrase opens the packaged Config.db.
    // False with `error` naming the cause; reads nothing of the data folder.
    static bool CheckStart(std::string* error);

    // Makes `dir` when missing and takes its lock. None with `error` when the folder cannot be
    // made or used (`inUse` false) or another runner holds it (`inUse` true).
    static std::unique_ptr<DataFolder> Lock(const std::filesystem::path& dir, std::string* error, bool* inUse);

    // Releases the lock (the kernel releases it too when the process ends in any way).
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    explicit DataFolder(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace tomb
