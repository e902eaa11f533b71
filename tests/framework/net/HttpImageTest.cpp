/*
 * Runs the image requests of NetWorkHttp against a real local server and checks when a picture
 * comes from the network, when from the disk cache, and when the callback is skipped. The /pic
 * route puts the number in its path into the red channel of the first pixel, so a test can tell
 * which picture arrived, and server.hits counts the fetches of that route. Download() starts a
 * request and steps frames until it is disposed, because results are delivered from the frame
 * loop. Every test starts with a fresh persistent folder, so its first download of an address is a
 * miss.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "HttpTestFixture.h"
#include "framework/net/ImageCache.h"
#include "framework/net/NetWorkHttp.h"

namespace Module {
namespace {

// A 2 x 1 PNG whose first pixel's red channel is `red`.
std::string Png(uint8_t red) {
    WebImage image;
    image.width = 2;
    image.height = 1;
    // Four channel bytes per pixel, so 2 x 1 pixels need 8 bytes.
    image.pixels = {red, 2, 3, 255, 9, 8, 7, 255};
    auto png = image.EncodeToPNG();
    return std::string(png->begin(), png->end());
}

// Takes the number after the last slash, so it works on a request path and on a full address
// alike. The remainder keeps it within a byte: /pic/7 gives 7 and /pic/300 gives 49.
uint8_t RedOf(const std::string& path) { return static_cast<uint8_t>(std::stoi(path.substr(path.find_last_of('/') + 1)) % 251); }

struct Received {
    int32_t calls = 0;
    std::string id;
    WebImagePtr sprite;
};

class HttpImageTest : public testing::HttpTestFixture {
protected:
    void SetUp() override {
        HttpTestFixture::SetUp();
        server.server.Get(R"(/pic/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++server.hits;
            res.set_content(Png(RedOf(req.path)), "image/png");
        });
        server.server.Get("/notpic", [](const httplib::Request&, httplib::Response& res) { res.set_content("text", "text/plain"); });
        // The body is a valid PNG, so only the 404 status can be the reason for not using it.
        server.server.Get("/gone", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content(Png(1), "image/png");
        });
        server.server.Get("/auth", [](const httplib::Request& req, httplib::Response& res) {
            if (req.get_header_value("X-Token") == "k") res.set_content(Png(5), "image/png");
            else res.status = 403;
        });
    }

    // The callback keeps the bare pointer, so the Received must live until the request is finished
    // with it.
    HttpPicCallback<std::string> Into(Received* r) {
        return [r](std::string id, WebImagePtr sprite) {
            ++r->calls;
            r->id = std::move(id);
            r->sprite = std::move(sprite);
        };
    }

    // Downloads through the cache and runs frames until the request is disposed.
    Received Download(const std::string& url, const HttpHeader& header = {}) {
        Received r;
        auto request = http().DownloadPic<std::string>(url, header, "id-" + url, Into(&r));
        EXPECT_TRUE(RunUntil([&] { return request->disposed(); }));
        return r;
    }

    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(HttpImageTest, AMissFetchesAndCachesAndAHitReadsTheFileOnly) {
    server.Start();
    const std::string url = server.Url("/pic/7");
    Received first = Download(url);
    ASSERT_EQ(first.calls, 1);
    EXPECT_EQ(first.id, "id-" + url);
    ASSERT_TRUE(first.sprite);
    EXPECT_EQ(first.sprite->width, 2);
    EXPECT_EQ(first.sprite->height, 1);
    EXPECT_EQ(first.sprite->pixels[0], 7);
    EXPECT_EQ(first.sprite->rect.width, 2.0f);
    EXPECT_EQ(first.sprite->rect.height, 1.0f);
    EXPECT_EQ(first.sprite->rect.x, 0.0f);
    EXPECT_EQ(first.sprite->pivot.x, 0.0f);
    EXPECT_EQ(first.sprite->pivot.y, 0.0f);
    EXPECT_EQ(server.hits, 1);
    // The file is named by the address's hash and holds PNG; the address is kept beside it.
    const auto file = ImageCache::FilePath(url);
    EXPECT_EQ(file, engine::Paths::PersistentData() / "ImageCache" / std::to_string(ImageCache::Hash(url)));
    // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(ReadText(file).substr(1, 3), "PNG");
    EXPECT_EQ(ReadText(ImageCache::AddressPath(url)), url);

    // The address is already cached, so the changed header makes no difference and the hit count
    // stays at 1.
    Received second = Download(url, {{"X-Token", "unused"}});
    ASSERT_EQ(second.calls, 1);
    EXPECT_EQ(server.hits, 1);
    EXPECT_EQ(second.sprite->pixels, first.sprite->pixels);

    // Another address is a miss.
    Received other = Download(server.Url("/pic/8"));
    EXPECT_EQ(other.sprite->pixels[0], 8);
    EXPECT_EQ(server.hits, 2);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(HttpImageTest, TheCacheHitIsReadFromDiskInALaterFrame) {
    server.Start();
    const std::string url = server.Url("/pic/3");
    Download(url);
    server.Stop();  // a hit needs no server
    Received r;
    auto request = http().DownloadPic<std::string>(url, {}, "x", Into(&r));
    // On a hit the request itself points at the cached file instead of the server.
    EXPECT_EQ(request->url(), "file:///" + ImageCache::FilePath(url).string());
    // Even with the file on disk nothing is delivered inside the DownloadPic call; a single frame
    // is then enough.
    EXPECT_EQ(r.calls, 0);
    Frame();
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.sprite->pixels[0], 3);
}

TEST_F(HttpImageTest, AddressesWithTheSameHashNeverGetEachOthersImage) {
    server.Start();
    // Two addresses of this server whose hashes collide and whose images differ (the server's
    // port changes which pair collides first).
    std::unordered_map<int32_t, int32_t> seen;
    std::string a, b;
    // Searches for two numbers whose addresses share a 32-bit hash. If the hash spreads evenly, a
    // pair turns up after roughly a hundred thousand addresses, far below the loop's bound.
    // emplace keeps the earlier entry, so it->second is the first number with that hash. Pairs
    // with equal remainders by 251 are passed over, because their pictures would look the same.
    for (int32_t i = 1; i < 4000000 && a.empty(); ++i) {
        auto [it, added] = seen.emplace(ImageCache::Hash(server.Url("/pic/" + std::to_string(i))), i);
        if (!added && it->second % 251 != i % 251) {
            a = server.Url("/pic/" + std::to_string(it->second));
            b = server.Url("/pic/" + std::to_string(i));
        }
    }
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(ImageCache::FilePath(a), ImageCache::FilePath(b));
    ASSERT_NE(RedOf(a), RedOf(b));

    // Both addresses map to one file, and the address stored beside it decides whose picture it
    // is. Fetching b replaces a's entry (2 hits), b is then served from disk (still 2), and a has
    // to be fetched again (3).
    EXPECT_EQ(Download(a).sprite->pixels[0], RedOf(a));
    EXPECT_EQ(Download(b).sprite->pixels[0], RedOf(b));
    EXPECT_EQ(server.hits, 2);
    EXPECT_EQ(ReadText(ImageCache::AddressPath(a)), b);
    EXPECT_EQ(Download(b).sprite->pixels[0], RedOf(b));
    EXPECT_EQ(server.hits, 2);
    EXPECT_EQ(Download(a).sprite->pixels[0], RedOf(a));
    EXPECT_EQ(server.hits, 3);
}

TEST_F(HttpImageTest, NoImageMeansNoCallbackAndNothingCached) {
    server.Start();
    for (const char* path : {"/notpic", "/gone", "/auth"}) {
        // The whole error list is compared below, so messages from the previous path must go
        // first.
        log.Clear();
        const std::string url = server.Url(path);
        Received r = Download(url);
        EXPECT_EQ(r.calls, 0) << path;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Get: " + url + "图片为null"}) << path;
        EXPECT_FALSE(ImageCache::Holds(url)) << path;
    }
    // The headers go with a fetch.
    Received r = Download(server.Url("/auth"), {{"X-Token", "k"}});
    ASSERT_EQ(r.calls, 1);
    EXPECT_EQ(r.sprite->pixels[0], 5);
}

TEST_F(HttpImageTest, LoadLocalPicReadsAFileWithoutCaching) {
    const auto path = root / "local.png";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(path, std::ios::binary) << Png(42);
    for (const std::string& address : {path.string(), "file://" + path.string()}) {
        Received r;
        auto request = http().LoadLocalPic<std::string>(address, "arg", Into(&r));
        ASSERT_TRUE(RunUntil([&] { return request->disposed(); }));
        ASSERT_EQ(r.calls, 1) << address;
        EXPECT_EQ(r.id, "arg");
        EXPECT_EQ(r.sprite->pixels[0], 42);
    }
    // The cache folder was not even created by the two successful loads.
    EXPECT_FALSE(std::filesystem::exists(ImageCache::Folder()));
    Received missing;
    const std::string gone = (root / "gone.png").string();
    auto request = http().LoadLocalPic<std::string>(gone, "arg", Into(&missing));
    ASSERT_TRUE(RunUntil([&] { return request->disposed(); }));
    EXPECT_EQ(missing.calls, 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Get: file:///" + gone + "图片为null"});
}

}  // namespace
}  // namespace Module
