#pragma once

#include <exception>
#include <functional>

class Failure;

// The top of an operation the operator starts: a failure of any kind raised inside ends the
// operation with its message in an OK box, never the program.
namespace drive {

void RunOperation(const std::function<void()>& operation);
// The failure a caught exception stands for: itself when it is a Failure, else the failure
// of its kind (an index out of range, memory) or the generic one.
Failure FailureOf(const std::exception& caught);

}  // namespace drive
