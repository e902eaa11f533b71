#pragma once
// The base of every loaded asset, and the two plain kinds: text assets and data assets.
//
// Assets are shared identity objects (std::shared_ptr): two loads of one address while the first
// is alive give the same object. Each kind T reads itself from the bytes of its file with
//   static std::shared_ptr<T> Read(std::string address, std::string_view bytes, std::string& error);
// which gives null and an error text when the bytes are not a T.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The address it was loaded from ("Assets/Bundles/Config/lang.txt"), or the name given in code.
    const std::string& address() const { return address_; }
    // The file name without its folder and suffix.
    const std::string& name() const { return name_; }

protected:
    explicit Asset(std::string address);

private:
    std::string address_;
    std::string name_;
};

// A text file: UTF-8 with a leading byte-order mark removed.
class TextAsset final : public Asset {
public:
    TextAsset(std::string address, std::string text) : Asset(std::move(address)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

    static std::shared_ptr<TextAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    std::string text_;
};

// A tuning or configuration asset: one JSON document read by whoever owns its meaning.
class DataAsset final : public Asset {
public:
    DataAsset(std::string address, Json data) : Asset(std::move(address)), data_(std::move(data)) {}
    const Json& data() const { return data_; }

    static std::shared_ptr<DataAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    Json data_;
};

// Named properties of an identity asset (materials, fonts): JSON values by name.
class NamedProperties {
public:
    NamedProperties() = default;
    explicit NamedProperties(const Json& object);

    bool Has(std::string_view name) const;
    // The value, or null when absent.
    const Json* Get(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    void Set(std::string name, Json value) { values_[std::move(name)] = std::move(value); }
    size_t size() const { return values_.size(); }

private:
    std::map<std::string, Json, std::less<>> values_;
};

// Parses JSON text (a leading byte-order mark allowed); none with `error` set when it does not parse.
bool ParseJsonText(std::string_view bytes, Json& out, std::string& error);
// The text without a leading UTF-8 byte-order mark.
std::string_view StripByteOrderMark(std::string_view text);

}  // namespace engine
