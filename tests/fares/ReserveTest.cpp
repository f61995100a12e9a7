#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "FailureCode.h"
#include "FareBytes.h"
#include "fares/FareFileReader.h"

// Every allocation of this test program passes here, so a test can see the largest one.
namespace {
std::atomic<size_t> largestAllocation = 0;
}  // namespace

void* operator new(size_t size) {
    size_t seen = largestAllocation.load();
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

// A count is a claim the bytes may not back: the reader reserves only what they can hold.
TEST(FareFileReserve, AHugeCountInATinyFileReservesNothingLarge) {
    const QByteArray bytes = FareBytes().count(32767).bytes();
    largestAllocation = 0;
    EXPECT_EQ(failureCode([&] { fares::ReadFareBytes(bytes); }), Failure::InputPastEnd);
    EXPECT_LT(largestAllocation.load(), size_t(64 * 1024));
}
