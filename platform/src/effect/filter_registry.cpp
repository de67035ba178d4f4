/*
 * Keeps one process-wide table from filter name to factory and reads single pixels for the
 * filters. Registration fills the table during static initialisation, and creation looks a name up
 * in it under the same mutex.
 */
#include <map>
#include <mutex>

#include "effect_filter.h"

namespace platform::effect {
namespace {

struct FactoryTable {
    std::mutex mutex;
    // std::less<> lets find() take a string_view without building a string.
    std::map<std::string, FilterFactory, std::less<>> factories;
};

// Filled by namespace-scope initialisers of the filter sources, so it must exist before any of them runs.
FactoryTable &Table() {
    // Never deleted, so the table also outlives static destructors.
    static FactoryTable *table = new FactoryTable;
    return *table;
}

}  // namespace

bool RegisterFilter(std::string name, FilterFactory factory) {
    FactoryTable &table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.factories[std::move(name)] = std::move(factory);
    return true;
}

std::unique_ptr<Filter> CreateFilter(std::string_view name) {
    FilterFactory factory;
    {
        FactoryTable &table = Table();
        std::lock_guard<std::mutex> lock(table.mutex);
        auto found = table.factories.find(name);
        if (found == table.factories.end()) {
            return nullptr;
        }
        // Copied so that the factory runs after the lock is released.
        factory = found->second;
    }
    return factory();
}

Rgba ReadRgba(const PixelStore &store, int32_t x, int32_t y) {
    // With a rowStride of 16, pixel (2, 1) starts at byte 16 + 8 = 24.
    const uint8_t *pixel = store.bytes.get() + static_cast<size_t>(y) * store.rowStride + static_cast<size_t>(x) * 4;
    if (store.format == kFormatBgra8888) {
        return {pixel[2], pixel[1], pixel[0], pixel[3]};
    }
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace platform::effect
