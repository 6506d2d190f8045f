// BindGuard: remembers that a component has bound its buttons; a copy (a cloned component) starts
// unbound, so it binds its own buttons to itself.
#pragma once

struct BindGuard {
    BindGuard() = default;
    BindGuard(const BindGuard&) {}
    BindGuard& operator=(const BindGuard&) { return *this; }
    // True the first time only.
    bool First() {
        if (done_) return false;
        done_ = true;
        return true;
    }

private:
    bool done_ = false;
};
