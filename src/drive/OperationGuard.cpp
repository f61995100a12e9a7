/*
 * Turns exceptions into `Failure` values and, for operations run through `RunOperation`, into a
 * message box.
 */
#include "drive/OperationGuard.h"

#include <new>
#include <stdexcept>

#include "host/Failure.h"
#include "host/Modal.h"

namespace drive {
namespace {

constexpr int OutOfMemory = 7;
constexpr int ApplicationDefined = 95;

}  // namespace

Failure FailureOf(const std::exception& caught) {
    // Returned as it is, so its own code and description reach the operator.
    if (const auto* failure = dynamic_cast<const Failure*>(&caught))
        return *failure;
    if (dynamic_cast<const std::out_of_range*>(&caught))
        return Failure(Failure::IndexOutOfRange);
    if (dynamic_cast<const std::bad_alloc*>(&caught))
        return Failure(OutOfMemory, QStringLiteral("メモリが不足しています。"));
    // Other standard exceptions lose their own text here and share one generic code.
    return Failure(ApplicationDefined);
}

void RunOperation(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::exception& caught) {
        host::showMessage(FailureOf(caught).description());
    }
}

}  // namespace drive
