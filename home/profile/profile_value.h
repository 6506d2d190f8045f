// ProfileValue<T>: a stored profile value that remembers the value before its last change.
// ProfileInt and ProfileFloat keep both under key + "_current" and key + "_old"; neither saves by
// itself: the owner calls Save.
//
//   ProfileInt level;
//   level.Load("PlayerLevel", 1);
//   level.Value(level.Value() + 1);   // old = 1, current = 2
//   level.Save("PlayerLevel");
#pragma once

#include <string>

template <class T>
class ProfileValue {
public:
    virtual ~ProfileValue() = default;
    T OldValue() const { return oldValue; }
    T CurrentValue() const { return currentValue; }
    bool HasChanged() const { return !(oldValue == currentValue); }

    virtual T Value() const { return currentValue; }
    virtual void Value(T value) = 0;
    virtual void Save(const std::string& key) const = 0;
    virtual void Load(const std::string& key, T defaultValue) = 0;

protected:
    T oldValue{};
    T currentValue{};
};

class ProfileInt final : public ProfileValue<int> {
public:
    using ProfileValue<int>::Value;
    // Changes only when the new value differs.
    void Value(int value) override;
    void Save(const std::string& key) const override;
    void Load(const std::string& key, int defaultValue) override;
};

class ProfileFloat final : public ProfileValue<float> {
public:
    using ProfileValue<float>::Value;
    // Ignored when approximately equal to the current value.
    void Value(float value) override;
    void Save(const std::string& key) const override;
    void Load(const std::string& key, float defaultValue) override;
    // max(1e-6 x the larger magnitude, 8 x the smallest positive float) apart or closer.
    static bool Approximately(float a, float b);
};
