// Tools: file helpers.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "framework/core/GameDebug.h"
#include "framework/core/Tools.h"

namespace Module {

bool Tools::WriteFile(const std::filesystem::path& path, std::string_view data) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Flushing before the test brings out write errors that buffering would still hide.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            GameDebug::LogError("写入文件异常：cannot write " + temporary.string());
            return false;
        }
    }
    // The stream's scope has ended, so the temporary file is closed before the rename, which
    // Windows may refuse for an open file.
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        // A separate error code keeps the rename's reason in ec for the log line below.
        std::filesystem::remove(temporary, ignored);
        GameDebug::LogError("写入文件异常：" + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> Tools::ReadFie(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        GameDebug::LogError("文件不存在：" + path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not text: an empty file sets the fail bit on text alone and so gives
    // an empty string, not none.
    if (!in || in.bad()) {
        GameDebug::LogError("读取文件异常：cannot read " + path.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace Module
