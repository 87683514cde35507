#pragma once

#include "framework/lifetime.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <type_traits>

// What keeps a bound handler from reaching an object that is gone: the object's QPointer when
// it is a QObject, else its lifetime token.
class tBindingGuard
{
public:
    tBindingGuard() = default;

    template <typename T>
    static tBindingGuard Of(const T *pObject)
    {
        static_assert(std::is_base_of_v<QObject, T> || std::is_base_of_v<tLifetime, T>,
                      "an event binds only objects whose end it can see: a QObject or a tLifetime");
        tBindingGuard guard;
        guard.fGuarded = true;
        if constexpr (std::is_base_of_v<QObject, T>)
            guard.fObject = static_cast<const QObject *>(pObject);
        else
            guard.fToken = static_cast<const tLifetime *>(pObject)->LifetimeToken();
        return guard;
    }

    bool Alive() const { return !fGuarded || !fObject.isNull() || !fToken.expired(); }

private:
    bool fGuarded = false;
    QPointer<const QObject> fObject;
    std::weak_ptr<const void> fToken;
};

// A published event: a callable, skipped while unassigned. Bind ties a handler to the object it
// calls into, and the event falls silent (reads as unassigned) once that object is gone, so
// nobody has to unbind by hand before freeing a target. Handlers bound with
// Bind(object, &Class::Method) compare equal when object and method are the same, so a setter
// can tell whether a handler really changes; any other callable compares equal only to itself
// (the same event copied). A plain callable is not guarded: use it for code that captures
// nothing that could go away before the event does.
template <typename Signature>
class tEvent;

template <typename R, typename... Args>
class tEvent<R(Args...)>
{
public:
    tEvent() = default;
    tEvent(std::nullptr_t) {}

    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, tEvent>
                                          && std::is_invocable_r_v<R, F &, Args...>>>
    tEvent(F &&callable)
        : m_call(std::forward<F>(callable))
        , m_serial(++serialCounter())
    {
    }

    // A member function of object.
    template <typename T, typename M, typename = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    static tEvent Bind(T *object, M method)
    {
        tEvent e;
        e.m_call = [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
        e.m_guard = tBindingGuard::Of(object);
        e.m_object = object;
        e.m_methodType = std::type_index(typeid(M));
        static_assert(sizeof(M) <= sizeof(e.m_method), "method pointer too large");
        std::memcpy(e.m_method.data(), &method, sizeof(M));
        return e;
    }

    // Any callable that reaches into context: silent once context is gone.
    template <typename T, typename F,
              typename = std::enable_if_t<!std::is_member_function_pointer_v<std::decay_t<F>>
                                          && std::is_invocable_r_v<R, F &, Args...>>>
    static tEvent Bind(T *context, F &&callable)
    {
        tEvent e(std::forward<F>(callable));
        e.m_guard = tBindingGuard::Of(context);
        return e;
    }

    explicit operator bool() const { return Assigned(); }
    bool Assigned() const { return bool(m_call) && m_guard.Alive(); }

    // A handler whose object is gone answers R(), as an unassigned one would.
    R operator()(Args... args) const
    {
        if (!m_guard.Alive())
            return R();
        return m_call(std::forward<Args>(args)...);
    }

    bool operator==(const tEvent &other) const
    {
        if (!m_call || !other.m_call)
            return !m_call && !other.m_call;
        if (m_object)
            return m_object == other.m_object && m_methodType == other.m_methodType && m_method == other.m_method;
        return !other.m_object && m_serial == other.m_serial;
    }

private:
    static unsigned long long &serialCounter()
    {
        static unsigned long long counter = 0;
        return counter;
    }

    std::function<R(Args...)> m_call;
    tBindingGuard m_guard;
    const void *m_object = nullptr;
    std::type_index m_methodType = std::type_index(typeid(void));
    std::array<unsigned char, 2 * sizeof(void *)> m_method{};
    unsigned long long m_serial = 0;
};

// Fires an event when it is assigned; answers R() when it is not.
template <typename R, typename... Args, typename... Actual>
R Fire(const tEvent<R(Args...)> &event, Actual &&...args)
{
    if (event)
        return event(std::forward<Actual>(args)...);
    return R();
}
