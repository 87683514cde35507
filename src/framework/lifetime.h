#pragma once

#include <memory>

// Something that events and records may point at without owning it. Whoever keeps such a
// pointer keeps a weak token beside it, and the token dies with the object (or earlier, when
// the object ends its lifetime before its destructors run), so a handler or an undo record whose
// object is gone is skipped instead of reaching freed memory. A copy is a new object with a
// lifetime of its own.
class tLifetime
{
public:
    tLifetime() = default;
    tLifetime(const tLifetime &) {}
    tLifetime &operator=(const tLifetime &) { return *this; }
    ~tLifetime() = default;

    // Expires when this object's lifetime ends. Made on first request: most objects are never
    // pointed at.
    std::weak_ptr<const void> LifetimeToken() const
    {
        if (!fToken && !fEnded)
            fToken = std::make_shared<char>();
        return fToken;
    }

protected:
    // From here on every token of this object has expired. For a class whose destructors could
    // still be reached through a binding while they run.
    void EndLifetime()
    {
        fEnded = true;
        fToken.reset();
    }

private:
    mutable std::shared_ptr<const void> fToken;
    bool fEnded = false;
};

// A pointer that answers none once its object's lifetime has ended.
template <class T>
class tGuardedPtr
{
public:
    tGuardedPtr() = default;
    tGuardedPtr(T *pObject)
        : fObject(pObject)
        , fToken(pObject ? pObject->LifetimeToken() : std::weak_ptr<const void>())
    {
    }

    T *get() const { return fToken.expired() ? nullptr : fObject; }
    T *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T *pOther) const { return get() == pOther; }

private:
    T *fObject = nullptr;
    std::weak_ptr<const void> fToken;
};
