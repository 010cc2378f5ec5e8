#include "engine/runtime/Service.h"

#include "engine/base/Log.h"

#include <vector>

namespace Engine::Services {

namespace {

struct Entry {
    const std::type_info* interface;
    std::shared_ptr<Service> service;
};

std::vector<Entry> s_entries;

} // namespace

void Provide(const std::type_info& interface, std::shared_ptr<Service> service) {
    std::erase_if(s_entries, [&interface](const Entry& entry) { return *entry.interface == interface; });
    s_entries.push_back({&interface, std::move(service)});
}

Service* Find(const std::type_info& interface) {
    for (const Entry& entry : s_entries) {
        if (*entry.interface == interface) {
            return entry.service.get();
        }
    }
    return nullptr;
}

void PollAll() {
    // By index and by value: an answer can provide or replace a service.
    for (std::size_t i = 0; i < s_entries.size(); ++i) {
        if (const std::shared_ptr<Service> service = s_entries[i].service) {
            Guarded([&service] { service->Poll(); });
        }
    }
}

void ReleaseAll() {
    while (!s_entries.empty()) {
        // Taken out first, so that its destructor sees only the services before it.
        const Entry last = std::move(s_entries.back());
        s_entries.pop_back();
    }
}

} // namespace Engine::Services
