#pragma once

#include <algorithm>
#include <functional>
#include <vector>

// The listeners to one event. Each owner has at most one handler in a list, so connecting again changes nothing.
template <class... Args>
class HandlerList {
public:
    // The handler may take the event's arguments, or none.
    template <class Handler>
    void connect(const void* owner, Handler handler) {
        if (std::ranges::find(entries, owner, &Entry::owner) != entries.end()) return;
        if constexpr (std::is_invocable_v<Handler, Args...>) {
            entries.push_back({owner, std::move(handler)});
        } else {
            entries.push_back({owner, [handler = std::move(handler)](Args...) { handler(); }});
        }
    }
    void disconnect(const void* owner) {
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
    }
    void disconnectAll() { entries.clear(); }

    void dispatch(Args... args) const {
        // A copy, because a handler may disconnect itself.
        for (const Entry& entry : std::vector(entries)) entry.handler(args...);
    }

private:
    struct Entry {
        const void* owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Entry> entries;
};
