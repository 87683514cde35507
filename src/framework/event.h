#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <type_traits>

// A published event: a callable bound to an object, skipped while unassigned. Handlers bound
// with Bind(object, &Class::Method) compare equal when object and method are the same, so a
// setter can tell whether a handler really changes; a plain callable compares equal only to
// itself (the same event copied).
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

    template <typename T, typename M>
    static tEvent Bind(T *object, M method)
    {
        tEvent e;
        e.m_call = [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
        e.m_object = object;
        e.m_methodType = std::type_index(typeid(M));
        static_assert(sizeof(M) <= sizeof(e.m_method), "method pointer too large");
        std::memcpy(e.m_method.data(), &method, sizeof(M));
        return e;
    }

    explicit operator bool() const { return bool(m_call); }
    bool Assigned() const { return bool(m_call); }

    R operator()(Args... args) const { return m_call(std::forward<Args>(args)...); }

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
