#pragma once
// Something with localised texts by type.
#include <string>
#include <string_view>

namespace Module {

class ITextObject {
public:
    virtual ~ITextObject() = default;
    // The text of `type` in the current language.
    virtual std::string GetText(std::string_view type) = 0;
};

}  // namespace Module
