// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pictures.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Allocates 32-bit pictures, commits their memory ahead of drawing, and fills pixel runs.
// NewPicture takes large buffers from MapAligned and hands each to its QImage with a Mapping
// record, which Unmap later uses to release the buffer. Small pictures, and those whose mapping
// fails, use QImage's own allocation instead.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

void Unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// length bytes at a 2 MiB boundary, or nullptr. The kernel is asked for huge pages;
// where it gives none, the memory is ordinary pages, as from the heap.
void* MapAligned(std::size_t length) {
    // mmap only promises ordinary page alignment, so one extra huge page guarantees that an
    // aligned start with length bytes after it lies inside.
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(raw);
    // Rounds up to the next boundary: a base at 3 MiB gives 4 MiB, and the 1 MiB before it and the
    // 1 MiB after the block are unmapped. length must be a multiple of the page size, as munmap
    // rejects an unaligned address.
    const std::uintptr_t aligned = (base + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > base) munmap(raw, aligned - base);
    const std::uintptr_t end = base + length + kHugePage;
    if (end > aligned + length)
        munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    void* start = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(start, length, MADV_HUGEPAGE);
#endif
    return start;
}

}  // namespace

QImage NewPicture(QSize device) {
    if (device.isEmpty()) return QImage();
    const qsizetype stride = qsizetype(device.width()) * 4;
    const std::size_t bytes = std::size_t(stride) * std::size_t(device.height());
    if (bytes < kHugePage) return QImage(device, QImage::Format_RGB32);
    // Whole huge pages: 1920 x 1080 needs 8,294,400 bytes and gets 8,388,608, four pages. Mapping
    // keeps this rounded length, so Unmap releases the padding too.
    const std::size_t length = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    void* start = MapAligned(length);
    if (!start) return QImage(device, QImage::Format_RGB32);
    return QImage(static_cast<uchar*>(start), device.width(), device.height(), stride,
                  QImage::Format_RGB32, Unmap, new Mapping{start, length});
}

bool CommitPictureMemory(const QImage& picture) {
#ifdef MADV_POPULATE_WRITE
    if (picture.isNull()) return false;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(picture.constBits());
    // madvise needs a page-aligned start, but pixels from the heap may begin mid-page, so the
    // range starts at the page holding the first one.
    const std::uintptr_t start = first & ~(page - 1);
    const std::uintptr_t end = first + static_cast<std::uintptr_t>(picture.sizeInBytes());
    // Like a write to every page, but nothing is written: the pixels stay.
    return madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE) == 0;
#else
    (void)picture;
    return false;
#endif
}

void FillPixels(QRgb* p, int n, QRgb colour) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    // For n = 23 this loop runs once, the next stores four pixels and the last three singly. The
    // stores are unaligned because p may point at any pixel of a row.
    for (; n >= 16; n -= 16, p += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 8), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 12), four);
    }
    for (; n >= 4; n -= 4, p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
#endif
    for (; n > 0; --n) *p++ = colour;
}

}  // namespace platform
