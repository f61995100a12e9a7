#pragma once

#include <functional>

#include "host/Failure.h"

// The code of the Failure that `action` raises, or 0 when it raises none.
inline int failureCode(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.code();
    }
    return 0;
}
