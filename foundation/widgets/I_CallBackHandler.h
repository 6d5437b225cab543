#pragma once
// Dispatches a callback by key to a member function of the object that derives
// from the handler. With FLTK widgets as keys (I_CallBackHandler<Fl_Widget*,
// void, void, false>) it turns FLTK's plain callback (widget, user data) into a
// call of a member function of the screen that owns the widget: the screen
// registers each widget once with setCallBack, and from then on FLTK's callback
// of that widget lands in that member function.

#include <FL/Fl_Widget.H>

#include <boost/function.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <map>
#include <mutex>
#include <type_traits>

namespace CallBackDetail
{
// Function type of the bound callbacks: no argument, or one argument.
template <class Result, class Argument>
struct FunctionOf
{
    using type = boost::function1<Result, Argument>;
};
template <class Result>
struct FunctionOf<Result, void>
{
    using type = boost::function0<Result>;
};

// The guard of the map, when the handler asks for one.
struct NoGuard
{
    void lock() {}
    void unlock() {}
};
} // namespace CallBackDetail

template <class Key, class Result, class Argument, bool Guarded>
class I_CallBackHandler
{
public:
    using CallBack = typename CallBackDetail::FunctionOf<Result, Argument>::type;

    // Binds method, a member function of Owner (the class deriving from this
    // handler), to the key; a key bound before keeps only the new method. With
    // FLTK widgets as keys, the widget's callback is set to fltk_callback with
    // this handler as user data (its when() flags are left as they are).
    template <class Owner, class... Parameters>
    void setCallBack(Key key, Result (Owner::*method)(Parameters...))
    {
        static_assert(std::is_base_of<I_CallBackHandler, Owner>::value,
                      "the owner of the method derives from the handler");
        if constexpr (std::is_same<Key, Fl_Widget*>::value)
            key->callback(&I_CallBackHandler::fltk_callback, static_cast<void*>(this));
        // The handler may not be the owner's first base: convert, don't reinterpret.
        Owner* owner = static_cast<Owner*>(this);
        CallBack bound = [owner, method](auto&&... arguments) -> Result {
            return (owner->*method)(std::forward<decltype(arguments)>(arguments)...);
        };
        std::lock_guard<Guard> lock(m_Guard);
        m_CallBacks[key].swap(bound);
    }

    // The function bound to a key; an empty one is created when absent.
    CallBack& getCallBack(Key key)
    {
        std::lock_guard<Guard> lock(m_Guard);
        return m_CallBacks[key];
    }

    // Calls the function bound to a key, as fltk_callback does; an empty one
    // raises boost::bad_function_call.
    template <class... Arguments>
    Result call(Key key, Arguments&&... arguments)
    {
        CallBack callBack = getCallBack(key);
        return callBack(std::forward<Arguments>(arguments)...);
    }

    // Installed as the FLTK callback of every registered widget; userData is the
    // handler that registered it.
    static void fltk_callback(Fl_Widget* widget, void* userData)
    {
        static_cast<I_CallBackHandler*>(userData)->call(widget);
    }

private:
    using Guard = typename std::conditional<Guarded, boost::recursive_mutex, CallBackDetail::NoGuard>::type;

    std::map<Key, CallBack> m_CallBacks;
    Guard m_Guard;
};
