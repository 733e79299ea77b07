#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

// Says whether one object still exists. Cells are reused but never freed, and serial numbers are never reused.
struct Lifeline {
    const uint64_t* cell = nullptr;
    uint64_t serial = 0;

    [[gnu::always_inline]] bool IsAlive() const { return cell && *cell == serial; }
};

// Anything that a Ref can point at, or that can own a callback. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Lifeline& Life() const { return _life; }

protected:
    // Makes every Ref to this object false ahead of its deletion.
    void Expire();

private:
    Lifeline _life;
};

[[noreturn]] void ThrowDeadRef(bool wasSet);

// A handle that is false once its object is destroyed, and still comparable and hashable then. T may be incomplete,
// or an interface of the object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : _target(object), _life(object ? object->Life() : Lifeline{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : _target(&object), _life(object.Life()) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    [[gnu::always_inline]] explicit operator bool() const { return _life.IsAlive(); }
    // Null when empty or destroyed. Never store the result.
    [[gnu::always_inline]] T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    // These throw when empty or destroyed.
    [[gnu::always_inline]] T* operator->() const {
        if (!_life.IsAlive()) [[unlikely]]
            ThrowDeadRef(_life.cell);
        return _target;
    }
    [[gnu::always_inline]] T& operator*() const { return *operator->(); }

    // The same object as another type, or empty.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result._target = dynamic_cast<U*>(Get());
        if (result._target) result._life = _life;
        return result;
    }

    const Lifeline& Life() const { return _life; }

    // By identity: a destroyed object still equals itself and does not equal an empty Ref. Test for life with `if`.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life.serial == other.Life().serial;
    }
    bool operator==(const Object* object) const { return _life.serial == (object ? object->Life().serial : 0); }
    bool operator==(std::nullptr_t) const = delete;
    // Older objects first.
    bool operator<(const Ref& other) const { return _life.serial < other._life.serial; }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Lifeline _life;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const noexcept { return ref.Life().serial; }
};

// Whoever a callback belongs to: made from `this`, a reference or a Ref of any type.
class Owner {
public:
    Owner() = default;
    Owner(const Object* object) : _life(object ? object->Life() : Lifeline{}) {}
    Owner(const Object& object) : _life(object.Life()) {}
    template <class T>
    Owner(const Ref<T>& ref) : _life(ref.Life()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    bool operator==(const Owner& other) const { return _life.serial == other._life.serial; }
    const Lifeline& Life() const { return _life; }

private:
    Lifeline _life;
};
