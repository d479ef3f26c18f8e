// Keeps freed blocks of the model's size for reuse in the fuzzer. The readers
// copy the whole model (1.4 MB) into a temporary; under the address sanitizer
// every fresh block that large is a new mapping whose page faults cost more
// than the reading, and runs would crawl. Every other size goes to malloc, so
// the sanitizer still watches it.
#include <cstdlib>
#include <malloc.h>
#include <new>

#include "model/model.h"

namespace {
constexpr std::size_t ModelBytes = sizeof(vantrel::Model);
constexpr int MaxSpareBlocks = 4;
void* spareBlocks[MaxSpareBlocks];
int spareCount = 0;
}  // namespace

void* operator new(std::size_t bytes) {
    if (bytes == ModelBytes && spareCount > 0) return spareBlocks[--spareCount];
    if (void* block = std::malloc(bytes ? bytes : 1)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return std::malloc(bytes ? bytes : 1); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return std::malloc(bytes ? bytes : 1); }

void operator delete(void* block) noexcept {
    if (block && malloc_usable_size(block) == ModelBytes && spareCount < MaxSpareBlocks) {
        spareBlocks[spareCount++] = block;
        return;
    }
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }
