// The engine's routines and delayed calls (the routine and delayed-call steps of Engine::Step).

#include <algorithm>
#include <cassert>

#include "platform/engine.h"
#include "platform/internal/engine_entries.h"
#include "platform/log.h"

namespace platform {

namespace {
// Indices of Routine::Wait alternatives.
constexpr std::size_t kNextFrame = 0;
constexpr std::size_t kSeconds = 1;
constexpr std::size_t kRealtime = 2;
constexpr std::size_t kUntil = 3;
constexpr std::size_t kWhile = 4;
constexpr std::size_t kEndOfFrame = 5;
constexpr std::size_t kNested = 6;
constexpr std::size_t kOperation = 7;
// Pins positions 1, 5, 6 and 7 at compile time. Advance stores the variant's raw index as the
// entry's kind and RunRoutines switches on it, so adding or moving an alternative means updating
// these constants too.
static_assert(std::is_same_v<std::variant_alternative_t<kSeconds, Routine::Wait::variant>, WaitForSeconds>);
static_assert(std::is_same_v<std::variant_alternative_t<kEndOfFrame, Routine::Wait::variant>, WaitForEndOfFrame>);
static_assert(std::is_same_v<std::variant_alternative_t<kNested, Routine::Wait::variant>, Routine>);
static_assert(std::is_same_v<std::variant_alternative_t<kOperation, Routine::Wait::variant>, AsyncOperation>);
}  // namespace

// Registers the entry before running its first step, so a StopRoutine or StopRoutinesOf made from
// inside that step can already find it. A refused, invalid or already finished routine yields a
// default handle.
RoutineHandle Engine::StartRoutine(Component& host, Routine routine) {
    GameObject& object = host.gameObject();
    // The destroyed_ test matters during TearDown: the whole subtree is marked destroyed before
    // its objects are deactivated one by one, so an OnDisable could otherwise start a routine on a
    // child that still reads as active.
    if (!object.ActiveInHierarchy() || object.destroyed_) {
        Log::Warning("StartRoutine refused: '" + object.Name() +
                     "' is not active; a routine can only start on an active object");
        return {};
    }
    if (!routine.Valid() || routine.Done()) return {};
    auto owned = std::make_unique<RoutineEntry>();
    RoutineEntry* entry = owned.get();
    entry->root = std::move(routine);
    entry->host = &host;
    entry->id = nextRoutineId_++;
    const RoutineHandle handle{entry->id};
    // Counts the host's entries that are not dead. Engine code skips StopRoutinesOf when it is
    // zero, so each increment needs exactly one decrement, which KillRoutine makes.
    ++host.routineCount_;
    // Appended: a routine pass in progress does not reach it (it walks the size it began with).
    routines_.push_back(std::move(owned));
    Advance(*entry);  // the first step runs now
    return handle;
}

// Both the id and the host must match: a component cannot stop another's routine through its
// handle, and a handle whose routine has ended does nothing.
void Engine::StopRoutine(Component& host, RoutineHandle handle) {
    for (auto& entry : routines_)
        if (entry->id == handle.id && entry->host == &host && !entry->dead) {
            KillRoutine(*entry);
            return;
        }
}

void Engine::StopRoutinesOf(Component& host) {
    for (auto& entry : routines_)
        if (entry->host == &host && !entry->dead) KillRoutine(*entry);
}

// Ends a routine but leaves its entry in routines_, marked dead, because callers may be iterating
// over that vector. RunRoutines erases dead entries after its loop.
void Engine::KillRoutine(RoutineEntry& entry) {
    if (entry.dead) return;
    if (entry.running) {
        entry.stopRequested = true;  // its frame is executing; Advance ends it when the step returns
        return;
    }
    // Marked dead before the frames are destroyed below, so a local destructor that stops this
    // routine again returns at the first check and the host's count drops only once.
    entry.dead = true;
    if (entry.host) --entry.host->routineCount_;
    entry.host = nullptr;
    routinesDirty_ = true;
    // Destroying the frames runs the routine's local destructors; take them out of the entry first.
    std::vector<Routine> nested = std::move(entry.nested);
    Routine root = std::move(entry.root);
    entry.predicate = nullptr;
    entry.operation = AsyncOperation();
}

// Runs the innermost routine until the chain reaches a real wait, ends, throws or is asked to
// stop. Returns true only if the entry is still waiting; otherwise it has been killed.
bool Engine::Advance(RoutineEntry& entry) {
    entry.running = true;
    bool finished = false;
    for (;;) {
        // Looked up again on each turn, since the previous turn may have pushed or popped a nested
        // routine.
        Routine& current = entry.nested.empty() ? entry.root : entry.nested.back();
        bool yielded = false;
        try {
            yielded = current.MoveNext();
        } catch (const std::exception& e) {
            Log::Error("exception in a routine of '" + (entry.host ? entry.host->Name() : std::string()) + "'");
            Log::Exception(e);
            // An exception ends the whole chain: a parent is not resumed when its nested routine
            // throws.
            finished = true;
            break;
        } catch (...) {
            Log::Error("unknown exception in a routine");
            finished = true;
            break;
        }
        // Checked before the yielded value is read: a routine that stopped itself during this step
        // gets no new wait, even if it yielded one.
        if (entry.stopRequested) break;
        if (!yielded) {
            if (entry.nested.empty()) {
                finished = true;
                break;
            }
            entry.nested.pop_back();  // a nested routine ended: its parent goes on in the same frame
            continue;
        }
        Routine::Wait wait = current.TakeCurrent();
        if (wait.index() == kNested) {
            Routine& nested = std::get<kNested>(wait);
            // The nested routine's first step runs at once, as a started routine's does.
            if (nested.Valid() && !nested.Done()) entry.nested.push_back(std::move(nested));
            // An invalid or finished nested routine is not pushed, so the parent simply takes its
            // next step in this same call.
            continue;
        }
        entry.kind = wait.index();
        entry.waitFrame = time_.FrameCount();
        entry.waitBeganInEndPass = inEndOfFramePass_;
        switch (entry.kind) {
            case kSeconds:
                // Due time counts from now, not from when the previous wait was due. With 0.02 s
                // frames a 0.05 s wait resumes on the third frame, at 0.06 s, and the next one is
                // measured from there.
                entry.dueTicks = time_.ScaledTicks() + FrameTime::FromFloatSeconds(std::get<kSeconds>(wait).seconds);
                break;
            case kRealtime:
                entry.dueTicks = time_.UnscaledTicks() + FrameTime::FromFloatSeconds(std::get<kRealtime>(wait).seconds);
                break;
            case kUntil:
                entry.predicate = std::move(std::get<kUntil>(wait).predicate);
                break;
            case kWhile:
                entry.predicate = std::move(std::get<kWhile>(wait).predicate);
                break;
            case kOperation:
                entry.operation = std::move(std::get<kOperation>(wait));
                break;
            default:
                break;
        }
        break;
    }
    // Must be cleared before KillRoutine, which for a running entry only sets stopRequested and
    // returns.
    entry.running = false;
    if (finished || entry.stopRequested) {
        KillRoutine(entry);
        return false;
    }
    return true;
}

// Called twice per frame by Step: the normal pass handles every wait except end-of-frame ones, and
// the later pass handles only those.
void Engine::RunRoutines(bool endOfFrame) {
    inEndOfFramePass_ = endOfFrame;
    const std::uint64_t frame = time_.FrameCount();
    // Routines started during the pass are not reached: the count is taken first.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives a resumed routine starting others: growing routines_ moves the
        // owning pointers, not the entries, and nothing is erased until the loop is over.
        RoutineEntry& entry = *routines_[i];
        if (entry.dead) continue;
        bool ready = false;
        if (endOfFrame) {
            // Yielded before this pass (earlier in this frame, or in an earlier frame).
            ready = entry.kind == kEndOfFrame && (entry.waitFrame < frame || !entry.waitBeganInEndPass);
        } else if (entry.kind != kEndOfFrame && frame > entry.waitFrame) {
            switch (entry.kind) {
                case kNextFrame:
                    ready = true;
                    break;
                case kSeconds:
                    ready = time_.ScaledTicks() >= entry.dueTicks;
                    break;
                case kRealtime:
                    ready = time_.UnscaledTicks() >= entry.dueTicks;
                    break;
                case kUntil:
                case kWhile: {
                    bool value = false;
                    try {
                        value = !entry.predicate || entry.predicate();
                    } catch (const std::exception& e) {
                        Log::Exception(e);
                        KillRoutine(entry);
                        // Leaves the switch and moves the for loop to the next entry; the killed
                        // one must not reach the resume below.
                        continue;
                    }
                    ready = entry.kind == kUntil ? value : !value;
                    break;
                }
                case kOperation:
                    ready = entry.operation.IsDone();
                    break;
                default:
                    break;
            }
        }
        if (ready) {
            // Cleared before Advance, not after, because Advance may store the predicate or
            // operation of the next wait in the same fields.
            entry.predicate = nullptr;
            entry.operation = AsyncOperation();
            Advance(entry);
        }
    }
    inEndOfFramePass_ = false;
    if (routinesDirty_) {
        std::erase_if(routines_, [](const auto& entry) { return entry->dead; });
        routinesDirty_ = false;
    }
}

// ---- delayed calls ----

void Engine::AddDelayedCall(Component& owner, std::string name, float seconds, bool realtime,
                            std::function<void()> call) {
    if (!call) return;
    auto entry = std::make_unique<DelayedCall>();
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->realtime = realtime;
    // Fixes the clock for the entry's whole life. At time scale 0.5 a 1 s scaled call comes after
    // 2 s of real time; at scale 0 it does not come due, while a realtime one still does.
    entry->dueTicks = (realtime ? time_.UnscaledTicks() : time_.ScaledTicks()) + FrameTime::FromFloatSeconds(seconds);
    entry->call = std::move(call);
    // Matches the owner's entries that are not dead. ForgetComponent cancels them when it is above
    // zero, so no live entry keeps a pointer to a freed owner.
    ++owner.invokeCount_;
    delayedCalls_.push_back(std::move(entry));
}

// A null name cancels every call of the owner. Entries are only marked, since this may run from
// inside a call while RunDelayedCalls holds pointers to them.
void Engine::CancelDelayedCalls(Component& owner, const std::string* name) {
    for (auto& entry : delayedCalls_) {
        if (entry->dead || entry->owner != &owner || (name && entry->name != *name)) continue;
        entry->dead = true;
        entry->call = nullptr;
        --owner.invokeCount_;
        delayedCallsDirty_ = true;
    }
}

bool Engine::HasDelayedCall(const Component& owner, const std::string* name) const {
    for (const auto& entry : delayedCalls_)
        if (!entry->dead && entry->owner == &owner && (!name || entry->name == *name)) return true;
    return false;
}

void Engine::RunDelayedCalls() {
    const std::int64_t scaled = time_.ScaledTicks();
    const std::int64_t unscaled = time_.UnscaledTicks();
    // Calls added by a call wait for the next pass: only the entries present now are looked at.
    dueScratch_.clear();
    for (auto& entry : delayedCalls_)
        if (!entry->dead && (entry->realtime ? unscaled : scaled) >= entry->dueTicks) dueScratch_.push_back(entry.get());
    if (!dueScratch_.empty()) {
        // Earliest due first when several came due in one frame (the most overdue on its own clock).
        std::stable_sort(dueScratch_.begin(), dueScratch_.end(), [&](const DelayedCall* a, const DelayedCall* b) {
            // Compares lateness, because due ticks of the two clocks are not comparable: a scaled
            // call due at 480 with now 500 is 20 late and runs after a realtime one due at 850
            // with now 900, 50 late. Ties keep the order they were added in.
            return (a->realtime ? unscaled : scaled) - a->dueTicks > (b->realtime ? unscaled : scaled) - b->dueTicks;
        });
        // Entries stay owned by delayedCalls_ (not erased during the pass), so the pointers hold.
        for (DelayedCall* entry : dueScratch_) {
            if (entry->dead) continue;  // cancelled by an earlier call of this pass
            // Retired before it runs: inside the call HasDelayedCall no longer reports it,
            // cancelling cannot lower the count twice, and the owner is not touched afterwards.
            entry->dead = true;
            --entry->owner->invokeCount_;
            delayedCallsDirty_ = true;
            std::function<void()> call = std::move(entry->call);
            entry->call = nullptr;
            internal::Guarded("a delayed call", call);
        }
        dueScratch_.clear();
    }
    if (delayedCallsDirty_) {
        std::erase_if(delayedCalls_, [](const auto& entry) { return entry->dead; });
        delayedCallsDirty_ = false;
    }
}

}  // namespace platform
