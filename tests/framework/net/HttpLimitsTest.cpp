// The HTTP client's limits against a real server on 127.0.0.1: the body cap (also for a gzip
// body that inflates past it), the stall time-out of image and upload requests, and the pixel
// cap of images, read from their header before anything is decoded.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "HttpTestFixture.h"
#include "framework/net/ImageCache.h"
#include "framework/net/NetWorkHttp.h"

namespace Module {
namespace {

// `text` as one gzip member.
std::string Gzip(const std::string& text) {
    // Zeroed allocator fields make zlib use its own default allocation functions.
    z_stream z{};
    // 15 selects the largest window, and adding 16 asks for a gzip wrapper instead of a zlib one.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives an upper limit for the output, so a single deflate call with Z_FINISH can
    // complete; the string is cut to the real size afterwards.
    std::string out(deflateBound(&z, text.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A 1 x 1 PNG whose header declares `width` x `height` pixels.
std::string PngDeclaring(uint32_t width, uint32_t height) {
    // A real picture is encoded first and only its header is altered, so the declared size is the
    // one thing that does not fit the data.
    WebImage image;
    image.width = 1;
    image.height = 1;
    image.pixels = {1, 2, 3, 255};
    auto png = image.EncodeToPNG();
    std::string bytes(png->begin(), png->end());
    auto put = [&bytes](size_t at, uint32_t value) {
        // PNG numbers are big-endian: 8000 is 0x1F40 and is stored as 00 00 1F 40.
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    };
    // The signature, then the IHDR chunk: length, type, width, height, ..., CRC of type and data.
    put(16, width);
    // The 8 signature bytes, 4 length bytes and 4 type bytes put the width at 16 and the height at
    // 20.
    put(20, height);
    // The checksum covers 4 type bytes and 13 data bytes, 17 from offset 12, and so sits at 29. It
    // must be computed after both sizes are written; with a stale one, a decoder that checks it
    // would reject the header as damaged.
    put(29, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17)));
    return bytes;
}

constexpr size_t kCap = HttpRequest::MaxBodyBytes;

class HttpLimitsTest : public testing::HttpTestFixture {
protected:
    void SetUp() override {
        HttpTestFixture::SetUp();
        server.server.Get("/sized/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
        });
        server.server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // No length declared: the body comes in 1 MiB chunks, one more than the cap takes.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                // The offset is the number of bytes sent so far, so the body ends only once it is
                // at least 1 MiB past the cap. If the client hangs up earlier, sink.write returns
                // false and that ends the response.
                if (offset >= kCap + (1 << 20)) {
                    sink.done();
                    return true;
                }
                const std::string chunk(1 << 20, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.server.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            // A run of zeros compresses to a tiny fraction of its size, so the bytes on the wire
            // stay far below the cap. Only counting the inflated bytes can catch this body.
            res.set_content(Gzip(std::string(kCap + 1, '\0')), "application/octet-stream");
            res.set_header("Content-Encoding", "gzip");
        });
        server.server.Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Gzip(std::string(1000, 'z')), "application/octet-stream");
            res.set_header("Content-Encoding", "gzip");
        });
        // The reply is filled in only after Hold() returns, so until then the client receives
        // nothing at all.
        auto stall = [this](const httplib::Request&, httplib::Response& res) {
            server.Hold();
            res.set_content("{}", "application/json");
        };
        server.server.Get("/stall", stall);
        server.server.Post("/stall", stall);
        server.server.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PngDeclaring(8000, 8000), "image/png");
        });
    }

    struct Text {
        bool called = false;
        std::string body;
        HttpResult result;
    };
    // Fetches one path and steps frames until the callback has run. The callback is expected for
    // failed requests as well, which is why the tests of refused bodies can wait on the same flag.
    Text GetText(const std::string& path) {
        Text t;
        http().Get(server.Url(path), {}, [&t](const std::string& body, const HttpResult& r) {
            t.called = true;
            t.body = body;
            t.result = r;
        });
        EXPECT_TRUE(RunUntil([&t] { return t.called; })) << path;
        return t;
    }
};

TEST_F(HttpLimitsTest, ABodyUpToTheCapArrivesWhole) {
    server.Start();
    // The cap is inclusive: exactly kCap bytes pass, and kCap + 1 in the next test is the first
    // size refused.
    const Text t = GetText("/sized/" + std::to_string(kCap));
    EXPECT_TRUE(t.result.IsSuccess()) << t.result.error;
    EXPECT_EQ(t.body.size(), kCap);
    const Text small = GetText("/gzip");
    EXPECT_TRUE(small.result.IsSuccess()) << small.result.error;
    EXPECT_EQ(small.body, std::string(1000, 'z'));
}

TEST_F(HttpLimitsTest, ABodyPastTheCapEndsTheRequestWithAnEmptyBody) {
    server.Start();
    // Declared too long, too long without a declared length, and a small gzip body that inflates
    // past the cap.
    for (const std::string& path : {"/sized/" + std::to_string(kCap + 1), std::string("/chunked"), std::string("/bomb")}) {
        const Text t = GetText(path);
        EXPECT_FALSE(t.result.IsSuccess()) << path;
        EXPECT_NE(t.result.error.find("Response body larger than " + std::to_string(kCap) + " bytes"), std::string::npos)
            << path << ": " << t.result.error;
        // Whatever arrived before the cap was crossed is dropped, not handed over as a partial
        // body.
        EXPECT_TRUE(t.body.empty()) << path;
    }
}

TEST_F(HttpLimitsTest, ALocalFilePastTheCapIsNotRead) {
    const auto path = root / "big.png";
    std::ofstream(path).close();
    // Extending the empty file sets its size without the test having to write that many bytes.
    std::filesystem::resize_file(path, kCap + 1);
    int calls = 0;
    auto request = http().LoadLocalPic<int>(path.string(), 1, [&calls](int, WebImagePtr) { ++calls; });
    ASSERT_TRUE(RunUntil([&request] { return request->isDone(); }));
    // A local file runs into the same limit and the same error text as a body from the server.
    EXPECT_NE(request->error().find("Response body larger than"), std::string::npos) << request->error();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpLimitsTest, OnlyImageAndUploadRequestsHaveAStallTimeOut) {
    server.Start();
    auto get = http().Get(server.Url("/sized/1"), {}, nullptr);
    // A plain GET reports 0, in contrast to the three requests below, which carry the default.
    EXPECT_EQ(get->stallTimeout(), 0);
    auto image = http().DownloadPic<int>(server.Url("/sized/1"), {}, 1, nullptr);
    EXPECT_EQ(image->stallTimeout(), NetWorkHttp::DefaultStallTimeout);
    // LoadLocalPic also accepts a server address, and such a request gets the same time-out as a
    // download.
    auto remote = http().LoadLocalPic<int>(server.Url("/sized/2"), 1, nullptr);
    EXPECT_EQ(remote->stallTimeout(), NetWorkHttp::DefaultStallTimeout);
    auto upload = http().UploadFile<int>(server.Url("/stall"), {}, {}, {}, nullptr, true);
    EXPECT_EQ(upload->stallTimeout(), NetWorkHttp::DefaultStallTimeout);
    // The upload goes to the stalling route, so the test waits for the server to be holding it and
    // not for it to finish.
    ASSERT_TRUE(RunUntil([&] { return get->isDone() && image->isDone() && remote->isDone() && server.IsHeld(); }));
}

TEST_F(HttpLimitsTest, AStalledImageDownloadEndsWithATimeOutAndNoCallback) {
    server.Start();
    // Set before the request is made, and small enough for the stall to be noticed within the 10 s
    // that RunUntil allows.
    http().SetStallTimeout(1);
    int calls = 0;
    const std::string url = server.Url("/stall");
    auto request = http().DownloadPic<int>(url, {}, 1, [&calls](int, WebImagePtr) { ++calls; });
    ASSERT_TRUE(RunUntil([&request] { return request->isDone(); }));
    // No status line was ever received, so the response code is still 0 and only the error text
    // tells what happened.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_NE(request->error().find("too slow"), std::string::npos) << request->error();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.HasError("Get: " + url + "图片为null"));
}

TEST_F(HttpLimitsTest, AStalledUploadEndsWithATimeOut) {
    server.Start();
    http().SetStallTimeout(1);
    const auto file = root / "a.bin";
    std::ofstream(file) << "abc";
    HttpResult heard;
    bool called = false;
    auto request = http().UploadFile<int>(server.Url("/stall"), {file.string()}, {}, {},
                                          [&](const ReturnValueArray<int>&, const HttpResult& r) {
                                              called = true;
                                              heard = r;
                                          },
                                          true);
    ASSERT_TRUE(RunUntil([&request] { return request->isDone(); }));
    EXPECT_NE(request->error().find("too slow"), std::string::npos) << request->error();
    // The empty body is no reply: logged, and the callback is skipped.
    EXPECT_FALSE(called);
    // The upload differs here from an image request, which logs the address with its own message.
    EXPECT_TRUE(log.HasError("cannot be read"));
}

TEST_F(HttpLimitsTest, AnImageDeclaringTooManyPixelsIsNeverDecoded) {
    server.Start();
    int calls = 0;
    const std::string url = server.Url("/huge.png");
    auto request = http().DownloadPic<int>(url, {}, 1, [&calls](int, WebImagePtr) { ++calls; });
    ASSERT_TRUE(RunUntil([&request] { return request->isDone(); }));
    // The request counts as done when its transfer is; the extra frames give a late callback the
    // chance to show up before the count is compared with 0.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(calls, 0);
    // 8000 x 8000 is 64,000,000 pixels, against a limit of 16,777,216, which is 4096 x 4096.
    EXPECT_TRUE(log.HasError("WebImage: an image of 8000 x 8000 pixels is more than 16777216, not decoded"));
    EXPECT_TRUE(log.HasError("Get: " + url + "图片为null"));
    EXPECT_FALSE(ImageCache::Holds(url));
}

// `refused` says whether the pixel cap is expected to be logged as the reason. It is not the
// result of Decode, which fails in every row.
struct Declared {
    const char* name;
    uint32_t width;
    uint32_t height;
    bool refused;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Declared& c, std::ostream* os) { *os << c.name; }

class WebImagePixelCap : public ::testing::TestWithParam<Declared> {};

TEST_P(WebImagePixelCap, IsReadFromTheHeader) {
    // The capture is created before Decode so that the message is there to be searched afterwards.
    engine::LogCapture log;
    const std::string png = PngDeclaring(GetParam().width, GetParam().height);
    // None of these bodies holds the pixels it declares: each fails to decode, but only those
    // past the cap are refused before decoding.
    EXPECT_FALSE(WebImage::Decode(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size())));
    EXPECT_EQ(log.HasError("not decoded"), GetParam().refused);
}

// 4096 x 4096 equals the cap and passes the check, while one more row adds 4096 pixels and is
// refused. The wide case is 1,048,576 x 17 = 17,825,792, so the product counts and not the longer
// side. In the last row the decoder gives up on the header by itself, so no message about the cap
// is expected.
INSTANTIATE_TEST_SUITE_P(Sizes, WebImagePixelCap,
                         ::testing::Values(Declared{"AtTheCap", 4096, 4096, false}, Declared{"OneRowPast", 4096, 4097, true},
                                           Declared{"Wide", 1u << 20, 17, true}, Declared{"Square", 8000, 8000, true},
                                           // Past what the decoder itself reads at all.
                                           Declared{"PastTheDecoder", 0x7FFFFFFF, 0x7FFFFFFF, false}),
                         [](const ::testing::TestParamInfo<Declared>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Module
