/*
 * Keeps the one shared source in a function-local static, built on first use.
 */
#include "framework/ui/InteractionSource.h"

namespace Module {

InteractionSource& InteractionSource::Current() {
    static InteractionSource current;
    return current;
}

}  // namespace Module
