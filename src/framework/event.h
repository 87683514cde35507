#pragma once

#include "framework/lifetime.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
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
        : m_handler(NewHandler(std::forward<F>(callable)))
    {
    }

    // A member function of object.
    template <typename T, typename M, typename = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    static tEvent Bind(T *object, M method)
    {
        auto handler = std::make_shared<tHandler>();
        handler->call = [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
        handler->guard = tBindingGuard::Of(object);
        handler->object = object;
        handler->methodType = std::type_index(typeid(M));
        static_assert(sizeof(M) <= sizeof(handler->method), "method pointer too large");
        std::memcpy(handler->method.data(), &method, sizeof(M));
        tEvent e;
        e.m_handler = std::move(handler);
        return e;
    }

    // Any callable that reaches into context: silent once context is gone.
    template <typename T, typename F,
              typename = std::enable_if_t<!std::is_member_function_pointer_v<std::decay_t<F>>
                                          && std::is_invocable_r_v<R, F &, Args...>>>
    static tEvent Bind(T *context, F &&callable)
    {
        auto handler = NewHandler(std::forward<F>(callable));
        handler->guard = tBindingGuard::Of(context);
        tEvent e;
        e.m_handler = std::move(handler);
        return e;
    }

    explicit operator bool() const { return Assigned(); }
    bool Assigned() const { return m_handler && bool(m_handler->call) && m_handler->guard.Alive(); }

    // A handler whose object is gone answers R(), as an unassigned one would.
    R operator()(Args... args) const
    {
        if (!m_handler || !m_handler->guard.Alive())
            return R();
        return m_handler->call(std::forward<Args>(args)...);
    }

    bool operator==(const tEvent &other) const
    {
        const bool mine = m_handler && m_handler->call;
        const bool theirs = other.m_handler && other.m_handler->call;
        if (!mine || !theirs)
            return !mine && !theirs;
        const tHandler &a = *m_handler;
        const tHandler &b = *other.m_handler;
        if (a.object)
            return a.object == b.object && a.methodType == b.methodType && a.method == b.method;
        return !b.object && a.serial == b.serial;
    }

private:
    // What an assigned event holds. Kept apart and shared between copies, never changed once
    // made: nearly every event of a large property tree is never assigned, and an unassigned
    // one costs only an empty pointer.
    struct tHandler
    {
        std::function<R(Args...)> call;
        tBindingGuard guard;
        const void *object = nullptr;
        std::type_index methodType = std::type_index(typeid(void));
        std::array<unsigned char, 2 * sizeof(void *)> method{};
        unsigned long long serial = 0;
    };

    static unsigned long long &serialCounter()
    {
        static unsigned long long counter = 0;
        return counter;
    }

    // A handler of a callable, numbered so that copies of one event compare equal.
    template <typename F>
    static std::shared_ptr<tHandler> NewHandler(F &&callable)
    {
        auto handler = std::make_shared<tHandler>();
        handler->call = std::forward<F>(callable);
        handler->serial = ++serialCounter();
        return handler;
    }

    std::shared_ptr<const tHandler> m_handler;
};

// Fires an event when it is assigned; answers R() when it is not.
template <typename R, typename... Args, typename... Actual>
R Fire(const tEvent<R(Args...)> &event, Actual &&...args)
{
    if (event)
        return event(std::forward<Actual>(args)...);
    return R();
}
