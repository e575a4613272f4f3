// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/HugePageArrays.h"

#include "core/Platform.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <jerror.h>
#include <type_traits>

static_assert(std::is_trivially_destructible_v<HugePageArrays>);

namespace {

constexpr std::size_t hugePageBytes = std::size_t{2} << 20;
// Below this an array gains little from huge pages, and a mapping of its own
// costs more than libjpeg's pool, which reuses memory from earlier decodes.
constexpr std::size_t mappedArrayBytes = 2 * hugePageBytes;
// libjpeg-turbo's SIMD routines may write whole vectors past a row's last
// sample, and its own arrays leave room for that; so do these.
constexpr std::size_t rowAlignment = 128;
// Shown as "Insufficient memory (case 91)" when an array cannot be mapped.
constexpr int outOfMemoryCase = 91;

std::atomic<long> liveMappings = 0;

std::size_t roundUp(std::size_t value, std::size_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

HugePageArrays& arraysOf(j_common_ptr cinfo)
{
    return *static_cast<HugePageArrays*>(cinfo->client_data);
}

// A mapping starting on a huge page, so that the kernel can back all of it
// with them; null when the system has no room.
void* mapAligned(std::size_t bytes)
{
    void* memory = mapLargeBuffer(bytes, hugePageBytes);
    if (memory != nullptr)
        adviseHugePages(memory, bytes);
    return memory;
}

void releaseAll(HugePageArrays& arrays)
{
    for (int i = 0; i < arrays.count; ++i)
        if (arrays.arrays[i].mappedBytes > 0) {
            releaseLargeBuffer(arrays.arrays[i].memory, arrays.arrays[i].mappedBytes);
            --liveMappings;
        }
    arrays.count = 0;
}

HugePageArrays::Array* request(j_common_ptr cinfo, int poolId, std::size_t rowBytes, JDIMENSION rows,
                               JDIMENSION maxAccess, boolean preZero)
{
    // libjpeg's own manager only knows virtual arrays in the image pool.
    if (poolId != JPOOL_IMAGE)
        ERREXIT1(cinfo, JERR_BAD_POOL_ID, poolId);
    HugePageArrays& arrays = arraysOf(cinfo);
    if (arrays.count == HugePageArrays::maxArrays)
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, outOfMemoryCase);
    HugePageArrays::Array& array = arrays.arrays[arrays.count++];
    array = {roundUp(rowBytes, rowAlignment), rows, maxAccess, preZero != FALSE, nullptr, 0, nullptr};
    return &array;
}

jvirt_sarray_ptr requestSampleArray(j_common_ptr cinfo, int poolId, boolean preZero, JDIMENSION samplesPerRow,
                                    JDIMENSION rows, JDIMENSION maxAccess)
{
    return reinterpret_cast<jvirt_sarray_ptr>(
        request(cinfo, poolId, std::size_t{samplesPerRow} * sizeof(JSAMPLE), rows, maxAccess, preZero));
}

jvirt_barray_ptr requestBlockArray(j_common_ptr cinfo, int poolId, boolean preZero, JDIMENSION blocksPerRow,
                                   JDIMENSION rows, JDIMENSION maxAccess)
{
    return reinterpret_cast<jvirt_barray_ptr>(
        request(cinfo, poolId, std::size_t{blocksPerRow} * sizeof(JBLOCK), rows, maxAccess, preZero));
}

// A fresh mapping reads as zeros; memory from libjpeg's pool is zeroed
// where the array was asked to start so.
void* allocate(j_common_ptr cinfo, HugePageArrays::Array& array, std::size_t bytes)
{
    if (bytes < mappedArrayBytes) {
        void* memory = (*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, bytes);
        if (array.preZero)
            std::memset(memory, 0, bytes);
        return memory;
    }
    void* memory = mapAligned(bytes);
    if (memory == nullptr)
        ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, outOfMemoryCase);
    array.mappedBytes = bytes;
    ++liveMappings;
    return memory;
}

void realize(j_common_ptr cinfo)
{
    HugePageArrays& arrays = arraysOf(cinfo);
    const std::size_t pageBytes = systemPageBytes();
    for (int i = 0; i < arrays.count; ++i) {
        HugePageArrays::Array& array = arrays.arrays[i];
        if (array.memory != nullptr)
            continue;
        if (array.rowBytes != 0 && array.rows > SIZE_MAX / array.rowBytes)
            ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, outOfMemoryCase);
        const std::size_t bytes = roundUp(std::max<std::size_t>(array.rowBytes * array.rows, 1), pageBytes);
        array.rowStarts = static_cast<void**>(
            (*cinfo->mem->alloc_small)(cinfo, JPOOL_IMAGE, std::max<std::size_t>(array.rows, 1) * sizeof(void*)));
        array.memory = allocate(cinfo, array, bytes);
        auto* row = static_cast<std::uint8_t*>(array.memory);
        for (JDIMENSION r = 0; r < array.rows; ++r, row += array.rowBytes)
            array.rowStarts[r] = row;
    }
}

void** access(j_common_ptr cinfo, void* handle, JDIMENSION startRow, JDIMENSION rows)
{
    const auto* array = static_cast<const HugePageArrays::Array*>(handle);
    if (array->memory == nullptr || rows > array->maxAccess || startRow > array->rows || rows > array->rows - startRow)
        ERREXIT(cinfo, JERR_BAD_VIRTUAL_ACCESS);
    return array->rowStarts + startRow;
}

JSAMPARRAY accessSampleArray(j_common_ptr cinfo, jvirt_sarray_ptr handle, JDIMENSION startRow, JDIMENSION rows, boolean)
{
    return reinterpret_cast<JSAMPARRAY>(access(cinfo, handle, startRow, rows));
}

JBLOCKARRAY accessBlockArray(j_common_ptr cinfo, jvirt_barray_ptr handle, JDIMENSION startRow, JDIMENSION rows, boolean)
{
    return reinterpret_cast<JBLOCKARRAY>(access(cinfo, handle, startRow, rows));
}

void freePool(j_common_ptr cinfo, int poolId)
{
    HugePageArrays& arrays = arraysOf(cinfo);
    if (poolId == JPOOL_IMAGE)
        releaseAll(arrays);
    (*arrays.libjpegFreePool)(cinfo, poolId);
}

void selfDestruct(j_common_ptr cinfo)
{
    HugePageArrays& arrays = arraysOf(cinfo);
    releaseAll(arrays);
    (*arrays.libjpegSelfDestruct)(cinfo);
}

} // namespace

void useHugePageArrays(j_decompress_ptr cinfo, HugePageArrays& arrays)
{
    arrays.count = 0;
    jpeg_memory_mgr& memory = *cinfo->mem;
    arrays.libjpegFreePool = memory.free_pool;
    arrays.libjpegSelfDestruct = memory.self_destruct;
    cinfo->client_data = &arrays;
    memory.request_virt_sarray = requestSampleArray;
    memory.request_virt_barray = requestBlockArray;
    memory.realize_virt_arrays = realize;
    memory.access_virt_sarray = accessSampleArray;
    memory.access_virt_barray = accessBlockArray;
    memory.free_pool = freePool;
    memory.self_destruct = selfDestruct;
}

long mappedHugePageArrays()
{
    return liveMappings.load();
}

void adviseHugePages(void* data, std::size_t bytes)
{
    adviseHugePages(data, bytes, hugePageBytes);
}
