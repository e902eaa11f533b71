#pragma once
// The HTTP client's cache singleton. It holds nothing of its own: the image cache lives on disk
// (ImageCache.h).
#include "framework/core/Singleton.h"

namespace Module {

class HttpCache : public Singleton<HttpCache> {};

}  // namespace Module
