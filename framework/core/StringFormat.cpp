#include "framework/core/StringFormat.h"

#include <fmt/format.h>

namespace Module {
namespace {

std::string PlainText(const FormatArg& arg) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return {};
            else if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else return fmt::format("{}", v);
        },
        arg.value());
}

}  // namespace

// Only "{N}" for now; the full composite formatter replaces this.
std::string StringFormat::FormatList(std::string_view format, const FormatArg* args, size_t count) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') { out += '{'; ++i; continue; }
            const size_t close = format.find('}', i);
            if (close != std::string_view::npos) {
                size_t index = 0;
                bool digits = close > i + 1;
                for (size_t j = i + 1; j < close; ++j) {
                    if (format[j] < '0' || format[j] > '9') { digits = false; break; }
                    index = index * 10 + static_cast<size_t>(format[j] - '0');
                }
                if (digits && index < count) {
                    out += PlainText(args[index]);
                    i = close;
                    continue;
                }
            }
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace Module
