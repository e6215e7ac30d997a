#include "engine/rx/Streams.hpp"

#include <algorithm>

#include "engine/Engine.hpp"

namespace engine::rx {

namespace {

// Float frame times rarely add up exactly: thirty frames of 1/30 s are one second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void UpdateStreams::AddEveryUpdate(Observer<std::int64_t> observer) {
    auto entry = std::make_shared<Entry>();
    entry->observer = std::move(observer);
    entry->everyFrame = true;
    entry->startFrame = scene_.engine().time().frameCount;
    entries_.push_back(std::move(entry));
}

void UpdateStreams::AddTimer(Observer<std::int64_t> observer, double due, double period,
                             bool realTime) {
    auto entry = std::make_shared<Entry>();
    entry->observer = std::move(observer);
    entry->realTime = realTime;
    entry->due = due;
    entry->period = period;
    entry->startFrame = scene_.engine().time().frameCount;
    entries_.push_back(std::move(entry));
}

void UpdateStreams::Update() {
    const Time& time = scene_.engine().time();
    // Handlers may subscribe more; those entries join the list but wait for the next frame.
    const std::size_t count = entries_.size();
    bool ended = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Entries live on the heap and only this loop's end drops them, so the reference
        // holds even when a handler's subscription grows the list.
        Entry& entry = *entries_[i];
        if (entry.startFrame >= time.frameCount) continue;
        if (!entry.observer.link->live()) {
            ended = true;
            continue;
        }
        if (entry.everyFrame) {
            if (entry.observer.link->enabledOwnersActive()) entry.observer.onNext(time.frameCount);
        } else {
            tick(entry, entry.realTime ? time.unscaledDeltaTime : time.deltaTime);
        }
    }
    // A subscription that ends during the pass is found, and dropped, in the next one: it
    // hears nothing more either way, and most frames end none.
    if (ended) std::erase_if(entries_, [](const auto& e) { return !e->observer.link->live(); });
}

void UpdateStreams::tick(Entry& entry, double delta) {
    entry.waited += delta;
    // Tick k falls due at due + k * period, so a long frame catches up without drifting.
    bool tickedThisFrame = false;
    while (entry.waited + kTimeSlack >=
           entry.due + static_cast<double>(entry.ticks) * std::max(entry.period, 0.0)) {
        if (tickedThisFrame && entry.period <= 0.0) break;  // a zero period ticks once a frame
        tickedThisFrame = true;
        if (!Deliver(entry.observer, entry.ticks++)) return;
        if (entry.period < 0.0) {
            entry.observer.link->Dispose();
            return;
        }
    }
}

Observable<std::int64_t> EveryUpdate(Owner owner) {
    return Observable<std::int64_t>([owner](Observer<std::int64_t> observer) {
        observer.link->BindTo(owner);
        if (!observer.link->live()) return;  // the owner, and maybe its scene, is gone
        owner.scene().system<UpdateStreams>().AddEveryUpdate(std::move(observer));
    });
}

Observable<std::int64_t> Interval(Owner owner, float period, bool realTime) {
    return Observable<std::int64_t>([owner, period, realTime](Observer<std::int64_t> observer) {
        observer.link->BindTo(owner);
        if (!observer.link->live()) return;  // the owner, and maybe its scene, is gone
        const double p = std::max(period, 0.0f);
        owner.scene().system<UpdateStreams>().AddTimer(std::move(observer), p, p, realTime);
    });
}

Observable<std::int64_t> Timer(Owner owner, float due, bool realTime) {
    return Observable<std::int64_t>([owner, due, realTime](Observer<std::int64_t> observer) {
        observer.link->BindTo(owner);
        if (!observer.link->live()) return;  // the owner, and maybe its scene, is gone
        owner.scene().system<UpdateStreams>().AddTimer(std::move(observer), std::max(due, 0.0f),
                                                       -1.0, realTime);
    });
}

}  // namespace engine::rx
