/*
 * Replaces the global new and delete operators with versions built on malloc and free, where every
 * allocation passes through Note first. Start and Stop bracket the measured code on the calling
 * thread. The count restarts with each Start, but the kept stacks stay until Forget, so a caller
 * can measure many stretches and print the stacks at the end.
 */
#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr int kKept = 6;
constexpr int kDepth = 16;

// Both flags are per thread, so other threads' allocations are ignored. The totals below have no
// lock, so only one thread may count at a time.
thread_local bool tCounting = false;
thread_local bool tInside = false;
std::size_t gCount = 0;
int gKept = 0;
void* gStacks[kKept][kDepth];
int gDepths[kKept];

void Note() {
    // Without the second flag, an allocation made by backtrace would enter Note again and be
    // counted as the program's own.
    if (!tCounting || tInside) return;
    tInside = true;  // backtrace may allocate once, the first time
    // Later allocations are still counted but leave no stack: after seven, gCount is 7 and gKept
    // stays 6.
    if (gKept < kKept) {
        gDepths[gKept] = backtrace(gStacks[gKept], kDepth);
        ++gKept;
    }
    ++gCount;
    tInside = false;
}

void* Allocate(std::size_t size) {
    Note();
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Note();
    const auto a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment: 70 bytes at 32 become 96.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Note();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Note();
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// free accepts blocks from both malloc and aligned_alloc, so all the delete forms can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace AllocationCounter {

void Start() {
    gCount = 0;
    tCounting = true;
}

void Forget() { gKept = 0; }

std::size_t Stop() {
    tCounting = false;
    return gCount;
}

std::string Stacks() {
    std::string out;
    for (int i = 0; i < gKept; ++i) {
        char** names = backtrace_symbols(gStacks[i], gDepths[i]);
        out += "allocation " + std::to_string(i + 1) + ":\n";
        // Entry 0 is the counter's own frame and is skipped. If the symbols could not be obtained,
        // only the heading is printed.
        for (int d = 1; names && d < gDepths[i]; ++d) out += std::string("  ") + names[d] + "\n";
        // The names share one block with the array, so a single free releases everything.
        std::free(names);
    }
    return out;
}

}  // namespace AllocationCounter
